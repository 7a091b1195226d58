#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiFrame.h"

namespace Engine {

/// The root of a tree of elements. Canvases are drawn by rising `sortOrder`, and within one, parents before children
/// and children in order; pointers meet them in the reverse order.
class Canvas : public Component {
public:
    int sortOrder = 0;
    /// The canvas is scaled so that this size just fits on the screen, and is wider or taller where the screen is.
    /// Zero makes a unit one pixel.
    Vec2 referenceSize{1920, 1080};
    /// A canvas in the world lies in its object's x-y plane, with the object's scale as metres per unit and the size
    /// of its `UiRect`. It is drawn through the main camera, under all screen canvases, and takes no pointer input.
    bool inWorld = false;

    float PixelsPerUnit() const;
    UiFrame Frame() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
