// Switching: cycling through the slots, applying a pending change, choosing in the wheel, weapon up and down.
#include "kit/camera/CameraController.h"
#include "kit/controller/Controller.h"
#include "kit/hud/UIManager.h"
#include "kit/inventory/InventoryManager.h"
#include "kit/weapons/WeaponController.h"

namespace Halvorn::Brask::Scripts {
namespace {

constexpr float kHandsBackPause = 0.1f;

// Adding the count first keeps a step below zero positive: -1 becomes 7 % 8 = 7, and 8 becomes 16
// % 8 = 0.
int Wrap(int slot) {
    return (slot + InventoryManager::kSlotCount) % InventoryManager::kSlotCount;
}

}  // namespace

// Looks first further along the current slot, then through the other slots, and falls back to bare
// hands. The result is left in `currentSlot`, the slot's index and one of the two request flags,
// which `GetNewWeapon` then has applied.
void InventoryManager::FindWeapon(bool plus, bool) {
    auto& current = slots[size_t(currentSlot)];
    if (current.weaponSlotInGame.size() >= 2) {
        // The search starts beside the current entry, so that entry is not found again. From index
        // 0, going down starts at -1 and fails at once, which moves on to the other slots.
        const int found =
            CharacterHelper::FindWeapon(slots, currentSlot, current.currentWeaponInSlot + (plus ? 1 : -1), plus);
        if (found != -1) {
            current.currentWeaponInSlot = found;
            if (current.weaponSlotInGame[size_t(found)].fistAttack)
                hideAllWeapons = true;
            else
                hasWeaponChanged = true;
            GetNewWeapon();
            return;
        }
    }
    ColorSlot(currentSlot, "norm");
    // Cleared before the search, which sets it again only when it settles on a real weapon.
    hasAnyWeapon = false;
    current.currentWeaponInSlot = 0;
    if (SearchOtherSlots(plus)) return;
    hideAllWeapons = true;
    GetNewWeapon();
}

// Eight steps visit the seven other slots and then the starting one, so a failed search leaves
// `currentSlot` where it began.
bool InventoryManager::SearchOtherSlots(bool plus) {
    for (int tries = 0; tries < kSlotCount; ++tries) {
        currentSlot = Wrap(currentSlot + (plus ? 1 : -1));
        auto& slot = slots[size_t(currentSlot)];
        // Going up enters a slot at its first entry, going down at its last: three entries give
        // index 2. The `max` keeps an empty slot at 0 rather than -1.
        slot.currentWeaponInSlot = plus ? 0 : std::max(int(slot.weaponSlotInGame.size()) - 1, 0);
        if (slot.weaponSlotInGame.empty()) continue;
        const int found = CharacterHelper::FindWeapon(slots, currentSlot, slot.currentWeaponInSlot, plus);
        if (found == -1) continue;
        const Entry& entry = slot.weaponSlotInGame[size_t(found)];
        if (entry.fistAttack) {
            slot.currentWeaponInSlot = found;
            hideAllWeapons = true;
            GetNewWeapon();
            return true;
        }
        // The weapon already held is passed over. With a single weapon the search therefore fails
        // and the hands are emptied; `currentWeapon` still names it then, but `WeaponController`
        // is null, so the next search takes it again.
        if (!currentWeapon || !WeaponController || entry.weapon != currentWeapon) {
            slot.currentWeaponInSlot = found;
            hasWeaponChanged = true;
            GetNewWeapon();
            hasAnyWeapon = true;
            return true;
        }
    }
    return false;
}

// A weapon being aimed has to leave its aim first, so the change waits in a routine. Restarting
// that routine lets several quick changes end in one `ChooseWeapon`, which reads the slot and
// flags as they stand by then.
void InventoryManager::GetNewWeapon(bool) {
    if (WeaponController && WeaponController->isAimEnabled) {
        WeaponController->Aim(true, false, false);
        StopRoutine("SwitchWeaponTimeOut");
        StartRoutine(SwitchWeaponTimeOut(), "SwitchWeaponTimeOut");
    } else {
        ChooseWeapon();
    }
}

// The wait also ends if the weapon in hand goes away, since the controller is tested again each
// frame.
Routine InventoryManager::SwitchWeaponTimeOut() {
    while (WeaponController && !WeaponController->setHandsPositionsAim) co_await NextFrame{};
    co_await WaitForSeconds{kHandsBackPause};
    ChooseWeapon();
}

// A weapon request goes before a bare-hands request. With neither flag set nothing happens, as
// when the wheel picks the weapon already held.
void InventoryManager::ChooseWeapon(bool) {
    if (hasWeaponChanged) {
        ActivateWeapon(currentSlot, false);
        hasWeaponChanged = false;
    } else if (hideAllWeapons) {
        ActivateHandsOnlyMode();
    }
}

// Only records the choice and updates the panel; `ChooseWeapon` carries it out. An unusable entry,
// such as a grenade with no ammo, can still be selected and highlighted but raises no weapon
// change.
void InventoryManager::SelectWeaponInInventory(int slot) {
    if (slot < 0 || slot >= kSlotCount || slots[size_t(slot)].weaponSlotInGame.empty()) return;
    const Entry* entry = SelectedEntry(slot);
    if (!entry) return;
    if (entry->fistAttack) {
        hideAllWeapons = true;
        hasWeaponChanged = false;
    } else {
        weaponId = entry->weapon ? entry->weapon->InstanceId() : 0;
        if (CharacterHelper::CheckWeapon(*entry)) {
            hideAllWeapons = false;
            // Picking the held weapon asks for no change, unless the hands are empty:
            // `hasAnyWeapon` is false then, although `currentWeapon` may still match.
            hasWeaponChanged = !currentWeapon || !hasAnyWeapon || entry->weapon != currentWeapon;
        } else {
            hasWeaponChanged = false;
        }
    }
    // Must come before `currentSlot` is overwritten, or the old slot would keep its highlight.
    if (!gamepadInput && currentSlot != slot) ColorSlot(currentSlot, "norm");
    currentSlot = slot;
    ShowPanel("ammo");
    ColorSlot(slot, "high");
}

// An unfinished take blocks only while a weapon is in hand, so bare hands can switch at once. With
// `attackOnlyForNonGrenade`, an attack under way does not block if it is a grenade's or if there
// is no current attack.
bool InventoryManager::Blocked(bool attackOnlyForNonGrenade) const {
    if (!Controller || Controller->AdjustmentScene) return true;
    if (WeaponController && (WeaponController->isReloadEnabled || !hasWeaponTaken)) return true;
    if (Controller->isPause || inventoryIsOpened) return true;
    if (!AnimBool("Attack")) return false;
    if (!attackOnlyForNonGrenade) return true;
    const WeaponsHelper::Attack* attack = Attack();
    return attack && attack->AttackType != WeaponsHelper::TypeOfAttack::Grenade;
}

void InventoryManager::WeaponUp() {
    if (Blocked(true)) return;
    FindWeapon(true);
    // If the change is still waiting for the aim to end, `currentWeapon` is the old weapon, so the
    // request flag stays raised for the routine.
    SelectWeaponInInventory(currentSlot);
    ShowPanel("weapon");
}

void InventoryManager::WeaponDown() {
    if (Blocked(false)) return;
    FindWeapon(false);
    SelectWeaponInInventory(currentSlot);
    ShowPanel("weapon");
}

}  // namespace Halvorn::Brask::Scripts
