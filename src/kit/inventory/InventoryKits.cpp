// Kits, fists and melee: using health and ammo kits, the fist attack with its timer, and the melee volumes.
#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "kit/camera/CameraController.h"
#include "kit/controller/Controller.h"
#include "kit/inventory/InventoryManager.h"
#include "kit/weapons/WeaponController.h"

namespace Halvorn::Brask::Scripts {
namespace {

using CameraType = CharacterHelper::CameraType;
using Type = WeaponsHelper::TypeOfAttack;

constexpr int kBaseLayer = 0, kUpperLayer = 1, kHandsLayer = 2;
/// Below this weight the hand layer leaves the punch to the base layer.
constexpr float kHandsLayerOff = 0.1f;
constexpr float kFromIdleFade = 0.02f, kFromMoveFade = 0.3f;
/// A third-person punch holds its pose for this share of the fist rate.
constexpr float kThirdPersonPoseShare = 0.5f;

void Wrap(int& index, int count) {
    if (index + 1 > count - 1)
        index = 0;
    else
        ++index;
}

/// The attack a kit credits: by its ammo type, or the current attack for a kit that fits any.
WeaponsHelper::Attack* Credited(WeaponController& weapon, const CharacterHelper::Kit& kit) {
    if (kit.ammoType.empty()) return &weapon.A();
    for (auto& attack : weapon.Attacks)
        if (attack.ammoName == kit.ammoType) return &attack;
    return nullptr;
}

void RemoveFirst(std::vector<CharacterHelper::Kit>& kits, const std::string& id) {
    auto found = std::find_if(kits.begin(), kits.end(), [&](const auto& kit) { return kit.PickUpId == id; });
    if (found != kits.end()) kits.erase(found);
}

}  // namespace

void InventoryManager::UseKit(std::string_view type) {
    if (type == "health")
        UseHealthKit();
    else if (type == "ammo")
        UseAmmoKit();
}

void InventoryManager::UseHealthKit() {
    if (currentHealthKit < 0 || size_t(currentHealthKit) >= HealthKits.size() || !Controller) return;
    // Health kits may raise health above its starting mark.
    Controller->health += float(HealthKits[size_t(currentHealthKit)].AddedValue);
    HealthKits.erase(HealthKits.begin() + currentHealthKit);
    Wrap(currentHealthKit, int(HealthKits.size()));
    ShowPanel("health");
}

void InventoryManager::UseAmmoKit() {
    Entry* entry = EntryInHand();
    if (!entry || currentAmmoKit < 0 || size_t(currentAmmoKit) >= entry->WeaponAmmoKits.size()) return;
    const Kit kit = entry->WeaponAmmoKits[size_t(currentAmmoKit)];
    auto* weapon = entry->weapon ? entry->weapon->Get<Scripts::WeaponController>() : nullptr;
    if (WeaponsHelper::Attack* attack = weapon ? Credited(*weapon, kit) : nullptr) {
        if (attack->AttackType == Type::Grenade) {
            // Grenades in hand are the count: thrown ones do not come back with the kit.
            attack->curAmmo += float(kit.AddedValue);
            attack->inventoryAmmo = attack->curAmmo;
        } else {
            attack->inventoryAmmo += float(kit.AddedValue);
        }
    }
    for (auto& slot : slots)
        for (auto& other : slot.weaponSlotInGame) RemoveFirst(other.WeaponAmmoKits, kit.PickUpId);
    // A copy left behind by a dropped weapon is the same kit.
    std::erase_if(ReserveAmmo, [&](const Kit& spare) { return spare.PickUpId == kit.PickUpId; });
    Wrap(currentAmmoKit, int(entry->WeaponAmmoKits.size()));
    ShowPanel("ammo");
    ShowPanel("weapon");
}

void InventoryManager::Punch() {
    const bool local = !Controller->isRemoteCharacter;
    const CameraController* rig = Rig();
    if (local && (!FistInHand() || Controller->isPause || (rig && rig->cameraPause) || _rateOfAttack < RateOfAttack))
        return;
    DisablePunchAttack();
    const bool thirdPerson = Controller->TypeOfCamera == CameraType::ThirdPerson;
    const ClipList& clips = thirdPerson ? fistAttackFullBodyAnimations : fistAttackHandsAnimations;
    if (local) animationIndex = WeaponsHelper::GetRandomIndex(clips, lastAttackAnimationIndex);
    const WeaponsHelper::ClipPtr clip =
        animationIndex >= 0 && size_t(animationIndex) < clips.size() ? clips[size_t(animationIndex)] : nullptr;
    if (thirdPerson &&
        (Controller->isCrouch || LayerInState(kBaseLayer, "Crouch->Idle") || LayerInState(kBaseLayer, "Crouch_Idle")))
        return;
    FistClipToSlot(clip, thirdPerson);
    if (thirdPerson && LayerWeight(kHandsLayer) < kHandsLayerOff) {
        const bool idle = LayerInState(kBaseLayer, "Main Idle") || LayerInState(kBaseLayer, "Crouch_Idle");
        CrossFadeLayer("Melee", idle ? kFromIdleFade : AnimBool("Move") ? kFromMoveFade : 0, kBaseLayer);
    }
    if (local) {
        if (!WeaponsHelper::HasAnimationCollidersEvent(clip)) MeleeColliders("on");
        _rateOfAttack = 0;
        activateMeleeTimer = true;
    }
    SetAnimBool("Attack", true);
    CrossFadeLayer("Attack", 0, kUpperLayer);
}

void InventoryManager::MeleeAttackTimeout() {
    _rateOfAttack += Time::DeltaTime();
    if (!activateMeleeTimer) return;
    // The pose ends with the hands clip, or at half the rate in third person; a missing clip skips only this step.
    const bool thirdPerson = Controller->TypeOfCamera == CameraType::ThirdPerson;
    const bool hasClip = animationIndex >= 0 && size_t(animationIndex) < fistAttackHandsAnimations.size() &&
                         fistAttackHandsAnimations[size_t(animationIndex)];
    if (hasClip || thirdPerson) {
        const float pose = thirdPerson ? RateOfAttack * kThirdPersonPoseShare
                                       : WeaponsHelper::ClipLength(fistAttackHandsAnimations[size_t(animationIndex)]);
        if (_rateOfAttack > pose) DisablePunchAttack();
    }
    if (_rateOfAttack > RateOfAttack) {
        MeleeColliders("off");
        activateMeleeTimer = false;
    }
}

void InventoryManager::MeleeColliders(std::string_view status) {
    const bool on = status == "on";
    const WeaponsHelper::Attack* attack = Attack();
    if (attack && attack->AttackType == Type::Melee) {
        if (attack->AttackCollider) attack->AttackCollider->SetEnabled(on);
        return;
    }
    SetMeleeVolumes(on);
}

void InventoryManager::SetMeleeVolumes(bool on) {
    for (BoxCollider* hand : {LeftHandCollider.Get(), RightHandCollider.Get()})
        if (hand) hand->SetEnabled(on);
}

void InventoryManager::DisablePunchAttack() {
    SetAnimBool("Attack", false);
    SetAnimBool("Pause", false);
}

}  // namespace Halvorn::Brask::Scripts
