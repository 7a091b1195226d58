#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

namespace Engine {

class UiPainter;

/// A component beside a graphic that narrows where pointers hit it.
class HitFilter {
public:
    virtual ~HitFilter() = default;
    virtual bool AcceptsHit(Vec2 screenPoint) = 0;
};

/// Something drawn in the rectangle of its object's `UiRect`.
class Graphic : public Component {
public:
    Color color = kWhite;
    /// Whether it catches pointers, however transparent it is, and keeps them from what lies behind.
    bool blocksPointer = false;
    /// Multiplied with `color`; belongs to the control that shows its state on this graphic.
    Color stateTint = kWhite;

    UiRect& Area() const;
    virtual void Paint(UiPainter& painter, const Rect& rect) const = 0;
};

/// Draws a line of `width` units around the graphic on the same object, while enabled.
class Outline : public Component {
public:
    Color color = kBlack;
    float width = 2;
};

/// Hides the parts of the element's children that lie outside its rectangle, or outside the ellipse within it.
class ClipMask : public Component {
public:
    bool round = false;
};

}  // namespace Engine
