/*
 * Checks the input settings at three levels: the values a newly made ProjectSettings holds, the
 * table that links an action to its keyboard slot, gamepad slot and on/off switch, and the lookup
 * of the shared asset through Resources. The first two tests work on plain objects and the static
 * table. The last one creates a Runtime before it touches Resources, and its steps build on each
 * other, from nothing stored to a found asset.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/scene/Resources.h"
#include "engine/scene/Runtime.h"
#include "kit/input/ProjectSettings.h"

namespace Halvorn::Brask::Scripts {
namespace {

using InputActions::Action;

TEST(ProjectSettingsTest, AFreshAssetBindsEveryKeySlotToTheLeftButtonAndNoPadButton) {
    const ProjectSettings settings;
    for (const auto code : settings.keyboardButtonsInProjectSettings)
        EXPECT_EQ(code, InputHelper::KeyboardCodes::LeftMouseButton);
    for (const auto button : settings.gamepadButtonsInProjectSettings)
        EXPECT_EQ(button, InputHelper::GamepadButtons::NotUse);
    for (const auto stick : settings.gamepadSticksInProjectSettings)
        EXPECT_EQ(stick, InputHelper::GamepadSticks::LeftStick);
    for (const bool on : settings.ButtonsActivityStatuses) EXPECT_TRUE(on);
    EXPECT_EQ(settings.keyboardButtonsInProjectSettings.size(), 22u);
    EXPECT_EQ(settings.gamepadButtonsInProjectSettings.size(), 20u);
    EXPECT_EQ(settings.ButtonsActivityStatuses.size(), 21u);
    EXPECT_FLOAT_EQ(settings.runJoystickRange, 0.7f);
    EXPECT_EQ(settings.aimButtonInteraction, ProjectSettings::AimButtonInteraction::Click);
    EXPECT_EQ(settings.CubeSolid, Helper::CubeSolid::Wire);
    EXPECT_EQ(settings.CharacterTags, std::vector<std::string>{"Character"});
}

TEST(ProjectSettingsTest, TheActionTableSharesSwitchesWhereTheGameExpects) {
    // Each slot of each list belongs to one action only.
    std::set<int> keyboard, gamepad;
    // The second value returned by insert is false for a number already in the set, so a slot
    // given to two actions fails here with the row's name. Rows marked kNone have no slot in that
    // list and are skipped, since that mark may repeat.
    for (const auto& row : InputActions::kTable) {
        if (row.keyboard != InputActions::kNone) {
            EXPECT_TRUE(keyboard.insert(row.keyboard).second) << row.name;
        }
        if (row.gamepad != InputActions::kNone) {
            EXPECT_TRUE(gamepad.insert(row.gamepad).second) << row.name;
        }
    }
    // Together with the uniqueness check this ties the table to the 22 key entries and 20 pad
    // entries of a fresh asset.
    EXPECT_EQ(keyboard.size(), 22u);
    EXPECT_EQ(gamepad.size(), 20u);
    // The first twelve rows must use the same index in both lists.
    for (int slot = 0; slot < 12; ++slot)
        EXPECT_EQ(InputActions::kTable[slot].keyboard, InputActions::kTable[slot].gamepad) << slot;

    ProjectSettings settings;
    // One switch serves both weapon-change actions, so clearing index 16 turns off the two
    // together.
    settings.ButtonsActivityStatuses[16] = false;
    EXPECT_FALSE(settings.IsActive(Action::WeaponUp));
    EXPECT_FALSE(settings.IsActive(Action::WeaponDown));
    // The switch index differs from the slot numbers: this action has switch 20, keyboard slot 21
    // and gamepad slot 19. One number can't stand in for another.
    settings.ButtonsActivityStatuses[21 - 1] = false;
    EXPECT_FALSE(settings.IsActive(Action::ChangeMovementType));
    EXPECT_EQ(InputActions::KeyboardSlot(Action::ChangeMovementType), 21);
    EXPECT_EQ(InputActions::GamepadSlot(Action::ChangeMovementType), 19);
    // PickUp depends on no switch and stays active even with the whole array cleared.
    settings.ButtonsActivityStatuses.fill(false);
    EXPECT_TRUE(settings.IsActive(Action::PickUp));
    EXPECT_EQ(InputActions::GamepadSlot(Action::CarInteraction), 18);
    EXPECT_EQ(InputActions::GamepadSlot(Action::UseAmmoKit), 13);
}

TEST(ProjectSettingsTest, LoadingByNameGivesTheOneSharedAssetOfThatType) {
    Runtime runtime;
    EXPECT_EQ(ProjectSettings::Load(), nullptr);
    // An entry of another type under the same name must not be taken for the settings.
    Resources::Add<int>("Input", std::make_shared<int>(3));
    EXPECT_EQ(ProjectSettings::Load(), nullptr);
    auto asset = std::make_shared<ProjectSettings>();
    Resources::Add<ProjectSettings>("Input", asset);
    ProjectSettings* first = ProjectSettings::Load();
    EXPECT_EQ(first, asset.get());
    // The change is made through the first pointer and read through a new Load, which shows that
    // no copy is handed out.
    first->keyboardButtonControls.push_back(ButtonControl::Placeholder());
    EXPECT_EQ(ProjectSettings::Load()->keyboardButtonControls.size(), 1u);
}

}  // namespace
}  // namespace Halvorn::Brask::Scripts
