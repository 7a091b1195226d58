#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Edges.h"
#include "engine/ui/UiFrame.h"

namespace Engine {

/// Places an element in its parent's rectangle, in canvas units, y up. The object's own position is not used; its
/// local scale and its local rotation about z (counter-clockwise) are.
class UiRect : public Copyable<UiRect> {
public:
    /// Fractions of the parent's rectangle. Where they differ the element stretches with its parent.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    /// The point of the element that `position` places, and about which it turns and scales.
    Vec2 pivot{0.5f, 0.5f};
    /// Of the pivot, from the anchors.
    Vec2 position{0, 0};
    /// Added to the span between the anchors: the size itself while they coincide.
    Vec2 size{100, 100};
    /// Fades the element and everything below it.
    float opacity = 1;
    /// Scales the picture of the element and its children about its middle, leaving hit tests alone.
    float swell = 1;

    void SetAnchors(Vec2 both) { anchorMin = anchorMax = both; }
    /// Fills the parent, less the margins.
    void Stretch(Edges margins = {});
    /// Places the lower left and upper right corners relative to the matching anchors.
    void SetCorners(Vec2 lowerLeft, Vec2 upperRight);

    /// The rectangle about the pivot, with its real size.
    Rect LocalRect() const { return UiFrame::Of(Owner()).rect; }
    /// The pivot's place relative to the parent's pivot.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 target) { position += target - LocalPosition(); }

    // In pixels from the screen's lower left corner; on a canvas in the world, in units of the canvas's own plane.
    Vec2 ScreenPosition() const { return UiFrame::Of(Owner()).origin; }
    void SetScreenPosition(Vec2 target);
    Rect ScreenRect() const { return UiFrame::Of(Owner()).ScreenBounds(); }
    Vec2 ScreenToLocal(Vec2 point) const { return UiFrame::Of(Owner()).ToLocal(point); }

private:
    UiFrame ParentFrame() const;
};

}  // namespace Engine
