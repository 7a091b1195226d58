// Taking ammo and health: added to the weapons or the character at once, or carried as kits.
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "kit/controller/Controller.h"
#include "kit/items/PickupItem.h"
#include "kit/weapons/WeaponController.h"

namespace Halvorn::Brask::Scripts {
namespace {

using TypeOfAttack = WeaponsHelper::TypeOfAttack;

/// The attack an ammo item of `kind` fills: the current one for any kind, else the first of that kind that shoots.
WeaponsHelper::Attack* MatchingAttack(WeaponController& weapon, const std::string& kind) {
    if (kind.empty()) return &weapon.A();
    for (WeaponsHelper::Attack& attack : weapon.Attacks)
        if (attack.AttackType != TypeOfAttack::Melee && attack.ammoName == kind) return &attack;
    return nullptr;
}

}  // namespace

CharacterHelper::Kit PickupItem::AmmoKit() const {
    return {.AddedValue = ammoAmount, .Image = inventoryTexture, .PickUpId = pickUpId, .ammoType = ammoName};
}

bool PickupItem::GiveAmmo(CharacterHelper::Weapon& entry) {
    auto* weapon = entry.weapon ? entry.weapon->Get<WeaponController>() : nullptr;
    WeaponsHelper::Attack* attack = weapon ? MatchingAttack(*weapon, ammoName) : nullptr;
    if (!attack) return false;
    if (!autoApply) {
        entry.WeaponAmmoKits.push_back(AmmoKit());
        return true;
    }
    attack->inventoryAmmo += static_cast<float>(ammoAmount);
    // Grenades in hand are counted by their magazine, which is the whole stock.
    if (attack->AttackType == TypeOfAttack::Grenade) attack->curAmmo = attack->inventoryAmmo;
    return true;
}

void PickupItem::TakeAmmo(Object& character, CharacterInventory* inventory) {
    bool placed = false;
    if (inventory) {
        for (CharacterHelper::InventorySlot& slot : inventory->slots) {
            for (CharacterHelper::Weapon& entry : slot.weaponSlotInGame) {
                if (!GiveAmmo(entry)) continue;
                placed = true;
                if (autoApply) break;
            }
            if (placed && autoApply) break;
        }
    }
    PlayPickUpAudio(character);
    if (!placed && inventory) inventory->ReserveAmmo.push_back(AmmoKit());
    Destroy(Owner());
}

void PickupItem::TakeHealth(Object& character, Controller& controller, CharacterInventory* inventory) {
    if (autoApply) {
        controller.health += static_cast<float>(healthAmount);
        controller.ControlHealth("", {});
    } else {
        PlayPickUpAudio(character);
        if (inventory) inventory->HealthKits.push_back({.AddedValue = healthAmount, .Image = inventoryTexture});
    }
    Destroy(Owner());
}

}  // namespace Halvorn::Brask::Scripts
