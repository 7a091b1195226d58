/*
 * Exercises what the inventory spends and strikes with: health and ammo kits, bare fists and
 * thrown grenades. Kits are written straight into the lists of the spawned hero, then used by kind
 * through the current index, and the effect is read from the health or the rounds of the attack.
 * The fist tests put colliders on the hands and count frames against the punch rate, because a
 * punch switches the volumes on at once and time switches them off. The grenade test follows the
 * count in hand down to zero and the change of weapon after it.
 */
#include "InventoryScene.h"

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "kit/BodyPartCollider.h"

namespace Wavebreak::InventoryTests {
namespace {

using KitRecord = Kit::CharacterHelper::Kit;

class InventoryKits : public InventoryScene {
protected:
    // The type is empty by default, and the ammo test relies on such a kit fitting both the rifle
    // and the carbine.
    KitRecord AmmoKit(int rounds, const std::string& id, const std::string& type = "") {
        return KitRecord{.AddedValue = rounds, .PickUpId = id, .ammoType = type};
    }
    // Refers to the live entry, so kits assigned through it reach the inventory itself; at()
    // rejects an entry the slot does not hold.
    Kit::CharacterHelper::Weapon& Slot(int slot, int entry = 0) {
        return inventory->slots[size_t(slot)].weaponSlotInGame.at(size_t(entry));
    }
    // Reaches the controller on the hero's copy, whose rounds change, and not the one on the
    // template.
    Kit::WeaponController& WeaponIn(int slot, int entry = 0) {
        return Slot(slot, entry).weapon->Require<Kit::WeaponController>();
    }
};

TEST_F(InventoryKits, HealthKitsHealWithoutACapAndTheShownKitMovesOn) {
    Spawn({});
    controller->health = 80;
    inventory->HealthKits = {KitRecord{.AddedValue = 10}, KitRecord{.AddedValue = 50}, KitRecord{.AddedValue = 30}};
    // The middle kit is used: 80 + 50 gives 130, and the kits of 10 and 30 remain.
    inventory->currentHealthKit = 1;
    inventory->UseKit("health");
    EXPECT_EQ(controller->health, 130) << "above the starting 100";
    ASSERT_EQ(inventory->HealthKits.size(), 2u);
    EXPECT_EQ(inventory->currentHealthKit, 0) << "index 2 is past the shortened list";
    // One below the list, one exactly at its size of two and one far beyond it.
    for (int index : {-1, 2, 7}) {
        inventory->currentHealthKit = index;
        inventory->UseKit("health");
        EXPECT_EQ(controller->health, 130) << "index " << index << " names no kit";
        EXPECT_EQ(inventory->HealthKits.size(), 2u);
    }
    inventory->UseKit("armour");
    EXPECT_EQ(inventory->HealthKits.size(), 2u);
}

TEST_F(InventoryKits, AnAmmoKitRefillsItsAttackAndIsSpentFromEveryWeaponItFits) {
    Template("Rifle", Type::Bullets, 24);
    Template("Carbine", Type::Bullets, 30);
    Spawn({{{"Rifle"}}, {{"Carbine"}}});
    // The box lies in both weapons' lists and in the reserve under one PickUpId, which is what
    // marks the three records as the same kit. Using it gives the rifle 24 + 20 = 44, and only the
    // carbine's clip is left.
    Slot(0).WeaponAmmoKits = {AmmoKit(20, "box")};
    Slot(1).WeaponAmmoKits = {AmmoKit(20, "box"), AmmoKit(5, "clip")};
    inventory->ReserveAmmo = {AmmoKit(20, "box")};
    inventory->currentAmmoKit = 0;
    inventory->UseKit("ammo");
    EXPECT_EQ(WeaponIn(0).A().inventoryAmmo, 44);
    EXPECT_EQ(WeaponIn(1).A().inventoryAmmo, 30) << "only the weapon in hand is credited";
    EXPECT_TRUE(Slot(0).WeaponAmmoKits.empty());
    ASSERT_EQ(Slot(1).WeaponAmmoKits.size(), 1u);
    EXPECT_EQ(Slot(1).WeaponAmmoKits.front().PickUpId, "clip");
    EXPECT_TRUE(inventory->ReserveAmmo.empty()) << "a copy kept in the reserve is the same kit";
    inventory->UseKit("ammo");
    EXPECT_EQ(WeaponIn(0).A().inventoryAmmo, 44) << "no kit left";
    // A fresh kit is put in, so the calls below are refused for their index and not because the
    // list is empty. With one kit, index 1 is the first one past the end.
    Slot(0).WeaponAmmoKits = {AmmoKit(20, "box")};
    for (int index : {-1, 1, 9}) {
        inventory->currentAmmoKit = index;
        inventory->UseKit("ammo");
        EXPECT_EQ(WeaponIn(0).A().inventoryAmmo, 44) << "index " << index << " names no kit";
    }
}

TEST_F(InventoryKits, AGrenadeKitAddsToTheGrenadesLeftNotToThoseThrown) {
    Template("Frag", Type::Grenade, 3);
    Spawn({{{"Frag"}}});
    UntilReady();
    auto& attack = WeaponIn(0).A();
    ASSERT_EQ(attack.curAmmo, 3);
    attack.curAmmo = 1;  // two thrown
    // One left plus two from the kit makes three in hand. The grenades go to curAmmo, while
    // inventoryAmmo keeps its three and does not rise to five.
    Slot(0).WeaponAmmoKits = {AmmoKit(2, "crate")};
    inventory->currentAmmoKit = 0;
    inventory->UseKit("ammo");
    EXPECT_EQ(attack.curAmmo, 3);
    EXPECT_EQ(attack.inventoryAmmo, 3);
}

TEST_F(InventoryKits, FistsPunchWithTheFistDamageAtTheirRateAndSwitchTheHandVolumes) {
    Spawn({{{}, true}});
    ASSERT_TRUE(inventory->FistInHand());
    auto& left = controller->BodyObjects.LeftHand->Add<Engine::BoxCollider>(Engine::Vec3{0.1f});
    auto& right = controller->BodyObjects.RightHand->Add<Engine::BoxCollider>(Engine::Vec3{0.1f});
    inventory->LeftHandCollider = &left;
    inventory->RightHandCollider = &right;
    // Both volumes start off, so that finding them on later can only be the punch's doing.
    inventory->MeleeColliders("off");
    // Starts as true so that the false below shows the call wrote to it: fists deal damage per
    // hit.
    bool perSecond = true;
    EXPECT_EQ(inventory->ContactDamage(perSecond), inventory->FistDamage);
    EXPECT_FALSE(perSecond);
    // A second passes so that the rate timer is past its limit and the first punch is accepted.
    Frames(60);
    inventory->Punch();
    EXPECT_TRUE(left.Enabled());
    EXPECT_TRUE(right.Enabled());
    EXPECT_TRUE(controller->GetAnimator()->GetBool("Attack"));
    EXPECT_EQ(inventory->_rateOfAttack, 0);
    // Twelve frames are 0.2 s, within the rate. An accepted punch sets the timer back to zero, so
    // a value above 0.1 shows that the second one was turned away.
    Frames(12);
    inventory->Punch();
    EXPECT_LT(inventory->_rateOfAttack, inventory->RateOfAttack) << "a second punch within the rate is refused";
    EXPECT_GT(inventory->_rateOfAttack, 0.1f);
    // Together with the twelve before, 0.8 s since the punch.
    Frames(36);
    EXPECT_FALSE(left.Enabled()) << "off once the rate has passed";
    EXPECT_FALSE(right.Enabled());
    EXPECT_FALSE(inventory->activateMeleeTimer);
}

TEST_F(InventoryKits, BareHandsAfterAWeaponReleaseTheHandLayerSoAPunchSwingsTheBody) {
    Template("Rifle");
    // Fists are an entry of their own in slot 1, so the drop has them to fall back on.
    Spawn({{{"Rifle"}}, {{}, true}});
    UntilReady();
    Engine::Animator& animator = *controller->GetAnimator();
    ASSERT_EQ(animator.GetLayerWeight(2), 1) << "the rifle's arms ride on the hand layer";
    inventory->DropWeapon(true);
    Frames(30);
    ASSERT_TRUE(inventory->FistInHand());
    EXPECT_EQ(animator.GetLayerWeight(2), 0);
    Frames(30);
    inventory->Punch();
    Frames(2);
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Melee"));
}

TEST_F(InventoryKits, APunchThatReachesAnotherCharacterTakesTheFistDamageOnce) {
    Spawn({{{}, true}});
    Object& hand = *controller->BodyObjects.RightHand;
    auto& fist = hand.Add<Engine::BoxCollider>(Engine::Vec3{0.15f});
    fist.SetTrigger(true);
    hand.tag = "Melee Collider";
    inventory->RightHandCollider = &fist;
    inventory->MeleeColliders("off");
    Object& victim = Engine::Scenes::Active().CreateObject("Victim");
    auto& target = victim.Add<Kit::Controller>();
    // The controller does not need to run: the body part hands the damage on to it, and its health
    // is read directly.
    target.SetEnabled(false);
    Object& zone = Engine::Scenes::Active().CreateObject("Victim body", &victim);
    zone.Add<Engine::BoxCollider>(Engine::Vec3{0.8f});
    auto& body = zone.Add<Engine::Rigidbody>();
    // Kinematic and free of gravity, so the zone stays round the fist where it is put.
    body.isKinematic = true;
    body.useGravity = false;
    auto& part = zone.Add<Kit::BodyPartCollider>();
    part.controller = &target;
    part.bodyPart = Kit::BodyPartCollider::BodyPart::Body;
    Frames(60);
    // The victim stands round the fist as the hero idles.
    zone.transform.SetPosition(hand.transform.Position());
    Frames(2);
    EXPECT_EQ(target.health, 100) << "the fist volume is off between punches";
    inventory->Punch();
    // The volumes overlap already, so switching the fist on is enough for a hit within a few
    // frames.
    Frames(5);
    EXPECT_EQ(target.health, 100 - inventory->FistDamage);
    Frames(60);
    EXPECT_EQ(target.health, 100 - inventory->FistDamage) << "one punch hits once";
}

TEST_F(InventoryKits, AThrownGrenadeIsReplacedUntilTheLastThenTheNextWeaponIsTaken) {
    Template("Frag", Type::Grenade, 2);
    Template("Pistol");
    Spawn({{{"Frag"}}, {{"Pistol"}}});
    UntilReady();
    ASSERT_EQ(InHand(), "Frag");
    Kit::WeaponController& frag = *inventory->WeaponController;
    // Moves the attack timer well on, so that the rate of fire does not hold the throw back.
    frag.rateOfAttackTimer = 10;
    frag.ThrowGrenade(false);
    Frames(3);
    EXPECT_EQ(frag.A().curAmmo, 1) << "released when the throw ended";
    EXPECT_EQ(InHand(), "Frag");
    EXPECT_TRUE(frag.Owner().ActiveSelf()) << "the next grenade is in the hand";
    UntilReady();
    frag.rateOfAttackTimer = 10;
    frag.ThrowGrenade(false);
    Frames(3);
    EXPECT_EQ(frag.A().curAmmo, 0);
    // With no grenade left, the hero moves on to slot 1 without any key being pressed.
    UntilReady();
    EXPECT_EQ(InHand(), "Pistol");
}

}  // namespace
}  // namespace Wavebreak::InventoryTests
