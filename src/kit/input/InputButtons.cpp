/*
 * Answers whether buttons are pressed, held or released, turns the movement keys into a direction,
 * and builds the control lists from the project settings. The two initializers fill those lists in
 * settings order; the slot lookups then index them by the numbers of the action table, so the
 * lists have to be built before bindings can be found. Gamepad queries that take a character also
 * let a shown tooltip claim a button used by several slots.
 */
#include "engine/input/Input.h"
#include "kit/AnimatorFlags.h"
#include "kit/input/InputActions.h"
#include "kit/input/InputHelper.h"
#include "kit/input/ProjectSettings.h"

namespace Halvorn::Brask::Scripts::InputHelper {
namespace {

using InputActions::Action;

// Both devices are required, so with only one of them connected every keyboard or mouse query
// below answers false.
bool KeyboardAndMouse() {
    return Input::HasKeyboard() && Input::HasMouse();
}

const ButtonControl* GamepadSlot(const InputCharacter& character, Action action) {
    const ProjectSettings* settings = character.projectSettings;
    const int slot = InputActions::GamepadSlot(action);
    // A settings list shorter than the table gives null, which the comparison below treats as no
    // match.
    if (!settings || slot >= static_cast<int>(settings->gamepadButtonControls.size())) return nullptr;
    return &settings->gamepadButtonControls[slot];
}

bool IsSlot(const ButtonControl& button, const InputCharacter& character, Action action) {
    const ButtonControl* slot = GamepadSlot(character, action);
    return slot && button.SameAs(*slot);
}

void SetFlag(InputCharacter& character, std::string_view name, bool value) {
    AnimatorFlags::Set(character.GetAnimator(), name, value);
}

bool ReadFlag(const InputCharacter& character, std::string_view name) {
    return AnimatorFlags::Get(character.GetAnimator(), name);
}

/// The keyboard control and world direction of a movement key; an unbound placeholder for any other text.
std::pair<ButtonControl, Vec3> MoveKey(const InputCharacter& character, std::string_view direction) {
    struct Entry {
        std::string_view name;
        Action action;
        Vec3 vector;
    };
    static constexpr Entry kKeys[] = {
        {"forward", Action::MoveForward, kForward},
        {"backward", Action::MoveBackward, -kForward},
        {"right", Action::MoveRight, kRight},
        {"left", Action::MoveLeft, -kRight},
    };
    const ProjectSettings* settings = character.projectSettings;
    for (const Entry& entry : kKeys) {
        if (entry.name != direction) continue;
        const int slot = InputActions::KeyboardSlot(entry.action);
        // Leaving the loop leads to the placeholder and a zero vector, so a missing binding adds
        // no movement.
        if (!settings || slot >= static_cast<int>(settings->keyboardButtonControls.size())) break;
        return {settings->keyboardButtonControls[slot], entry.vector};
    }
    return {ButtonControl::Placeholder(), Vec3{0}};
}

}  // namespace

bool WasKeyboardOrMouseButtonPressed(const ButtonControl& button) {
    return KeyboardAndMouse() && button.WasPressedThisFrame();
}

bool IsKeyboardOrMouseButtonPressed(const ButtonControl& button) {
    return KeyboardAndMouse() && button.IsPressed();
}

bool WasKeyboardOrMouseButtonRealised(const ButtonControl& button) {
    return KeyboardAndMouse() && button.WasReleasedThisFrame();
}

bool WasGamepadButtonPressed(const ButtonControl& button) {
    return button.IsBound() && Input::PadPresent() && button.WasPressedThisFrame();
}

// For a press that should act: the button must also not be claimed by a tooltip. The form without
// a character ignores tooltips.
bool WasGamepadButtonPressed(const ButtonControl& button, const InputCharacter& character) {
    return WasGamepadButtonPressed(button) && ResolveInputConflict(button, character);
}

bool IsGamepadButtonPressed(const ButtonControl& button, const InputCharacter& character) {
    return Input::PadPresent() && ResolveInputConflict(button, character) && button.IsBound() && button.IsPressed();
}

bool WasGamepadButtonRealised(const ButtonControl& button) {
    return button.IsBound() && Input::PadPresent() && button.WasReleasedThisFrame();
}

bool ResolveInputConflict(const ButtonControl& button, const InputCharacter& character) {
    // One physical button may serve several slots; while a tooltip offers its own action, only that action acts.
    if (IsSlot(button, character, Action::CarInteraction)) {
        // An empty optional falls through to the pick-up check. Once there is a value it decides
        // alone: true blocks the button, false lets it act.
        if (const std::optional<bool> tooltip = character.CarInteractionTooltip()) return !*tooltip;
    }
    if (IsSlot(button, character, Action::PickUp)) return !character.PickUpTooltipShown();
    return true;
}

// Called once per direction. The vectors are added up, so forward and right together give a
// diagonal and opposite keys cancel out.
void ProcessMoveButton(InputCharacter& character, std::string_view direction) {
    const auto [button, vector] = MoveKey(character, direction);
    if (WasKeyboardOrMouseButtonPressed(button)) {
        // A new press clears the mark that an earlier tap may have left.
        SetFlag(character, "MoveButtonHasPressed", false);
        character.clickMoveButton = true;
    }
    if (IsKeyboardOrMouseButtonPressed(button)) {
        character.directionVector += vector;
        character.hasMoveButtonPressed = true;
    }
    if (WasKeyboardOrMouseButtonRealised(button)) {
        character.clickMoveButton = false;
        // The release frame still moves, so a tap always takes a step.
        character.directionVector += vector;
        // The mark is set only if the "Move" flag is still off at release, which means the key was
        // let go before that flag came on.
        if (!ReadFlag(character, "Move")) SetFlag(character, "MoveButtonHasPressed", true);
    }
}

void InitializeKeyboardAndMouseButtons(ProjectSettings& projectSettings) {
    auto& controls = projectSettings.keyboardButtonControls;
    controls.clear();
    for (const KeyboardCodes code : projectSettings.keyboardButtonsInProjectSettings) {
        // One entry is added per code, bound or not, so that each position keeps matching its slot
        // number. Skipping an entry would shift every later action to the wrong key.
        controls.push_back(ButtonControl::Placeholder());
        if (KeyboardAndMouse()) controls.back() = ButtonControl::Of(KeyOf(code));
    }
}

// Rebuilds both gamepad lists from scratch, so a repeated call does not append duplicates. Without
// a pad the lists still get their full length, with empty sticks and placeholder buttons.
void InitializeGamepadButtons(ProjectSettings& projectSettings) {
    auto& sticks = projectSettings.gamepadStickControls;
    auto& buttons = projectSettings.gamepadButtonControls;
    sticks.clear();
    buttons.clear();
    const bool pad = Input::PadPresent();
    for (const GamepadSticks stick : projectSettings.gamepadSticksInProjectSettings) {
        sticks.emplace_back();
        // Any other stick value keeps the default control, and its position in the list is still
        // filled.
        if (pad && (stick == GamepadSticks::LeftStick || stick == GamepadSticks::RightStick))
            sticks.back() = StickControl::Of(stick == GamepadSticks::RightStick);
    }
    for (const GamepadButtons button : projectSettings.gamepadButtonsInProjectSettings) {
        buttons.push_back(ButtonControl::Placeholder());
        if (!pad) continue;
        // An unused slot gets an empty control instead of the placeholder and is not passed to the
        // key lookup.
        if (button == GamepadButtons::NotUse)
            buttons.back() = ButtonControl{};
        else
            buttons.back() = ButtonControl::Of(KeyOf(button));
    }
}

}  // namespace Halvorn::Brask::Scripts::InputHelper
