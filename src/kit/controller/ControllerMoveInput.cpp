// Reading the move input of the frame from the stick of a phone, a gamepad's move stick or the keyboard.
#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/widgets/FloatingJoystick.h"
#include "kit/controller/Controller.h"
#include "kit/input/InputHelper.h"
#include "kit/input/ProjectSettings.h"

namespace Halvorn::Brask::Scripts {
namespace {

// Applied to each axis alone, not to the stick's length: (0.08, 0.08) is ignored, while (0.05,
// 0.2) counts and keeps its small x.
constexpr float kStickDeadZone = 0.1f;

}  // namespace

// Fills directionVector from one source: the phone's stick, else a gamepad stick past its dead
// zone, else the move buttons. The first two return early, so they are not mixed with the buttons.
void Controller::ReadMoveInput() {
    hasMoveButtonPressed = false;
    if (IsMobile()) {
        if (HudSticks* sticks = UIManager ? UIManager->Sticks() : nullptr)
            InputHelper::CheckMobileJoystick(sticks->moveStick.Get(), sticks->moveStickOutline.Get(), touchId, *sticks,
                                             MobileTouchjPointA, MobileTouchjPointB, MobileMoveStickDirection, *this);
        // A missing joystick reads as a centred one, which also ends the sprint below.
        const Vec2 stick = floatingJoystick ? floatingJoystick->Direction() : Vec2{0, 0};
        directionVector = {stick.x, 0, stick.y};
        const bool deflected = stick.x != 0 || stick.y != 0;
        // On a phone the character runs whenever the stick is deflected.
        isSprint = deflected;
        SetFlag("Sprint", deflected);
        if (deflected) {
            SetFlag("Move", true);
            hasMoveButtonPressed = true;
        }
        changeSprintStateTimeout = 0;
        return;
    }
    const ProjectSettings* settings = projectSettings;
    Vec2 stick{0, 0};
    // The size check guards the index, since the list of stick controls may be shorter than
    // kMoveStick needs.
    if (settings && Input::PadPresent() && settings->gamepadStickControls.size() > size_t(InputActions::kMoveStick))
        stick = settings->gamepadStickControls[InputActions::kMoveStick].ReadValue();
    if (settings && (std::abs(stick.x) > kStickDeadZone || std::abs(stick.y) > kStickDeadZone)) {
        const auto& invert = settings->invertAxes;
        const float x = invert[InputActions::kInvertMoveX] ? -stick.x : stick.x;
        const float y = invert[InputActions::kInvertMoveY] ? -stick.y : stick.y;
        directionVector = {x, 0, y};
        // Set only when the character is not yet moving. GetLocomotionInput clears it once the
        // movement passes its threshold.
        if (!Flag("Move")) SetFlag("MoveButtonHasPressed", true);
        hasMoveButtonPressed = true;
        if (settings->runWithJoystick && !isCrouch) {
            changeSprintStateTimeout = 0;
            // Running depends on how far the stick is pushed: with runJoystickRange 0.7, (0.6,
            // 0.5) has length 0.78 and runs. Inverting an axis does not alter the length, so the
            // raw stick serves. While crouched, the sprint state is left untouched.
            isSprint = Length(stick) > settings->runJoystickRange;
            SetFlag("Sprint", isSprint);
        }
        return;
    }
    // Also the path for a gamepad at rest or a controller without project settings.
    // ProcessMoveButton receives this controller and handles one direction per call.
    for (std::string_view direction : {"forward", "backward", "left", "right"})
        InputHelper::ProcessMoveButton(*this, direction);
}

}  // namespace Halvorn::Brask::Scripts
