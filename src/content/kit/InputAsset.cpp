/*
 * Builds the input settings from two constant tables, one for keyboard and mouse and one for the
 * gamepad, and registers the result as a resource. Each table row pairs an action with a code, and
 * a slot function turns the action into an index of the matching settings array. Because rows are
 * keyed by action, two actions may share one code, as reload and pick-up do on the pad. To rebind
 * an action, change its row; the building code stays as it is.
 */
#include "content/kit/InputAsset.h"

#include <utility>

#include "engine/scene/Resources.h"

namespace Wavebreak {
namespace {

namespace Kit = Halvorn::Brask::Scripts;
using Kit::ProjectSettings;
using Kit::InputActions::Action;
using Kit::InputHelper::GamepadButtons;
using Kit::InputHelper::GamepadSticks;
using Kit::InputHelper::KeyboardCodes;

// clang-format off
constexpr std::pair<Action, KeyboardCodes> kKeys[] = {
    {Action::Sprint,             KeyboardCodes::LeftShift},
    {Action::Crouch,             KeyboardCodes::C},
    {Action::Jump,               KeyboardCodes::Space},
    {Action::Attack,             KeyboardCodes::LeftMouseButton},
    {Action::Reload,             KeyboardCodes::R},
    {Action::Aim,                KeyboardCodes::RightMouseButton},
    {Action::Unused6,            KeyboardCodes::MiddleMouseButton},
    {Action::Inventory,          KeyboardCodes::Tab},
    {Action::PickUp,             KeyboardCodes::F},
    {Action::DropWeapon,         KeyboardCodes::G},
    {Action::Pause,              KeyboardCodes::Escape},
    {Action::ChangeCameraType,   KeyboardCodes::V},
    {Action::MoveForward,        KeyboardCodes::W},
    {Action::MoveBackward,       KeyboardCodes::S},
    {Action::MoveRight,          KeyboardCodes::D},
    {Action::MoveLeft,           KeyboardCodes::A},
    {Action::WeaponUp,           KeyboardCodes::X},  // E is the gun button's key on the HUD
    {Action::WeaponDown,         KeyboardCodes::Q},
    {Action::SwitchCharacter,    KeyboardCodes::T},
    {Action::ChangeAttackMode,   KeyboardCodes::B},
    {Action::Unused20,           KeyboardCodes::MiddleMouseButton},
    {Action::ChangeMovementType, KeyboardCodes::M},
};

// South is A. Reload and pick-up share the west button: while an item is offered, the button picks it up.
constexpr std::pair<Action, GamepadButtons> kPad[] = {
    {Action::Sprint,             GamepadButtons::LeftStickButton},
    {Action::Crouch,             GamepadButtons::EastButton},
    {Action::Jump,               GamepadButtons::SouthButton},
    {Action::Attack,             GamepadButtons::RightTrigger},
    {Action::Reload,             GamepadButtons::WestButton},
    {Action::Aim,                GamepadButtons::LeftTrigger},
    {Action::Unused6,            GamepadButtons::NotUse},
    {Action::Inventory,          GamepadButtons::NorthButton},
    {Action::PickUp,             GamepadButtons::WestButton},
    {Action::DropWeapon,         GamepadButtons::DpadDownButton},
    {Action::Pause,              GamepadButtons::StartButton},
    {Action::ChangeCameraType,   GamepadButtons::RightStickButton},
    {Action::UseHealthKit,       GamepadButtons::DpadLeftButton},
    {Action::UseAmmoKit,         GamepadButtons::DpadRightButton},
    {Action::WeaponUp,           GamepadButtons::RightShoulder},
    {Action::WeaponDown,         GamepadButtons::LeftShoulder},
    {Action::SwitchCharacter,    GamepadButtons::NotUse},
    {Action::ChangeAttackMode,   GamepadButtons::DpadUpButton},
    {Action::CarInteraction,     GamepadButtons::NotUse},
    {Action::ChangeMovementType, GamepadButtons::SelectButton},
};
// clang-format on

}  // namespace

// Makes a new settings object on each call, so a caller may change its copy without touching the
// registered one.
std::shared_ptr<ProjectSettings> MakeInputAsset() {
    auto settings = std::make_shared<ProjectSettings>();
    // Only the slots named in the table are written. An action without a row, such as UseHealthKit
    // here, keeps the value ProjectSettings was constructed with.
    for (const auto& [action, code] : kKeys)
        settings->keyboardButtonsInProjectSettings[Kit::InputActions::KeyboardSlot(action)] = code;
    // A NotUse row is still written, so it replaces whatever the slot held before; leaving the row
    // out would keep that earlier value. The pad has its own slot function, so a keyboard index
    // must not be reused here.
    for (const auto& [action, button] : kPad)
        settings->gamepadButtonsInProjectSettings[Kit::InputActions::GamepadSlot(action)] = button;
    // The entries count by position: the outer two are the left stick, the inner two the right.
    settings->gamepadSticksInProjectSettings = {GamepadSticks::LeftStick, GamepadSticks::RightStick,
                                                GamepadSticks::RightStick, GamepadSticks::LeftStick};
    settings->holdSprintButton = true;
    // Crouch is the one button of these three that is not held: one press turns it on and the next
    // turns it off.
    settings->holdCrouchButton = false;
    settings->holdInventoryButton = true;
    settings->aimButtonInteraction = ProjectSettings::AimButtonInteraction::Hold;
    return settings;
}

void RegisterInputAsset() {
    // The name comes from the settings type itself, so registration and lookup by that constant
    // cannot drift apart. This has to run before the resource is looked up.
    Engine::Resources::Add<ProjectSettings>(ProjectSettings::kResourceName, MakeInputAsset());
}

}  // namespace Wavebreak
