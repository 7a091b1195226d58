// Drop and pick-up: the weapon in hand laid down as a pick-up, a taken weapon placed in its slot, the view ray and
// the touch that take items, and the camera aim with empty hands.
#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "kit/Helper.h"
#include "kit/camera/CameraController.h"
#include "kit/controller/Controller.h"
#include "kit/input/InputHelper.h"
#include "kit/input/ProjectSettings.h"
#include "kit/inventory/InventoryManager.h"
#include "kit/inventory/PickUpLink.h"
#include "kit/weapons/WeaponController.h"

namespace Halvorn::Brask::Scripts {
namespace {

using CameraType = CharacterHelper::CameraType;
using Method = InventoryLinks::PickUpMethod;
using Type = WeaponsHelper::TypeOfAttack;

constexpr float kDropCoolDown = 1;
constexpr float kDropDirectionLength = 5;
// This only limits how far the view ray looks; whether an item is near enough is decided
// afterwards by the item's own distance.
constexpr float kPickUpRayLength = 100;
/// Top-down played as third person looks down from a point this far ahead of the head.
constexpr float kLookDownAhead = 2, kLookDownLength = 3;
/// How far below the hand a dropped weapon finds the ground, and how high over it it rests on its side.
constexpr float kGroundReach = 3, kRestLift = 0.05f, kOnItsSide = 90;

/// A dropped weapon has no body to fall with: it is laid on its side on the ground under the hand, facing the way
/// it pointed, rather than left hanging in the air. With no ground within reach it stays where it was.
void LayOnGround(Object& weapon) {
    Transform& place = weapon.transform;
    RaycastHit ground;
    if (!Physics::Raycast(place.Position(), Vec3{0, -1, 0}, ground, kGroundReach, uint32_t(Helper::LayerMask())))
        return;
    const Vec3 forward = place.Forward();
    // Only the direction on the ground plane counts, so a weapon that pointed up or down still
    // lies flat. Forward (0,0,1) gives a heading of 0 degrees and (1,0,0) gives 90.
    const float heading = std::atan2(forward.x, forward.z) * kRadToDeg;
    place.SetPosition(ground.point + Vec3{0, kRestLift, 0});
    place.SetRotation(Euler(0, heading, kOnItsSide));
}

}  // namespace

// A remote character's drop needs just a weapon and a controller; the pause, cool-down and attack
// checks apply to the local player alone.
bool InventoryManager::DropAllowed(bool getNewWeapon) const {
    if (!WeaponController || !Controller) return false;
    if (Controller->isRemoteCharacter) return true;
    const CameraController* rig = Rig();
    if (Controller->isPause || (rig && rig->cameraPause) || Controller->AdjustmentScene) return false;
    const Entry* entry = EntryInHand();
    const WeaponsHelper::Attack* attack = Attack();
    if (!canDropWeapon || !hasAnyWeapon || !entry || entry->fistAttack || !hasWeaponTaken) return false;
    // A drop that goes on to the next weapon is refused during aiming or reloading; a plain drop
    // to empty hands is not.
    if (getNewWeapon && (WeaponController->isAimEnabled || WeaponController->isReloadEnabled)) return false;
    return attack && attack->AttackType != Type::Grenade;
}

// Turns the weapon object itself into a pick-up, removes its entry from the slot and chooses what
// the hands hold next. The object is not destroyed, which is why the local references stay usable
// after the members are cleared.
void InventoryManager::DropWeapon(bool getNewWeapon) {
    if (!DropAllowed(getNewWeapon)) return;
    Scripts::WeaponController& weapon = *WeaponController;
    if (weapon.DropWeaponAudio && audioSource) audioSource->PlayOneShot(weapon.DropWeaponAudio);
    // Cleared before the rest, so TakeAfterDrop and what it calls no longer see the dropped weapon
    // as the one in hand.
    WeaponController = nullptr;
    currentWeapon = nullptr;
    auto& slot = slots[size_t(currentSlot)];
    const int index = slot.currentWeaponInSlot;
    // A copy, not a reference: the entry is erased below. The index must come from the slot before
    // TakeAfterDrop changes it.
    const Entry dropped = slot.weaponSlotInGame[size_t(index)];
    weapon.SetEnabled(false);
    Object& object = weapon.Owner();
    // A remote drop passes on the id held in DropIdMultiplayer, a local one starts with an empty
    // id; whichever id is set after the call is stored for multiplayer.
    std::string id = Controller->isRemoteCharacter ? DropIdMultiplayer : std::string{};
    InventoryLinks::MakeDroppedPickUp(object, currentSlot + 1, weapon.blipImage, id);
    if (!id.empty()) DropIdMultiplayer = id;
    if (!Controller->isRemoteCharacter) {
        const bool firstPerson = Controller->TypeOfCamera == CameraType::FirstPerson;
        const Object* facing = firstPerson ? Controller->thisCamera.Get() : Controller->DirectionObject.Get();
        if (facing) DropDirection = facing->transform.Forward() * kDropDirectionLength;
    }
    if (auto* box = object.Get<BoxCollider>()) box->SetTrigger(true);
    // Released from the hand before it is laid down, or the hand would go on carrying it.
    object.SetParent(nullptr, true);
    LayOnGround(object);
    --allWeaponsCount;
    for (const Kit& kit : dropped.WeaponAmmoKits) {
        // Copies of one ammo pick-up count as one kit; the reserve keeps a single one.
        const bool kept = std::any_of(ReserveAmmo.begin(), ReserveAmmo.end(),
                                      [&](const Kit& spare) { return spare.PickUpId == kit.PickUpId; });
        if (!kept) ReserveAmmo.push_back(kit);
    }
    // The entry has to go before TakeAfterDrop searches the slot, or the dropped weapon could be
    // found again. With three entries and index 1 dropped, the former third entry now sits at
    // index 1.
    slot.weaponSlotInGame.erase(slot.weaponSlotInGame.begin() + index);
    TakeAfterDrop(getNewWeapon);
    if (!Controller->isRemoteCharacter) {
        // Further local drops are blocked until DropTimeOut has run its course.
        canDropWeapon = false;
        StopRoutine("DropTimeOut");
        StartRoutine(DropTimeOut(&object), "DropTimeOut");
    }
}

// Looks for a replacement in the same slot first and hands over to FindWeapon when the slot is
// empty or has no match. A fist entry leads to hands-only mode, as there is no weapon to activate.
void InventoryManager::TakeAfterDrop(bool getNewWeapon) {
    if (!getNewWeapon) {
        ActivateHandsOnlyMode();
        return;
    }
    auto& slot = slots[size_t(currentSlot)];
    const int found = CharacterHelper::FindWeapon(slots, currentSlot, slot.currentWeaponInSlot, true);
    if (slot.weaponSlotInGame.empty() || found == -1) {
        FindWeapon(true);
        return;
    }
    slot.currentWeaponInSlot = found;
    if (slot.weaponSlotInGame[size_t(found)].fistAttack)
        ActivateHandsOnlyMode();
    else
        ActivateWeapon(currentSlot, false);
}

// The item becomes takeable only after the cool-down, so the player standing over it does not take
// it straight back. The reference is tested because the object may be gone after the wait.
Routine InventoryManager::DropTimeOut(Ref<Object> dropped) {
    co_await WaitForSeconds{kDropCoolDown};
    if (dropped) InventoryLinks::EnablePickUp(*dropped);
    canDropWeapon = true;
}

// Casts the view ray and sets the tooltip flag from what it hits; ShowPickUpTooltip turns the flag
// into text. Real top-down has no view ray, so items there come through OnTriggerEnter.
void InventoryManager::CheckPickUp() {
    const CameraController* rig = Rig();
    if (Controller->isPause || (rig && rig->cameraPause) || Controller->TypeOfCamera == CameraType::TopDown) return;
    // No pick-up by ray while the weapon is reloading, not yet taken out, or aimed in first
    // person.
    if (WeaponController && ((Controller->TypeOfCamera == CameraType::FirstPerson && WeaponController->isAimEnabled) ||
                             WeaponController->isReloadEnabled || !hasWeaponTaken)) {
        enablePickUpTooltip = false;
        return;
    }
    const Object* head = Controller->BodyObjects.Head.Get();
    const Object* camera = Controller->thisCamera.Get();
    Vec3 origin, direction;
    if (Controller->emulateTDModeLikeTP) {
        if (!head) return;
        origin = head->transform.Position() + GetTransform().Forward() * kLookDownAhead;
        direction = Vec3{0, -1, 0} * kLookDownLength;
    } else {
        if (!camera) return;
        origin = camera->transform.Position();
        direction = camera->transform.Forward();
    }
    RaycastHit hit;
    if (!Physics::Raycast(origin, direction, hit, kPickUpRayLength, uint32_t(Helper::LayerMask()))) return;
    Object& item = hit.collider->Owner();
    const InventoryLinks::PickUpFacts facts = InventoryLinks::FactsOf(item);
    if (!facts.present) {
        enablePickUpTooltip = false;
        return;
    }
    if (!facts.live || facts.method == Method::Collider) return;
    const bool headDistance = Controller->TypeOfCamera == CameraType::ThirdPerson && !Controller->emulateTDModeLikeTP;
    // In third person the camera stands back from the character, so reach is measured from the
    // head. An item 2 from the head but 5 from the camera passes a limit of 3.
    const float distance = headDistance && head ? Length(hit.point - head->transform.Position()) : hit.distance;
    if (distance > float(facts.distance)) {
        enablePickUpTooltip = false;
        return;
    }
    enablePickUpTooltip = true;
    if (pickUpUiButton || PickUpPressed()) {
        InventoryLinks::PickUp(item, Owner());
        currentPickUpId = facts.pickUpId;
        // The on-screen press is used up here, so one tap takes one item.
        pickUpUiButton = false;
    }
}

void InventoryManager::OnTriggerEnter(Collider& other) {
    Object& item = other.Owner();
    const InventoryLinks::PickUpFacts facts = InventoryLinks::FactsOf(item);
    // Touch serves any method but Raycast, and the view ray any but Collider, so a method that is
    // neither works both ways.
    if (!facts.present || !facts.live || facts.method == Method::Raycast) return;
    InventoryLinks::PickUp(item, Owner());
    currentPickUpId = facts.pickUpId;
}

// Camera aim for bare hands: it needs an empty slot or a fist entry, and a weapon in hand aims
// through its own controller instead.
void InventoryManager::Aim() {
    CameraController* rig = Rig();
    if (!rig || !WeaponsHelper::CanAim(false, *Controller)) return;
    const Entry* entry = EntryInHand();
    if (slots[size_t(currentSlot)].weaponSlotInGame.empty() || (entry && entry->fistAttack)) rig->Aim();
}

}  // namespace Halvorn::Brask::Scripts
