#pragma once

#include "engine/ui/Rect.h"

namespace Engine {

class Object;

/// Where an element lies: its rectangle about its pivot in its own units, and how those units map to screen pixels.
struct UiFrame {
    Rect rect;
    Vec2 origin{0, 0};
    Vec2 right{1, 0};
    Vec2 up{0, 1};

    /// The frame of an object, from its canvas down. An object without a `UiRect` shares its parent's.
    static UiFrame Of(const Object& object);
    /// The frame of a direct child of the element that this frame belongs to.
    UiFrame OfChild(const Object& child) const;

    Vec2 ToScreen(Vec2 local) const { return origin + right * local.x + up * local.y; }
    /// Infinite for an element scaled to nothing.
    Vec2 ToLocal(Vec2 screen) const;
    float PixelsPerUnit() const { return Length(up); }
    Rect ScreenBounds() const;
};

}  // namespace Engine
