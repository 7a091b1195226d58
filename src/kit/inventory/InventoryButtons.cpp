// The HUD's buttons and what the controller, the camera rig and the on-screen buttons read of the inventory.
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "kit/controller/Controller.h"
#include "kit/hud/UIManager.h"
#include "kit/inventory/InventoryManager.h"
#include "kit/inventory/InventoryPanel.h"
#include "kit/weapons/WeaponController.h"

namespace Halvorn::Brask::Scripts {
namespace {

using Type = WeaponsHelper::TypeOfAttack;

}  // namespace

// The press is stored twice: FistInputs reads the inventory's flag for punches, while the weapon
// gets its own copy. Both stay set until UIEndAttack, so a held button asks for a punch on each
// frame with fists in hand.
void InventoryManager::UIAttack() {
    uiButtonAttack = true;
    if (WeaponController) WeaponController->uiButtonAttack = true;
}

// The inventory's flag is cleared before the weapon check, so a release still registers when the
// weapon has gone since the press.
void InventoryManager::UIEndAttack() {
    uiButtonAttack = false;
    if (!WeaponController) return;
    WeaponController->wasEmptyMagSoundPlayed = false;
    WeaponController->uiButtonAttack = false;
}

// Fists aim through the camera rig by way of Aim, a weapon through its own controller. With
// neither in hand the button does nothing.
void InventoryManager::UIAim() {
    if (FistInHand())
        Aim();
    else if (WeaponController)
        WeaponController->Aim(false, false, false);
}

void InventoryManager::UIReload() {
    // The game's gun decides whether a reload happens and starts the kit weapon's own.
    if (WeaponController) WeaponController->ReloadButton();
}

void InventoryManager::UIChangeAttackType() {
    if (WeaponController) WeaponController->ChangeAttack();
}

// On a phone without the hold setting this is what opens and closes the panel, since PanelInput
// then keeps the current state.
void InventoryManager::UIInventory() {
    UIManager* hud = Hud();
    if (!hud || !hud->CharacterUI.Inventory.MainObject) return;
    if (inventoryIsOpened)
        DeactivateInventory();
    else
        ActivateInventory();
}

bool InventoryManager::ActiveWeaponReloading() const {
    return WeaponController && WeaponController->isReloadEnabled;
}

bool InventoryManager::ActiveWeaponAims() const {
    return WeaponController && WeaponController->isAimEnabled;
}

// With no weapon there is nothing to wait for, so the answer is true, unlike the two queries
// above, which answer false.
bool InventoryManager::ActiveWeaponHandsReady() const {
    return !WeaponController || WeaponController->setHandsPositionsAim;
}

bool InventoryManager::ActiveWeaponMelee() const {
    const WeaponsHelper::Attack* attack = Attack();
    return attack && attack->AttackType == Type::Melee;
}

// Grenades and empty hands use the neutral factor 1, so a radius multiplied by it stays unchanged.
float InventoryManager::AttackNoiseMultiplier() const {
    const WeaponsHelper::Attack* attack = Attack();
    return attack && attack->AttackType != Type::Grenade ? attack->attackNoiseRadiusMultiplier : 1;
}

// The out flag is written on each call, so the caller need not preset it. It is true for flame
// attacks only, where the returned damage counts per second; without an attack the result is
// FistDamage and the flag is false.
float InventoryManager::ContactDamage(bool& perSecond) const {
    const WeaponsHelper::Attack* attack = Attack();
    perSecond = attack && attack->AttackType == Type::Flame;
    return attack ? float(attack->weapon_damage) : FistDamage;
}

void InventoryManager::ToggleAim() {
    if (WeaponController) WeaponController->Aim(true, false, false);
}

void InventoryManager::ResetWeaponButtons() {
    UIManager* hud = Hud();
    if (!hud) return;
    for (int slot = 0; slot < kSlotCount; ++slot) ColorSlot(slot, "norm");
}

// The inventory's own facts are filled in any case; the weapon's keep their defaults when there is
// no weapon or attack, and hasWeaponController tells the reader which case it has.
UIHelper::InventoryButtonFacts InventoryManager::ButtonFacts() const {
    UIHelper::InventoryButtonFacts facts;
    facts.inventoryIsOpened = inventoryIsOpened;
    facts.allWeaponsCount = allWeaponsCount;
    facts.HasFistAttack = HasFistAttack;
    facts.weaponsInCurrentSlot = int(slots[size_t(currentSlot)].weaponSlotInGame.size());
    facts.currentWeaponIsFist = FistInHand();
    const Scripts::WeaponController* weapon = WeaponController.Get();
    const WeaponsHelper::Attack* attack = Attack();
    if (!weapon || !attack) return facts;
    facts.hasWeaponController = true;
    facts.activeAimMode = weapon->activeAimMode;
    facts.attackCount = int(weapon->Attacks.size());
    facts.currentAttackType = attack->AttackType;
    facts.autoAttack = attack->autoAttack;
    // This looks at the weapon's first attack rather than the current one, and is reached only
    // once Attack has returned something.
    const auto& first = weapon->Attacks.front();
    facts.firstAttackHasTwoBulletModes =
        first.AttackType == Type::Bullets && first.BulletsSettings[0].Active && first.BulletsSettings[1].Active;
    return facts;
}

}  // namespace Halvorn::Brask::Scripts
