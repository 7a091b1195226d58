// Animation events: ammo, magazines, shells, sounds and the hand that holds the weapon, and their dispatch by name.
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "kit/Helper.h"
#include "kit/controller/Controller.h"
#include "kit/inventory/InventoryManager.h"
#include "kit/weapons/DestroyObject.h"
#include "kit/weapons/WeaponController.h"

namespace Halvorn::Brask::Scripts {
namespace {

/// A dropped magazine lies this long before it is removed.
constexpr float kMagazineLife = 10;
// Movement is in units per second, turning is a share of the remaining angle per second. After a
// cancelled reload movement runs at 0.5 times 20, or 10 units a second, and turning doubles from
// 10 to 20.
constexpr float kEaseSpeed = 0.5f, kTurnSpeed = 10, kCancelledReloadSpeed = 20;

}  // namespace

// Names are compared exactly, spelling included, so a rename here has to be made in the animation
// events too. False tells the caller that the message was not one of these.
bool InventoryManager::OnMessage(const Message& message) {
    const std::string_view name = message.name;
    if (name == "AddBullet")
        AddBullet();
    else if (name == "ChangeMagazineVisibility")
        ChangeMagazineVisibility(message.text);
    else if (name == "DropMagazine")
        DropMagazine();
    else if (name == "SpawnShell")
        SpawnShell();
    else if (name == "PlayAttackSound")
        PlayAttackSound();
    else if (name == "ChangeParent")
        ChangeParent(message.text);
    else if (name == "MeleeColliders")
        MeleeColliders(message.text);
    else if (name == "LaunchGrenade")
        LaunchGrenade();
    else if (name == "TakeNewGreande")
        TakeNewGreande();
    else
        return false;
    return true;
}

// Adds a single round per event for weapons loaded round by round; the reserve in inventoryAmmo is
// not touched here.
void InventoryManager::AddBullet() {
    if (WeaponsHelper::Attack* attack = Attack()) attack->curAmmo += 1;
}

void InventoryManager::ChangeMagazineVisibility(std::string_view value) {
    WeaponsHelper::Attack* attack = Attack();
    if (!attack || !attack->magazine) return;
    if (value == "show")
        attack->magazine->SetActive(true);
    else if (value == "hide")
        attack->magazine->SetActive(false);
    else if (value == "hideAndCreate")
        WeaponController->HideAndCreateNewMagazine();
}

void InventoryManager::DropMagazine() {
    WeaponsHelper::Attack* attack = Attack();
    if (!attack) return;
    for (const Ref<Object>& magazine : attack->TempMagazine) {
        if (!magazine) continue;
        magazine->SetParent(nullptr, true);
        // A magazine may already carry a body, so one is added only when it is missing.
        if (!magazine->Get<Rigidbody>()) magazine->Add<Rigidbody>();
        magazine->Add<DestroyObject>().destroyTime = kMagazineLife;
    }
    // Emptying the list keeps the next event from giving the same magazines a second removal
    // timer.
    attack->TempMagazine.clear();
}

// Finding an attack stands in for a check of WeaponController, which is used directly afterwards.
void InventoryManager::SpawnShell() {
    if (Attack()) WeaponController->EjectShell();
}

// A weapon plays through its own source. If it lacks a clip or source the event stays silent and
// does not fall back to the fist sound.
void InventoryManager::PlayAttackSound() {
    if (WeaponController && !FistInHand()) {
        const WeaponsHelper::Attack* attack = Attack();
        AudioSource* audio = WeaponController->Audio();
        if (!attack || !attack->AttackAudio || !audio) return;
        audio->loop = false;
        audio->PlayOneShot(attack->AttackAudio);
    } else if (fistAttackAudio && audioSource) {
        audioSource->PlayOneShot(fistAttackAudio);
    }
}

// An unknown side finds no hand and leaves the weapon where it is. Only rightAndPlace also eases
// it into its grip.
void InventoryManager::ChangeParent(std::string_view side) {
    if (!currentWeapon || !Controller) return;
    const CharacterHelper::BodyObjects& body = Controller->BodyObjects;
    Object* hand = side == "left"                               ? body.LeftHand.Get()
                   : side == "right" || side == "rightAndPlace" ? body.RightHand.Get()
                                                                : nullptr;
    if (!hand) return;
    currentWeapon->SetParent(hand, true);
    if (side == "rightAndPlace") {
        // An earlier easing is stopped first, so two routines do not move the weapon in the same
        // frame.
        StopRoutine("SetWeaponPosition");
        StartRoutine(SetWeaponPosition(), "SetWeaponPosition");
    }
}

// The grip is read anew on each frame, so the weapon follows if the hand settings change midway.
// The loop also ends when the weapon is dropped, because DropWeapon clears both members tested
// here.
Routine InventoryManager::SetWeaponPosition() {
    while (currentWeapon && WeaponController) {
        const InventoryLinks::HandSettings hands = Hands();
        const bool fast = WeaponController->canceledReload;
        Transform& weapon = currentWeapon->transform;
        const float dt = Time::DeltaTime();
        // Position moves at a steady speed while rotation covers a share of what is left. At 60
        // frames a second that is about 0.008 units and a sixth of the turn per frame.
        weapon.SetLocalPosition(MoveTowards(weapon.LocalPosition(), hands.WeaponPosition,
                                            dt * kEaseSpeed * (fast ? kCancelledReloadSpeed : 1)));
        weapon.SetLocalRotation(Slerp(weapon.LocalRotation(), Euler(hands.WeaponRotation),
                                      dt * (fast ? kCancelledReloadSpeed : kTurnSpeed)));
        if (Helper::ReachedPositionAndRotation(weapon.LocalPosition(), hands.WeaponPosition, weapon.LocalEulerAngles(),
                                               hands.WeaponRotation)) {
            // The reached test allows a small remainder, so the exact grip is written once at the
            // end.
            weapon.SetLocalPosition(hands.WeaponPosition);
            weapon.SetLocalEulerAngles(hands.WeaponRotation);
            break;
        }
        co_await NextFrame{};
    }
}

}  // namespace Halvorn::Brask::Scripts
