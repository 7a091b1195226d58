#pragma once

#include <optional>

#include "engine/math/Vector.h"
#include "kit/Namespace.h"

namespace Engine {
class Animator;
}

namespace Halvorn::Brask::Scripts {

class ProjectSettings;

/// The character's side of the input reading: the fields the reading writes and reads. The character controller
/// carries them.
class InputCharacter {
public:
    virtual ~InputCharacter() = default;

    // Written by the reading.
    bool hasMoveButtonPressed = false;
    bool isSprint = false;
    float changeSprintStateTimeout = 0;  ///< Seconds; the character adds the frame time every frame.
    bool clickMoveButton = false;
    Vec3 directionVector{0, 0, 0};

    // Read by it.
    bool isPause = false;
    bool isCrouch = false;
    ProjectSettings* projectSettings = nullptr;
    /// The finger holding the movement stick: -1 none, 1 the mouse.
    int touchId = -1;

    /// The character's animator; without one the animator flags are left alone.
    virtual Engine::Animator* GetAnimator() const { return nullptr; }
    /// Whether the inventory shows its pick-up tooltip.
    virtual bool PickUpTooltipShown() const { return false; }
    /// Whether the car interaction shows its tooltip; nothing when the character has no car interaction.
    virtual std::optional<bool> CarInteractionTooltip() const { return std::nullopt; }
};

}  // namespace Halvorn::Brask::Scripts
