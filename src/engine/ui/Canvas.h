#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiFrame.h"

namespace Engine {

/// The root of a tree of elements. Canvases are drawn by rising `sortOrder` (equal ones in the order they were
/// shown), and within one, parents before children and children in order; pointers meet them in the reverse order.
/// A canvas below another canvas is drawn and hit on its own, with its own sort order.
class Canvas : public Copyable<Canvas> {
public:
    int sortOrder = 0;
    /// The canvas is scaled so that this size just fits on the screen, and is wider or taller where the screen is.
    /// Zero makes a unit one pixel.
    Vec2 referenceSize{1920, 1080};
    /// A canvas in the world lies in its object's x-y plane, with the object's scale as metres per unit and the size
    /// of its `UiRect`. It is drawn through the main camera, under all screen canvases, and takes no pointer input.
    bool inWorld = false;

    /// Screen pixels per canvas unit; 1 for a canvas in the world, whose units are painted as pixels.
    float PixelsPerUnit() const;
    /// For a screen canvas, the whole screen; in the world, the canvas's plane in its object's own coordinates.
    UiFrame Frame() const;
    /// The screen, lower left at the origin, `pixelsPerUnit` pixels to the unit.
    static UiFrame ScreenFrame(float pixelsPerUnit);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
