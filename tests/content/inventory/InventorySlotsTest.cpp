/*
 * Shows how slots are filled from the templates, which entry is taken first, and how stepping up
 * or down chooses the next. Spawn copies the configured templates into the live slots and the
 * inventory takes the first usable one; an entry with no weapon controller or no grenades is not
 * usable. A weapon taken may not attack until the upper body is back in idle, and steps asked for
 * before that are refused, hence the wait after every take.
 */
#include <tuple>

#include "InventoryScene.h"

#include "engine/animation/Animator.h"

namespace Wavebreak::InventoryTests {
namespace {

class InventorySlots : public InventoryScene {};

TEST_F(InventorySlots, FillFromTheTemplateAndTakeTheFirstUsableEntryIntoTheRightHand) {
    Template("Frag", Type::Grenade, 0);
    Template("Rifle", Type::Bullets, 24, 10);
    Object& broken = Engine::Scenes::Active().CreateObject("No controller");
    broken.SetActive(false);
    // Find searches this list only, so a template not made by Template must be added by hand, or
    // the slot would be configured with null.
    templates.push_back(&broken);
    // Slot 0 holds a template without a weapon controller, slot 1 a grenade with none left: neither is taken.
    Spawn({{{"No controller"}}, {{"Frag"}}, {{"Rifle"}}});
    EXPECT_EQ(inventory->allWeaponsCount, 2) << "the template without a controller was skipped";
    EXPECT_EQ(inventory->currentSlot, 2);
    ASSERT_EQ(InHand(), "Rifle") << "the copy keeps the template's name";
    Object& rifle = inventory->WeaponController->Owner();
    EXPECT_NE(&rifle, Find("Rifle"));
    EXPECT_EQ(rifle.Parent(), controller->BodyObjects.RightHand.Get());
    EXPECT_TRUE(rifle.ActiveInHierarchy());
    EXPECT_FALSE(inventory->slots[1].weaponSlotInGame.front().weapon->ActiveSelf()) << "the grenade waits hidden";
    // A weight of 10 slows the hero by 1.3; with bare hands the divider is 1.
    EXPECT_NEAR(controller->speedDivider, 1.3f, 1e-5f);
    UntilReady();
    EXPECT_TRUE(inventory->hasWeaponTaken);
    EXPECT_TRUE(inventory->WeaponController->canAttack);
    EXPECT_TRUE(controller->GetAnimator()->GetCurrentStateInfo(1).IsName("Idle"));
}

TEST_F(InventorySlots, AllEmptyStartsWithBareHandsInTheLastSlot) {
    Spawn({});
    EXPECT_EQ(InHand(), "hands");
    EXPECT_FALSE(inventory->hasAnyWeapon);
    // No slot has anything usable, so the search runs through to the last index.
    EXPECT_EQ(inventory->currentSlot, 7);
    EXPECT_EQ(controller->speedDivider, 1);
    EXPECT_TRUE(controller->GetAnimator()->GetBool("NoWeapons"));
}

TEST_F(InventorySlots, AWeaponCannotAttackUntilTheUpperBodyIsBackInIdle) {
    Template("Rifle");
    // A single frame, so the weapon is in hand but the take has not finished.
    Spawn({{{"Rifle"}}}, 1);
    ASSERT_EQ(InHand(), "Rifle");
    EXPECT_FALSE(inventory->WeaponController->canAttack) << "taking";
    UntilReady();
    EXPECT_TRUE(inventory->WeaponController->canAttack);
    // The upper-body layer's state machine runs at weight 0 too, so a take there still ends.
    controller->GetAnimator()->SetLayerWeight(1, 0);
    // Takes the same weapon again, which withdraws the right to attack until this take ends as
    // well.
    inventory->ActivateWeapon(0, false);
    EXPECT_FALSE(inventory->WeaponController->canAttack);
    UntilReady();
    EXPECT_TRUE(inventory->WeaponController->canAttack);
}

struct SwitchCase {
    const char* name;
    std::vector<SlotConfig> slots;
    std::vector<std::tuple<bool, std::string>> steps;  ///< (up, what is in hand after the step)
};

TEST_F(InventorySlots, WeaponUpAndDownWrapAroundTheSlotsAndSkipEmptyOnes) {
    Template("Pistol");
    Template("Rifle");
    Template("Frag", Type::Grenade, 0);
    // In the second case the pistol is in slot 1 and the rifle in slot 4. Up passes the empty
    // slots 2 and 3 and reaches the rifle; up again runs off the end, wraps past slot 0 and is
    // back at the pistol. In the last case up moves from the pistol to the rifle inside slot 0
    // before it leaves for the fists in slot 1.
    const std::vector<SwitchCase> cases{
        {"one weapon alternates with bare hands",
         {{{"Pistol"}}},
         {{true, "hands"}, {true, "Pistol"}, {false, "hands"}}},
        {"two weapons alternate",
         {{}, {{"Pistol"}}, {}, {}, {{"Rifle"}}},
         {{true, "Rifle"}, {true, "Pistol"}, {false, "Rifle"}, {false, "Pistol"}}},
        {"an empty grenade is passed over",
         {{{"Pistol"}}, {{"Frag"}}, {{"Rifle"}}},
         {{true, "Rifle"}, {true, "Pistol"}, {false, "Rifle"}}},
        {"a slot of two steps inside it first",
         {{{"Pistol", "Rifle"}}, {{}, true}},
         {{true, "Rifle"}, {true, "hands"}, {true, "Pistol"}, {false, "hands"}}},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        Spawn(c.slots);
        UntilReady();
        for (const auto& [up, expected] : c.steps) {
            if (up)
                inventory->WeaponUp();
            else
                inventory->WeaponDown();
            // Without this wait the next step would come during the take and be refused.
            UntilReady();
            EXPECT_EQ(InHand(), expected);
        }
        // Each case spawns its own hero, so the old one goes first; the templates stay, as they
        // are shared by all cases.
        Engine::Destroy(*hero);
        Frames(1);
    }
}

TEST_F(InventorySlots, ARefusedStepChangesNothing) {
    Template("Pistol");
    Template("Rifle");
    Spawn({{{"Pistol"}}, {{"Rifle"}}}, 1);
    inventory->WeaponUp();
    EXPECT_EQ(InHand(), "Pistol") << "still taking";
    // The take is over after this, which leaves the pause as the only reason for the next refusal.
    UntilReady();
    controller->isPause = true;
    inventory->WeaponUp();
    EXPECT_EQ(InHand(), "Pistol") << "paused";
}

}  // namespace
}  // namespace Wavebreak::InventoryTests
