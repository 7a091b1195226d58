// Sprint and crouch: the two postures that exclude each other, and the capsule height of a first-person crouch.
#include <algorithm>
#include <cmath>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "kit/Helper.h"
#include "kit/controller/Controller.h"
#include "kit/weapons/WeaponController.h"

namespace Halvorn::Brask::Scripts {
namespace {

using CameraType = CharacterHelper::CameraType;

constexpr float kHeadRoomStart = 1, kHeadRoomProbe = 100, kStandingRoomFactor = 1.5f;
constexpr float kBodyHeightRate = 5, kBodyHeightSnap = 0.1f;

bool IsPress(std::string_view type) {
    return type == "press";
}

}  // namespace

// With "press", `active` is the wanted state. With another type it is ignored and the call
// toggles, so Sprint(true, "click") during a sprint ends it.
void Controller::Sprint(bool active, std::string_view type) {
    if (isPause || isJump) return;
    const bool start = IsPress(type) ? active : !isSprint;
    if (!start) {
        if (isSprint) DeactivateSprint();
        return;
    }
    // Without head room the crouch stays, and the character sprints crouched.
    if (isCrouch) DeactivateCrouch();
    ActivateSprint();
}

void Controller::ActivateSprint() {
    isSprint = true;
    SetFlag("Sprint", true);
}

void Controller::DeactivateSprint() {
    isSprint = false;
    SetFlag("Sprint", false);
}

void Controller::Crouch(bool active, std::string_view type) {
    if (isPause || isJump || TypeOfCamera == CameraType::TopDown) return;
    if (TypeOfCamera == CameraType::ThirdPerson && inventoryManager && inventoryManager->HasAnyWeapon() &&
        !Flag("HasWeaponTaken"))
        return;
    const bool start = IsPress(type) ? active : !isCrouch;
    if (start)
        ActivateCrouch();
    else
        DeactivateCrouch();
}

void Controller::ActivateCrouch() {
    if (isRemoteCharacter || isAlwaysTpAimEnabled) return;
    // The sprint must end before the crouch begins, as the two exclude each other. This cannot
    // loop back: a "press" with false reaches DeactivateSprint at most, and Crouch has already
    // returned if the character is paused or jumping.
    Sprint(false, "press");
    SetFlag("Crouch", true);
    const bool wasCrouched = isCrouch;
    // A crouch that could not stand up is already lowered; lowering it again would sink the capsule.
    if (TypeOfCamera == CameraType::FirstPerson && !wasCrouched) {
        // The target centre moves by CrouchHeight here and back by the same amount in
        // DeactivateCrouch, so the two must stay paired. The running routine is stopped first, so
        // that two of them don't ease the same capsule in one frame.
        defaultCharacterCenter += CrouchHeight;
        StopRoutine(bodyHeightRoutine);
        bodyHeightRoutine = StartRoutine(ChangeBodyHeight(), "ChangeBodyHeight");
    } else if (TypeOfCamera == CameraType::ThirdPerson && inventoryManager && inventoryManager->HasAnyWeapon() &&
               !wasCrouched) {
        CrouchHands();
    }
    isCrouch = true;
}

void Controller::DeactivateCrouch() {
    // Refusing to stand leaves isCrouch, the animator flag and the capsule as they were. Releasing
    // a held crouch button under a low ceiling therefore keeps the character down until another
    // call finds room.
    if (isRemoteCharacter || !StandingRoom()) return;
    if (isCrouch) {
        if (TypeOfCamera == CameraType::ThirdPerson && inventoryManager && inventoryManager->HasAnyWeapon()) {
            CrouchHands();
        } else if (TypeOfCamera == CameraType::FirstPerson) {
            if (WeaponController* weapon = ActiveWeapon()) weapon->ActiveCrouchHands = false;
            defaultCharacterCenter -= CrouchHeight;
            StopRoutine(bodyHeightRoutine);
            bodyHeightRoutine = StartRoutine(ChangeBodyHeight(), "ChangeBodyHeight");
        }
    }
    SetFlag("Crouch", false);
    isCrouch = false;
}

// Compares the gap between ceiling and ground with one and a half head heights, after taking off
// the 1 unit by which the upward ray is lifted. With the ground at 0 and headHeight 1.8, 2.7 is
// needed: a ceiling at 4 leaves 3 and passes, one at 3.5 leaves 2.5 and does not. No ceiling, no
// hips or no ground counts as room.
bool Controller::StandingRoom() const {
    const uint32_t mask = uint32_t(Helper::LayerMask());
    RaycastHit up, down;
    if (!Physics::Raycast(GetTransform().Position() + Vec3{0, kHeadRoomStart, 0}, {0, 1, 0}, up, kHeadRoomProbe, mask))
        return true;
    Object* hips = BodyObjects.Hips.Get();
    if (!hips || !Physics::Raycast(hips->transform.Position(), {0, -1, 0}, down, kHeadRoomProbe, mask)) return true;
    return up.point.y - kHeadRoomStart - down.point.y >= kStandingRoomFactor * headHeight;
}

Routine Controller::ChangeBodyHeight() {
    while (characterController) {
        CharacterController& capsule = *characterController;
        // The gap is read anew every frame, so the routine follows defaultCharacterCenter if it
        // changes while running.
        const float gap = defaultCharacterCenter - capsule.center.y;
        if (std::abs(gap) < kBodyHeightSnap) {
            capsule.center.y = defaultCharacterCenter;
            co_return;
        }
        // At a frame of 0.02 s a tenth of the gap closes: 0.5 becomes 0.45. The cap of 1 keeps a
        // frame longer than 0.2 s from overshooting, and the snap above ends an easing that would
        // otherwise only creep closer.
        capsule.center.y += gap * std::min(1.0f, kBodyHeightRate * Time::DeltaTime());
        co_await NextFrame{};
    }
}

}  // namespace Halvorn::Brask::Scripts
