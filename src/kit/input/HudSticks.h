#pragma once

#include "engine/scene/Ref.h"
#include "kit/Namespace.h"

namespace Engine {
class Object;
}

namespace Halvorn::Brask::Scripts {

/// The HUD root's two on-screen sticks and their options.
struct HudSticks {
    Ref<Object> moveStick;
    Ref<Object> moveStickOutline;
    Ref<Object> cameraStick;
    Ref<Object> cameraStickOutline;
    /// The thumb's travel in pixels on a screen 1920 pixels wide.
    int moveStickRange = 200;
    bool moveStickAlwaysVisible = false;
    /// The outline stays where it is placed and only the thumb follows the finger.
    bool fixedPosition = false;
};

}  // namespace Halvorn::Brask::Scripts
