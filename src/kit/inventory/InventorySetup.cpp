// Set-up: the first start and a revive, filling the slots from the template, and the checked access to entries.
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/scene/Scene.h"
#include "kit/Helper.h"
#include "kit/camera/CameraController.h"
#include "kit/controller/Controller.h"
#include "kit/hud/UIManager.h"
#include "kit/inventory/InventoryManager.h"
#include "kit/inventory/PickUpLink.h"
#include "kit/weapons/WeaponController.h"

namespace Halvorn::Brask::Scripts {
namespace {

/// The search of a fresh start begins one slot past this one, at slot 0.
constexpr int kLastSlot = 7;

}  // namespace

// With `resetWeapons` the slots are filled from the template and a first entry is searched for.
// Without it the slots keep their contents and the entry in hand is taken again, as on a revive.
// The rest of the set-up runs either way, so each step there has to tolerate being repeated.
void InventoryManager::InitializeParameters(bool resetWeapons) {
    if (!Controller) Controller = Get<Scripts::Controller>();
    if (!Controller || Controller->AdjustmentScene) return;
    currentIKWeight = 0;
    hasWeaponTaken = false;
    if (resetWeapons) {
        // Fewer than two entries in slot 7 send the search on to Wrap(7 + 1) = 0. The slots must
        // be filled before `FindWeapon` runs, because it looks only at `weaponSlotInGame`; if it
        // finds nothing usable it ends in bare hands.
        currentSlot = kLastSlot;
        slots[0].currentWeaponInSlot = 0;
        InstantiateWeaponsAtStart();
        FindWeapon(true);
    } else if (const Entry* entry = EntryInHand()) {
        if (entry->fistAttack)
            ActivateHandsOnlyMode();
        else
            ActivateWeapon(currentSlot, false);
    } else {
        Log::Warning("RebornWithoutGunInventoryError");
    }
    UIManager* hud = Hud();
    if (hud && hud->CharacterUI.WeaponAmmo) hud->CharacterUI.WeaponAmmo->Owner().SetActive(true);
    if (!lineRenderer) lineRenderer = &Helper::SetLineRenderer(Owner(), trailMaterial);
    audioSource = Get<AudioSource>();
    if (!audioSource) audioSource = &Owner().Add<AudioSource>();
    for (BoxCollider* hand : {LeftHandCollider.Get(), RightHandCollider.Get()})
        if (hand) CharacterHelper::SetMeleeCollider(hand, *Controller, FistDamage, "fist");
    // The flag lets the inventory UI be set up once per instance; a later revive skips it.
    if (!fistInstance) {
        CharacterHelper::SetInventoryUI(*Controller, *this);
        fistInstance = true;
    }
    DeactivateInventory();
}

// Entries are appended in slot order and, within a slot, in template order; existing entries are
// not cleared. `hasAnyWeapon` starts false and turns true only when a real weapon is added, so a
// template of fists alone leaves it false.
void InventoryManager::InstantiateWeaponsAtStart() {
    hasAnyWeapon = false;
    if (Controller->AdjustmentScene) return;
    for (int slot = 0; slot < kSlotCount; ++slot)
        for (const auto& configured : slots[size_t(slot)].weaponSlotInInspector) AddStartEntry(slot, configured);
}

// A configured weapon wins over the fist flag. A weapon object without a `WeaponController` is
// dropped before any copy is made, and an element with neither adds nothing. Fists count towards
// `allWeaponsCount` just as weapons do.
void InventoryManager::AddStartEntry(int slot, const WeaponsHelper::WeaponSlotInInventory& configured) {
    if (configured.weapon) {
        if (!configured.weapon->Get<Scripts::WeaponController>()) return;
        WeaponsHelper::InstantiateWeapon(*configured.weapon, slot, *this, *Controller);
    } else if (configured.fistAttack) {
        slots[size_t(slot)].weaponSlotInGame.push_back(Entry{.fistAttack = true});
        ++allWeaponsCount;
    }
}

// `std::as_const` picks the const overload, so this does not call itself. Casting the const away
// is valid because `this` is not const here.
InventoryManager::Entry* InventoryManager::SelectedEntry(int slot) {
    return const_cast<Entry*>(std::as_const(*this).SelectedEntry(slot));
}

// Null covers a slot outside 0 to 7, an empty slot and an index past its end: with two entries,
// index 1 gives the second and index 2 gives null. The pointer goes into the slot's vector, so
// don't keep it across a `push_back` to that slot.
const InventoryManager::Entry* InventoryManager::SelectedEntry(int slot) const {
    if (slot < 0 || slot >= kSlotCount) return nullptr;
    const auto& entries = slots[size_t(slot)].weaponSlotInGame;
    const int index = slots[size_t(slot)].currentWeaponInSlot;
    return index >= 0 && size_t(index) < entries.size() ? &entries[size_t(index)] : nullptr;
}

bool InventoryManager::FistInHand() const {
    const Entry* entry = EntryInHand();
    return entry && entry->fistAttack;
}

// Null means no weapon in hand or a `currentAttack` outside `Attacks`; with three attacks, -1 and
// 3 both give null. The range is tested before `A()` is called.
WeaponsHelper::Attack* InventoryManager::Attack() const {
    Scripts::WeaponController* weapon = WeaponController.Get();
    if (!weapon || weapon->currentAttack < 0 || size_t(weapon->currentAttack) >= weapon->Attacks.size()) return nullptr;
    return &weapon->A();
}

// Null when there is no controller or when its reference is empty or of another type, so callers
// test the result before use.
UIManager* InventoryManager::Hud() const {
    return Controller ? dynamic_cast<UIManager*>(Controller->UIManager.Get()) : nullptr;
}

CameraController* InventoryManager::Rig() const {
    return Controller ? dynamic_cast<CameraController*>(Controller->CameraController.Get()) : nullptr;
}

}  // namespace Halvorn::Brask::Scripts

namespace Halvorn::Brask::Scripts::CharacterHelper {

void SetMeleeCollider(BoxCollider* collider, const Controller&, float, std::string_view) {
    if (collider) collider->SetEnabled(false);
}

}  // namespace Halvorn::Brask::Scripts::CharacterHelper

namespace Halvorn::Brask::Scripts::WeaponsHelper {

// `slot` must already lie in 0 to 7, as it indexes the array unchecked. Adding a weapon also puts
// the slot's selection back to its first entry.
void InstantiateWeapon(const Object& weapon, int slot, InventoryManager& inventory, Controller& controller) {
    Object& copy = controller.Owner().OwnerScene().Instantiate(weapon, nullptr);
    copy.name = weapon.name;
    InventoryLinks::RemovePickUp(copy);
    auto& entries = inventory.slots[size_t(slot)];
    entries.currentWeaponInSlot = 0;
    entries.weaponSlotInGame.push_back(CharacterHelper::Weapon{.weapon = &copy});
    ++inventory.allWeaponsCount;
    inventory.hasAnyWeapon = true;
    SetWeaponController(copy, weapon, &inventory, controller);
    // Carried weapons wait hidden until one is taken into the hands.
    copy.SetActive(false);
}

}  // namespace Halvorn::Brask::Scripts::WeaponsHelper
