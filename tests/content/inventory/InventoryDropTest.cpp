/*
 * Follows a weapon from the hand to the ground and back through its pick-up. A drop frees the slot
 * entry, lowers the weapon count, moves the weapon's ammo kits to the reserve and brings out
 * whatever is usable next; picking the weapon up reverses this. The tests keep references to the
 * weapon in hand, since the same object is laid down and taken up again. Drops are spaced by time,
 * so the waits between calls are part of each scenario.
 */
#include "InventoryScene.h"

#include "engine/physics/BoxCollider.h"
#include "kit/items/PickupItem.h"

namespace Wavebreak::InventoryTests {
namespace {

using KitRecord = Kit::CharacterHelper::Kit;

class InventoryDrop : public InventoryScene {
protected:
    void SetUp() override {
        InventoryScene::SetUp();
        Template("Rifle");
        Template("Pistol");
    }
    // The live slot of the spawned hero, so it may be used only after Spawn has set the inventory.
    Kit::CharacterHelper::InventorySlot& Slot(int slot) { return inventory->slots[size_t(slot)]; }
};

TEST_F(InventoryDrop, PutsTheWeaponOnTheGroundWithItsTriggerOnAndItsKitsInTheReserve) {
    Spawn({{{"Rifle"}}, {{"Pistol"}}});
    UntilReady();
    Kit::WeaponController& rifle = *inventory->WeaponController;
    Slot(0).weaponSlotInGame.front().WeaponAmmoKits = {
        KitRecord{.AddedValue = 30, .PickUpId = "box", .ammoType = "gun"}};
    // The same PickUpId as the kit in the slot: a drop that appended blindly would leave two
    // records of one box in the reserve.
    inventory->ReserveAmmo = {KitRecord{.AddedValue = 30, .PickUpId = "box", .ammoType = "gun"}};
    inventory->DropWeapon(true);
    EXPECT_EQ(rifle.Owner().Parent(), nullptr) << "left in the level";
    EXPECT_NEAR(rifle.Owner().transform.Position().y, 0.05f, 0.01f) << "laid on the floor under the hand";
    EXPECT_NEAR(rifle.Owner().transform.Position().x, hero->transform.Position().x, 1) << "not thrown away";
    EXPECT_TRUE(rifle.Owner().Require<Engine::BoxCollider>().IsTrigger());
    EXPECT_FALSE(rifle.Enabled());
    EXPECT_TRUE(Slot(0).weaponSlotInGame.empty());
    EXPECT_EQ(inventory->allWeaponsCount, 1);
    EXPECT_EQ(inventory->ReserveAmmo.size(), 1u) << "one ammo pick-up stays one kit";
    EXPECT_EQ(InHand(), "Pistol") << "the next usable weapon is taken";
    // Waits until the pistol may attack, so the refusal below comes from the delay between drops
    // and not from a take in progress.
    UntilReady();
    inventory->DropWeapon(true);
    EXPECT_EQ(InHand(), "Pistol") << "a second drop within a second is refused";
    // Sixty steps of 1/60 s make the one second after which dropping is allowed again.
    Frames(60);
    EXPECT_TRUE(inventory->canDropWeapon);
    inventory->WeaponController->isAimEnabled = true;
    inventory->DropWeapon(true);
    EXPECT_EQ(InHand(), "Pistol") << "the drop key is refused while aiming";
    // The aim is still on here; only the argument differs from the refused call above.
    inventory->DropWeapon(false);
    EXPECT_EQ(InHand(), "hands") << "the game's drop ignores the aim and leaves the hands empty";
    EXPECT_EQ(inventory->allWeaponsCount, 0);
}

TEST_F(InventoryDrop, PickingTheWeaponUpPutsItInTheRightHandAndItsSlotWithItsKits) {
    Spawn({{{"Rifle"}}});
    UntilReady();
    Object& rifle = inventory->WeaponController->Owner();
    Slot(0).weaponSlotInGame.front().WeaponAmmoKits = {
        KitRecord{.AddedValue = 30, .PickUpId = "box", .ammoType = "gun"}};
    inventory->DropWeapon(false);
    ASSERT_EQ(InHand(), "hands");
    // The drop left a pick-up on the rifle that remembers its slot; taking it goes through that pick-up.
    Frames(60);
    Kit::PickupItem* pickUp = rifle.Get<Kit::PickupItem>();
    ASSERT_TRUE(pickUp);
    pickUp->PickUpObject(*hero);
    EXPECT_EQ(rifle.Parent(), controller->BodyObjects.RightHand.Get());
    ASSERT_EQ(Slot(0).weaponSlotInGame.size(), 1u);
    EXPECT_EQ(Slot(0).weaponSlotInGame.front().weapon.Get(), &rifle);
    EXPECT_EQ(Slot(0).weaponSlotInGame.front().WeaponAmmoKits.size(), 1u) << "its kit came back from the reserve";
    EXPECT_TRUE(inventory->ReserveAmmo.empty());
    EXPECT_EQ(InHand(), "Rifle") << "empty hands take it at once";
    UntilReady();
    Object& pistol = Engine::Scenes::Active().Instantiate(*Find("Pistol"), nullptr);
    // InHand compares object names, so the new copy is given the plain template name.
    pistol.name = "Pistol";
    // This pick-up is made by hand, unlike the rifle's, which the drop itself left behind; it
    // therefore has to be told that it carries a weapon.
    pistol.Add<Kit::PickupItem>().type = Kit::PickupItem::TypeOfPickUp::Weapon;
    pistol.Get<Kit::PickupItem>()->PickUpObject(*hero);
    EXPECT_EQ(InHand(), "Rifle") << "an armed hero stows it";
    EXPECT_FALSE(pistol.ActiveSelf());
    EXPECT_EQ(Slot(0).currentWeaponInSlot, 0) << "the rifle in hand stays the slot's current entry";
    EXPECT_EQ(inventory->allWeaponsCount, 2);
    // Were the stowed pistol the current entry, the drop would lay down the rifle and strike out the pistol.
    Frames(60);
    inventory->DropWeapon(true);
    EXPECT_EQ(rifle.Parent(), nullptr);
    ASSERT_EQ(Slot(0).weaponSlotInGame.size(), 1u);
    EXPECT_EQ(Slot(0).weaponSlotInGame.front().weapon.Get(), &pistol);
    EXPECT_EQ(InHand(), "Pistol");
}

TEST_F(InventoryDrop, AGrenadeInHandCannotBeDropped) {
    // Two grenades, because a grenade entry with none left is passed over and would not reach the
    // hand at all.
    Template("Frag", Type::Grenade, 2);
    Spawn({{{"Frag"}}});
    UntilReady();
    inventory->DropWeapon(false);
    EXPECT_EQ(InHand(), "Frag");
    EXPECT_EQ(inventory->allWeaponsCount, 1);
}

}  // namespace
}  // namespace Wavebreak::InventoryTests
