// Taking a weapon: into the right hand, linked to the character, and into its inventory slot.
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "kit/controller/Controller.h"
#include "kit/items/PickupItem.h"
#include "kit/weapons/WeaponController.h"

namespace Halvorn::Brask::Scripts {
namespace {

constexpr int kFirstSlot = 1, kLastSlot = CharacterInventory::kSlotCount;
/// The hands are placed on this animator layer in first person, and on the other in the other views.
constexpr int kFirstPersonHandsLayer = 1, kOtherHandsLayer = 2;

/// A grenade in the hand must follow the hand alone, so it gets a body that neither falls nor is pushed.
void HoldStill(Object& item) {
    auto& body = item.Require<Rigidbody>();
    body.useGravity = false;
    body.isKinematic = true;
}

}  // namespace

void PickupItem::TakeWeapon(Object& character, Controller& controller, CharacterInventory* inventory) {
    WeaponController* weapon = Get<WeaponController>();
    SetEnabled(false);
    if (Object* hand = controller.BodyObjects.RightHand.Get()) Owner().SetParent(hand);
    if (weapon) {
        weapon->Controller = &controller;
        weapon->WeaponManager = inventory;
        weapon->SetEnabled(true);
        weapon->PickUpWeapon = false;
        if (!weapon->Attacks.empty() && weapon->Attacks.front().AttackType == WeaponsHelper::TypeOfAttack::Grenade)
            HoldStill(Owner());
    }
    if (inventory && inventorySlot >= kFirstSlot && inventorySlot <= kLastSlot)
        PlaceWeaponInInventory(inventorySlot - 1, *inventory, controller);
    auto* audio = character.Get<AudioSource>();
    if (weapon && weapon->PickUpWeaponAudio && audio) audio->PlayOneShot(weapon->PickUpWeaponAudio);
}

void PickupItem::PlaceWeaponInInventory(int slotNumber, CharacterInventory& weaponManager, Controller& controller) {
    if (slotNumber < 0 || slotNumber >= CharacterInventory::kSlotCount) return;
    WeaponController* weapon = Get<WeaponController>();
    CharacterHelper::Weapon entry;
    entry.weapon = &Owner();
    ++weaponManager.allWeaponsCount;
    // Spare ammo of this weapon's kind that was carried before the weapon moves onto it.
    if (weapon) {
        auto& reserve = weaponManager.ReserveAmmo;
        const std::string& kind = weapon->A().ammoName;
        for (const CharacterHelper::Kit& kit : reserve)
            if (kit.ammoType == kind) entry.WeaponAmmoKits.push_back(kit);
        std::erase_if(reserve, [&](const CharacterHelper::Kit& kit) { return kit.ammoType == kind; });
    }
    auto& slot = weaponManager.slots[static_cast<size_t>(slotNumber)];
    slot.weaponSlotInGame.push_back(std::move(entry));
    // The entry in hand is the current entry of the current slot, so a weapon stowed beside it does not take
    // that place: the drop would lay down one weapon and strike out the other.
    const bool besideHand = weaponManager.HasActiveWeapon() && !autoApply && slotNumber == weaponManager.currentSlot;
    if (!besideHand) slot.currentWeaponInSlot = static_cast<int>(slot.weaponSlotInGame.size()) - 1;
    if (!weaponManager.HasAnyWeapon()) {
        weaponManager.currentSlot = slotNumber;
        weaponManager.ActivateWeapon(slotNumber, false, false);
    } else if (autoApply) {
        weaponManager.ActivateWeapon(slotNumber, false, false);
    } else {
        if (weapon) weapon->Controller = &controller;
        Owner().SetActive(false);
    }
    if (autoApply) weaponManager.SelectWeaponInInventory(slotNumber);
    const bool firstPerson = controller.TypeOfCamera == CharacterHelper::CameraType::FirstPerson;
    controller.currentAnimatorLayer = firstPerson ? kFirstPersonHandsLayer : kOtherHandsLayer;
}

}  // namespace Halvorn::Brask::Scripts
