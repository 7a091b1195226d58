/*
 * Checks the input settings that the game hands to the kit: which key, pad button or stick each
 * action ends up with, and that no two actions collide by accident. The first two tests build the
 * asset directly and look bindings up through the kit's action table, which turns an action into a
 * slot of the settings' arrays. The last one goes the way the game does, registering the asset and
 * letting the kit load it.
 */
#include <gtest/gtest.h>

#include <map>

#include "content/kit/InputAsset.h"
#include "engine/scene/Runtime.h"

namespace Wavebreak {
namespace {

namespace Kit = Halvorn::Brask::Scripts;
using Kit::InputActions::Action;
using Kit::InputHelper::GamepadButtons;
using Kit::InputHelper::KeyboardCodes;

TEST(InputAssetTest, DesktopBindingsAreTheConventionalOnesAndNeverShareAKey) {
    const auto settings = MakeInputAsset();
    // Goes from action to slot to key, so a binding written into the wrong slot fails just as a
    // wrong key does.
    const auto key = [&](Action action) {
        return settings->keyboardButtonsInProjectSettings[Kit::InputActions::KeyboardSlot(action)];
    };
    const std::pair<Action, KeyboardCodes> expected[] = {
        {Action::MoveForward, KeyboardCodes::W},
        {Action::MoveLeft, KeyboardCodes::A},
        {Action::MoveBackward, KeyboardCodes::S},
        {Action::MoveRight, KeyboardCodes::D},
        {Action::Sprint, KeyboardCodes::LeftShift},
        {Action::Jump, KeyboardCodes::Space},
        {Action::Crouch, KeyboardCodes::C},
        {Action::Attack, KeyboardCodes::LeftMouseButton},
        {Action::Aim, KeyboardCodes::RightMouseButton},
        {Action::Reload, KeyboardCodes::R},
        {Action::WeaponUp, KeyboardCodes::X},
        {Action::WeaponDown, KeyboardCodes::Q},
        {Action::Pause, KeyboardCodes::Escape},
    };
    for (const auto& [action, code] : expected) EXPECT_EQ(key(action), code) << Kit::InputActions::RowOf(action).name;

    // Every slot that is read has a key of its own; Left Alt stays free for the pointer.
    std::map<KeyboardCodes, Action> owners;
    for (const auto& row : Kit::InputActions::kTable) {
        // Rows without a keyboard slot must be passed over before the next line uses the slot as
        // an index.
        if (row.keyboard == Kit::InputActions::kNone || row.name == "none") continue;
        const KeyboardCodes code = settings->keyboardButtonsInProjectSettings[row.keyboard];
        EXPECT_NE(code, KeyboardCodes::LeftAlt) << row.name;
        // When the key is already taken, emplace inserts nothing and returns the earlier entry, so
        // the message can name both actions.
        const auto [at, fresh] = owners.emplace(code, row.action);
        EXPECT_TRUE(fresh) << row.name << " shares a key with " << Kit::InputActions::RowOf(at->second).name;
    }
    EXPECT_EQ(settings->aimButtonInteraction, Kit::ProjectSettings::AimButtonInteraction::Hold);
    EXPECT_TRUE(settings->holdSprintButton);
}

TEST(InputAssetTest, PadBindingsFollowTheUsualLayoutAndShareOnlyReloadWithPickUp) {
    const auto settings = MakeInputAsset();
    const auto pad = [&](Action action) {
        return settings->gamepadButtonsInProjectSettings[Kit::InputActions::GamepadSlot(action)];
    };
    EXPECT_EQ(pad(Action::Jump), GamepadButtons::SouthButton);
    EXPECT_EQ(pad(Action::Attack), GamepadButtons::RightTrigger);
    EXPECT_EQ(pad(Action::Aim), GamepadButtons::LeftTrigger);
    EXPECT_EQ(pad(Action::Pause), GamepadButtons::StartButton);
    EXPECT_EQ(pad(Action::Reload), pad(Action::PickUp));

    std::map<GamepadButtons, int> uses;
    // Unused slots all hold NotUse, which would otherwise count as one button shared many times.
    for (const auto button : settings->gamepadButtonsInProjectSettings)
        if (button != GamepadButtons::NotUse) ++uses[button];
    // Counts slots, not actions: the 2 expected for the reload button also shows that Reload and
    // PickUp have separate slots that happen to hold the same button.
    for (const auto& [button, count] : uses)
        EXPECT_EQ(count, button == pad(Action::Reload) ? 2 : 1) << static_cast<int>(button);
    // These only have to be bound to something; the count above already keeps them from sharing a
    // button.
    for (const Action needed :
         {Action::Sprint, Action::Crouch, Action::Inventory, Action::DropWeapon, Action::ChangeCameraType,
          Action::WeaponUp, Action::WeaponDown, Action::UseHealthKit, Action::UseAmmoKit, Action::ChangeMovementType})
        EXPECT_NE(pad(needed), GamepadButtons::NotUse) << Kit::InputActions::RowOf(needed).name;

    EXPECT_EQ(settings->gamepadSticksInProjectSettings[Kit::InputActions::kMoveStick],
              Kit::InputHelper::GamepadSticks::LeftStick);
    EXPECT_EQ(settings->gamepadSticksInProjectSettings[Kit::InputActions::kLookStick],
              Kit::InputHelper::GamepadSticks::RightStick);
}

TEST(InputAssetTest, RegisteredUnderItsResourceName) {
    // The asset is registered with a live runtime in place, as in the game, before the kit asks
    // for it.
    Engine::Runtime runtime;
    RegisterInputAsset();
    const Kit::ProjectSettings* settings = Kit::ProjectSettings::Load();
    ASSERT_NE(settings, nullptr);
    // Reads slot 2 by number, without KeyboardSlot, so a change in the order of the slots shows
    // here even if the table and the asset moved together.
    EXPECT_EQ(settings->keyboardButtonsInProjectSettings[2], KeyboardCodes::Space);
}

}  // namespace
}  // namespace Wavebreak
