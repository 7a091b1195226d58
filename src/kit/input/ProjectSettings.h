#pragma once

#include <array>
#include <string>
#include <vector>

#include "kit/HelperRecords.h"
#include "kit/Namespace.h"
#include "kit/input/InputActions.h"
#include "kit/input/InputCodes.h"
#include "kit/input/InputControls.h"

namespace Halvorn::Brask::Scripts {

/// Every device binding and input option of the kit: one shared settings asset, loaded by the name "Input". The
/// stored arrays are authored and never written in play; the three control lists are rebuilt from them whenever a
/// character is set up or a device is added, and then hold 22, 20 and 4 entries. Readers address them by the
/// fixed slots of `InputActions`.
class ProjectSettings {
public:
    static constexpr const char* kResourceName = "Input";

    enum class AimButtonInteraction : int {
        Click,           ///< Each press toggles aiming.
        Hold,            ///< Aims while the aim button is held.
        HoldOnGamepads,  ///< The gamepad button holds, the keyboard key toggles.
    };

    std::vector<ButtonControl> keyboardButtonControls;
    std::vector<ButtonControl> gamepadButtonControls;
    std::vector<StickControl> gamepadStickControls;

    std::array<InputHelper::GamepadSticks, InputActions::kStickRoleCount> gamepadSticksInProjectSettings{};
    std::array<InputHelper::GamepadButtons, InputActions::kGamepadSlotCount> gamepadButtonsInProjectSettings{};
    std::array<InputHelper::KeyboardCodes, InputActions::kKeyboardSlotCount> keyboardButtonsInProjectSettings{};
    /// One switch per action group; off disables the action on every device and hides its mobile button.
    std::array<bool, InputActions::kSwitchCount> ButtonsActivityStatuses = AllOn();
    bool holdSprintButton = false;     ///< Off: each press toggles sprint.
    bool holdCrouchButton = false;     ///< Off: each press toggles crouch.
    bool holdInventoryButton = false;  ///< Off: each press toggles the inventory.
    bool runWithJoystick = false;      ///< Sprint by pushing a movement stick beyond `runJoystickRange`.
    /// A desktop run behaves as a phone: mobile HUD and on-screen sticks, and no keyboard or gamepad sprint,
    /// crouch, inventory, attack or aim.
    bool mobileDebug = false;
    float runJoystickRange = 0.7f;                        ///< Stick deflection, 0 to 1.
    std::vector<std::string> CharacterTags{"Character"};  ///< Authoring values, not read in play.
    std::vector<std::string> EnemiesTags{"Enemy"};
    float CubesSize = 10;  ///< Edge of the marker cubes of the hand-placement objects.
    Helper::CubeSolid CubeSolid = Helper::CubeSolid::Wire;
    std::string oldScenePath;  ///< Authoring values, not read in play.
    std::string oldSceneName;
    std::vector<std::string> defaultAvatars;
    AimButtonInteraction aimButtonInteraction = AimButtonInteraction::Click;
    /// 0 and 1: horizontal and vertical axis of the gamepad movement stick; 2 and 3: of the look (gamepad and
    /// mouse); 4 is not read.
    std::array<bool, 5> invertAxes{};
    int tab = 0;  ///< Authoring value.

    /// The shared asset registered under `kResourceName`; null when there is none of this type.
    static ProjectSettings* Load();

    /// Whether the action is switched on; an action without a switch always is.
    bool IsActive(InputActions::Action action) const;

private:
    static std::array<bool, InputActions::kSwitchCount> AllOn();
};

}  // namespace Halvorn::Brask::Scripts
