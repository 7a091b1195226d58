/*
 * Opens the inventory wheel, makes choices in it and closes it again. While it is open the camera
 * is paused and cycling is refused; a choice moves only the current slot, and closing turns that
 * choice into the weapon in hand or takes it back. The last test steps through the entries of a
 * slot and the health kits, where both ends lead round to the other.
 */
#include "InventoryScene.h"

#include "engine/ui/Label.h"
#include "kit/camera/CameraController.h"
#include "kit/hud/UIManager.h"

namespace Wavebreak::InventoryTests {
namespace {

class InventoryWheel : public InventoryScene {
protected:
    // Dereferenced unchecked, so the first test asserts that there is a HUD before it uses the
    // wheel.
    Kit::UIManager& Hud() const { return *inventory->Hud(); }
    Kit::UIHelper::Inventory& Wheel() const { return Hud().CharacterUI.Inventory; }
};

TEST_F(InventoryWheel, OpensWithTheLookPausedAndAppliesTheChoiceWhenItCloses) {
    Template("Rifle", Type::Bullets, 24);
    Template("Pistol", Type::Bullets, 8);
    Spawn({{{"Rifle"}}, {}, {{"Pistol"}}});
    UntilReady();
    ASSERT_NE(inventory->Hud(), nullptr);
    ASSERT_TRUE(Wheel().MainObject);
    inventory->UIInventory();
    EXPECT_TRUE(inventory->inventoryIsOpened);
    EXPECT_TRUE(Wheel().MainObject->ActiveSelf());
    EXPECT_TRUE(inventory->Rig()->cameraPause);
    ASSERT_TRUE(Wheel().WeaponAmmoText[2]);
    EXPECT_EQ(Wheel().WeaponAmmoText[2]->Text(), "12/8") << "loaded and reserve rounds of the pistol";
    EXPECT_FALSE(Wheel().WeaponsButtons[1]->interactable) << "an empty slot";
    inventory->WeaponUp();
    EXPECT_EQ(InHand(), "Rifle") << "cycling is refused while the wheel is open";
    inventory->SelectWeaponInInventory(2);
    EXPECT_EQ(InHand(), "Rifle") << "a choice waits for the wheel to close";
    // The same button opens and closes the wheel, and closing applies slot 2.
    inventory->UIInventory();
    EXPECT_FALSE(inventory->inventoryIsOpened);
    EXPECT_FALSE(inventory->Rig()->cameraPause);
    EXPECT_EQ(InHand(), "Pistol");
}

TEST_F(InventoryWheel, AnEmptyGrenadeChosenInTheWheelGivesTheSlotBack) {
    Template("Rifle");
    Template("Frag", Type::Grenade, 0);
    Spawn({{{"Rifle"}}, {{"Frag"}}});
    UntilReady();
    inventory->ActivateInventory();
    inventory->SelectWeaponInInventory(1);
    // The slot moves at once even though the grenade cannot be taken, so closing has to put back
    // slot 0 to match the rifle still in hand.
    EXPECT_EQ(inventory->currentSlot, 1);
    inventory->DeactivateInventory();
    EXPECT_EQ(inventory->currentSlot, 0);
    EXPECT_EQ(InHand(), "Rifle");
}

TEST_F(InventoryWheel, StepsWrapAtBothEndsOfASlotAndOfTheKits) {
    Template("A");
    Template("B");
    Template("C");
    Spawn({{{"A", "B", "C"}}});
    UntilReady();
    inventory->ActivateInventory();
    // From index 0 of three entries, down leads to index 2.
    inventory->DownInventoryValue("weapon");
    EXPECT_EQ(inventory->slots[0].currentWeaponInSlot, 2) << "before the first is the last";
    ASSERT_TRUE(Wheel().WeaponsCount);
    // The label is brought up to date here; it counts from one, so index 2 of three reads 3/3.
    inventory->CheckInventoryButtons();
    EXPECT_EQ(Wheel().WeaponsCount->Text(), "3/3");
    inventory->UpInventoryValue("weapon");
    EXPECT_EQ(inventory->slots[0].currentWeaponInSlot, 0) << "after the last is the first";
    // Two kits with the last one current, so up must wrap to 0 and down must wrap back to 1.
    inventory->HealthKits.resize(2);
    inventory->currentHealthKit = 1;
    inventory->UpInventoryValue("health");
    EXPECT_EQ(inventory->currentHealthKit, 0);
    inventory->DownInventoryValue("health");
    EXPECT_EQ(inventory->currentHealthKit, 1);
    // A kind that is not known leaves the index alone.
    inventory->UpInventoryValue("nothing");
    EXPECT_EQ(inventory->currentHealthKit, 1);
}

}  // namespace
}  // namespace Wavebreak::InventoryTests
