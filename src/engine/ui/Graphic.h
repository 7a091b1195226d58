#pragma once

#include "engine/math/Color.h"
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
    /// Whether it catches pointers, however transparent it is, and keeps them from what lies behind. Without it a
    /// graphic catches pointers only where it can be seen.
    bool blocksPointer = false;
    /// Multiplied with `color`; belongs to the control that shows its state on this graphic.
    Color stateTint = kWhite;

    UiRect& Area() const;
    virtual void Paint(UiPainter& painter, const Rect& rect) const = 0;

    /// Whether a pointer at the screen point is caught, for a graphic placed by `frame` and faded by `opacity`.
    bool CatchesPointer(Vec2 screenPoint, const UiFrame& frame, float opacity) const;

protected:
    /// Whether the graphic can be seen at that point of its rectangle, given it is not fully transparent.
    virtual bool OpaqueAt(Vec2 /*local*/, const Rect& /*rect*/) const { return true; }
};

/// Draws a line of `width` units around the graphic on the same object, while enabled.
class Outline : public Component {
public:
    Color color = kBlack;
    float width = 2;
};

/// Hides the parts of the element's children that lie outside its rectangle, or outside the ellipse within it.
/// Pointers outside it miss the children too.
class ClipMask : public Component {
public:
    bool round = false;

    /// Whether a point of the element's rectangle lies inside the mask.
    bool Contains(Vec2 local, const Rect& rect) const;
};

}  // namespace Engine
