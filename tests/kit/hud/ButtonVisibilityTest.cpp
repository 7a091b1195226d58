/*
 * Checks which on-screen buttons are shown for a given game state. Each case starts from the same
 * fully enabled input, applies one change and lists the buttons that must disappear as a result.
 * The test then walks through all button values, so an unexpected change to an unlisted button
 * fails as well. Adding a rule therefore means updating each case whose change affects that
 * button.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "kit/hud/MobileButtons.h"

namespace Halvorn::Brask::Scripts::UIHelper {
namespace {

using B = MobileButton;
using CameraType = CharacterHelper::CameraType;
using Attack = WeaponsHelper::TypeOfAttack;

/// A phone with every switch on, a character holding a two-attack rifle, in third person with all three camera
/// modes: every button with a rule shows.
ButtonsInput Ready() {
    ButtonsInput in;
    in.mobile = true;
    // Turns on the per-button switches. The last two cases turn single ones off again: index 10
    // governs Pause, and index 16 governs both weapon-stepping buttons.
    in.statuses.fill(true);
    in.enabledCameraModes = 3;
    InventoryButtonFacts& inv = in.inventory;
    // Two weapons are the least that keeps the previous and next buttons. The case with one weapon
    // loses both.
    inv.allWeaponsCount = 2;
    inv.weaponsInCurrentSlot = 1;
    inv.hasWeaponController = true;
    inv.activeAimMode = true;
    inv.attackCount = 2;
    return in;
}

// One row of the table. The change edits a fresh copy of the Ready input, so cases cannot affect
// each other.
struct Case {
    std::string name;
    std::function<void(ButtonsInput&)> change;
    /// The buttons that are hidden after the change; every other button with a rule shows.
    std::vector<B> hidden;
    // Whether the movement stick shows. It goes away on a desktop, with the wheel open and while
    // paused.
    bool stick = true;
};

// The buttons that vanish together when play is not under touch control. Pause and Inventory are
// left out because the cases differ on them: an open wheel hides Pause but keeps Inventory.
const std::vector<B> kAllButReadyFree{B::Aim,        B::Reload,         B::CameraMode, B::AttackMode,
                                      B::DropWeapon, B::Attack,         B::Sprint,     B::Crouch,
                                      B::Jump,       B::PreviousWeapon, B::NextWeapon, B::MovementType};

class ButtonVisibilityTest : public testing::TestWithParam<Case> {};

TEST_P(ButtonVisibilityTest, HidesExactlyTheButtonsItsRulesRefuse) {
    ButtonsInput in = Ready();
    GetParam().change(in);
    const ButtonsShown shown = ButtonVisibility(in);
    EXPECT_EQ(shown.stick, GetParam().stick);
    // The button's numeric value is also its index in the result, so the enum and the array must
    // keep the same order.
    for (int i = 0; i < kMobileButtonCount; ++i) {
        const auto button = B(i);
        const std::optional<bool>& rule = shown.buttons[size_t(i)];
        // These two have no rule here, which the result expresses as an empty optional and not as
        // false.
        if (button == B::PickUp || button == B::Vehicle) {
            EXPECT_FALSE(rule.has_value()) << "button " << i << " keeps its template state";
            continue;
        }
        const auto& hidden = GetParam().hidden;
        // SwitchCharacter is hidden under all these inputs, so it is expected here once and not
        // repeated in the case lists.
        const bool expectHidden =
            button == B::SwitchCharacter || std::find(hidden.begin(), hidden.end(), button) != hidden.end();
        // The fatal check comes first because the next line dereferences the optional.
        ASSERT_TRUE(rule.has_value()) << i;
        EXPECT_EQ(*rule, !expectHidden) << "button " << i;
    }
}

// Takes the list by value, so the shared constant stays unchanged while a case gets its extended
// copy.
std::vector<B> With(std::vector<B> list, std::initializer_list<B> more) {
    list.insert(list.end(), more);
    return list;
}

// The final function turns the case name into the test's name, so names must be unique and hold
// only characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(
    Rules, ButtonVisibilityTest,
    testing::Values(
        Case{"AllShown", [](ButtonsInput&) {}, {}},
        Case{"Desktop", [](ButtonsInput& in) { in.mobile = false; }, With(kAllButReadyFree, {B::Pause, B::Inventory}),
             false},
        // The wheel button stays so that it can close the wheel.
        Case{"WheelOpen", [](ButtonsInput& in) { in.inventoryOpened = true; }, With(kAllButReadyFree, {B::Pause}),
             false},
        Case{"Paused", [](ButtonsInput& in) { in.paused = true; }, With(kAllButReadyFree, {B::Pause, B::Inventory}),
             false},
        Case{"TopDown", [](ButtonsInput& in) { in.camera = CameraType::TopDown; }, {B::Aim, B::Crouch}},
        Case{"FirstPerson", [](ButtonsInput& in) { in.camera = CameraType::FirstPerson; }, {B::MovementType}},
        Case{"OneCameraMode", [](ButtonsInput& in) { in.enabledCameraModes = 1; }, {B::CameraMode}},
        Case{"SprintByStick", [](ButtonsInput& in) { in.runWithJoystick = true; }, {B::Sprint}},
        Case{"AutoAttack", [](ButtonsInput& in) { in.inventory.autoAttack = true; }, {B::Attack}},
        Case{"FistsOnly",
             [](ButtonsInput& in) {
                 // Clearing the facts removes weapons, aim and attack modes. The fist flag alone
                 // then keeps Attack visible, and the next case, without it, loses that button
                 // too.
                 in.inventory = {};
                 in.inventory.HasFistAttack = true;
             },
             {B::Aim, B::Reload, B::AttackMode, B::DropWeapon, B::PreviousWeapon, B::NextWeapon}},
        Case{"NothingToFightWith",
             [](ButtonsInput& in) { in.inventory = {}; },
             {B::Aim, B::Reload, B::AttackMode, B::DropWeapon, B::Attack, B::PreviousWeapon, B::NextWeapon}},
        Case{"Fist", [](ButtonsInput& in) { in.inventory.currentWeaponIsFist = true; }, {B::Reload, B::DropWeapon}},
        Case{"Grenade",
             [](ButtonsInput& in) { in.inventory.currentAttackType = Attack::Grenade; },
             {B::Reload, B::DropWeapon}},
        Case{"Knife", [](ButtonsInput& in) { in.inventory.currentAttackType = Attack::Melee; }, {B::Reload}},
        Case{"OneWeapon",
             [](ButtonsInput& in) { in.inventory.allWeaponsCount = 1; },
             {B::PreviousWeapon, B::NextWeapon}},
        Case{"OneBulletModeOnly", [](ButtonsInput& in) { in.inventory.attackCount = 1; }, {B::AttackMode}},
        Case{"BothBulletModes",
             [](ButtonsInput& in) {
                 // A single attack would hide the AttackMode button, but its two bullet modes
                 // still give the button something to switch.
                 in.inventory.attackCount = 1;
                 in.inventory.firstAttackHasTwoBulletModes = true;
             },
             {}},
        Case{"PauseSwitchOff", [](ButtonsInput& in) { in.statuses[10] = false; }, {B::Pause}},
        Case{"WeaponSwitchOff", [](ButtonsInput& in) { in.statuses[16] = false; }, {B::PreviousWeapon, B::NextWeapon}}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace Halvorn::Brask::Scripts::UIHelper
