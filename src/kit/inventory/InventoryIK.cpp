// The IK pass: the hand IK weight once a frame, the hand-layer blends, the hands and the head on the weapon.
#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "kit/controller/Controller.h"
#include "kit/inventory/InventoryManager.h"
#include "kit/weapons/WeaponController.h"

namespace Halvorn::Brask::Scripts {
namespace {

using CameraType = CharacterHelper::CameraType;
using Type = WeaponsHelper::TypeOfAttack;

constexpr int kHandsLayer = 2, kComplementLayer = 3;
// At the normal rate of 1 per second a climb from 0 takes about two seconds in third person and
// one in the other views. The third-person target is only a longer run-up: on arrival the weight
// is put back to 1.
constexpr float kThirdPersonTarget = 2, kOtherTarget = 1;
/// In third person the weight climbs past this before the hands count as on the weapon.
constexpr float kThirdPersonReached = 1.9f;
constexpr float kCancelledReloadRate = 5;
constexpr float kLayerEaseRate = 3, kLayerOff = 0.05f, kAimSet = 0.9f;
constexpr float kHeadAimRate = 0.7f, kHeadBackRate = 5;
constexpr float kLookAhead = 3;
constexpr std::string_view kCrouchRaiseStates[] = {"Crouch_Idle", "Crouch_Aim_Idle", "Crouch_Walk_Forward"};

// Covers a share of the remaining distance. With rate 3 and a step of 0.1 s, a weight of 1 easing
// to 0 becomes 0.7, then 0.49. The clamp makes a long frame land on the target instead of passing
// it; short frames only come closer, so callers that need the exact end must set it.
float Toward(float from, float to, float rate, float dt) {
    return from + (to - from) * std::clamp(rate * dt, 0.f, 1.f);
}

}  // namespace

// Runs once for each layer that asks for IK. Weights and blends advance on the first call of a
// frame, while the hands are placed on whichever call matches the controller's layer.
void InventoryManager::OnAnimatorIK(int layer) {
    if (inMultiplayerLobby || !Controller) return;
    Animator* anim = Controller->GetAnimator();
    if (!anim) return;
    Scripts::WeaponController* weapon = WeaponController.Get();
    // The weight and the finger bends move once a frame, however many layers ask for IK.
    const bool firstPass = ikFrame != Time::FrameCount();
    ikFrame = Time::FrameCount();
    if (!weapon || !hasAnyWeapon) {
        InventoryLinks::FingersRotate(nullptr, *anim, "Null");
        return;
    }
    if (firstPass)
        InventoryLinks::FingersRotate(weapon->isReloadEnabled ? nullptr : weapon, *anim,
                                      weapon->isReloadEnabled ? "Null" : "Weapon");
    // The placement tools take over the whole pass: the return comes before the weight and the
    // layer blends, which keep their last values while the tools are active.
    if (weapon->ActiveDebug) {
        PlacementToolsIK();
        return;
    }
    if (firstPass) {
        // The weight must move first, because SetLayerWeights copies it to the hand layer; in the
        // other order the layer would trail by a frame. A remote character advances its weight but
        // leaves its layers alone here.
        AdvanceHandWeight();
        if (!Controller->isRemoteCharacter) SetLayerWeights();
    }
    PlaceHandsAndHead(layer);
}

// Moves the weight down while something takes the hands off the weapon, otherwise up to the
// target. It uses WeaponController unchecked, so the caller must have made sure of a weapon.
void InventoryManager::AdvanceHandWeight() {
    Scripts::WeaponController& weapon = *WeaponController;
    const WeaponsHelper::Attack* attack = Attack();
    const InventoryLinks::HandSettings hands = Hands();
    const bool thirdPerson = Controller->TypeOfCamera == CameraType::ThirdPerson;
    const bool crouch = Controller->isCrouch;
    const bool aims =
        weapon.isAimEnabled || (Controller->isAlwaysTpAimEnabled && attack && attack->AttackType != Type::Melee);
    bool lower = (FistInHand() && !inventoryIsOpened) || weapon.isReloadEnabled || AnimBool("Pause");
    // Aiming overrides the two settings that switch IK off, but not a reload, bare fists or the
    // pause. The standing setting counts in every view, the crouch setting only in third person.
    if (!lower && !aims)
        lower = (!crouch && hands.disableIkInNormalState) || (thirdPerson && crouch && hands.disableIkInCrouchState);
    const float dt = Time::DeltaTime();
    if (lower) {
        if (currentIKWeight > 0) currentIKWeight -= dt;
        if (currentIKWeight <= 0) {
            currentIKWeight = 0;
            // At zero the flag takes the setting of the current stance. Where it becomes false,
            // the next climb in third person has to go the long way to 2 again.
            SetAnimBool("HasWeaponTaken", crouch ? hands.disableIkInCrouchState : hands.disableIkInNormalState);
        }
        return;
    }
    // Once the flag is set, 1 is the target in third person as well, so a weight that has arrived
    // stays there instead of climbing again.
    const float target = AnimBool("HasWeaponTaken") ? kOtherTarget : thirdPerson ? kThirdPersonTarget : kOtherTarget;
    if (currentIKWeight < target) {
        bool rises = true;
        // In third-person crouch the weight waits at its present value until the base layer has
        // reached one of the listed states.
        if (thirdPerson && crouch) {
            rises = false;
            for (std::string_view state : kCrouchRaiseStates) rises = rises || LayerInState(0, state);
        }
        if (rises) currentIKWeight += dt * (weapon.canceledReload ? kCancelledReloadRate : 1);
        return;
    }
    // The test against 1.9 keeps a third-person weight that merely rests at 1 from setting the
    // flag; a climb that ran to 2 passes it.
    if (!thirdPerson || currentIKWeight > kThirdPersonReached) SetAnimBool("HasWeaponTaken", true);
    weapon.canceledReload = false;
    firstLayerSet = true;
    currentIKWeight = 1;
}

void InventoryManager::SetLayerWeights() {
    Scripts::WeaponController& weapon = *WeaponController;
    const WeaponsHelper::Attack* attack = Attack();
    const InventoryLinks::HandSettings hands = Hands();
    const CameraType camera = Controller->TypeOfCamera;
    const bool melee = attack && attack->AttackType == Type::Melee;
    const bool aimsAlways = Controller->isAlwaysTpAimEnabled && !melee;
    // Either setting is enough for the hand layer to follow the IK weight. The two flags hold this
    // back until the first climb has finished and while EaseHandLayerWithoutIK is still moving the
    // layer.
    if (camera == CameraType::ThirdPerson && !weapon.isReloadEnabled &&
        (hands.disableIkInNormalState || hands.disableIkInCrouchState) && setWeaponLayer && firstLayerSet) {
        SetLayerWeight(kHandsLayer, currentIKWeight);
        if (currentIKWeight <= 0 && !weapon.isAimEnabled && !weapon.setHandsPositionsAim &&
            (!Controller->isAlwaysTpAimEnabled || melee))
            weapon.setHandsPositionsAim = true;
    } else if (camera == CameraType::TopDown) {
        SetLayerWeight(kHandsLayer, 1);
    }
    const bool ikOff = camera == CameraType::ThirdPerson &&
                       (Controller->isCrouch ? hands.disableIkInCrouchState : hands.disableIkInNormalState);
    if (ikOff) EaseHandLayerWithoutIK(weapon.isAimEnabled || aimsAlways);
    // Comes last because it reads the hand layer's weight, which the steps above may have changed.
    MatchArmsLayer();
}

void InventoryManager::MatchArmsLayer() {
    const bool bare = Controller->TypeOfCamera == CameraType::FirstPerson || FistInHand();
    // A hand layer at 0.3 leaves 0.7 for the arms; the absolute value keeps the result from going
    // negative if the hand layer stands above 1.
    SetLayerWeight(kComplementLayer, bare ? 0 : std::abs(LayerWeight(kHandsLayer) - 1));
}

// While `setWeaponLayer` is false this method eases the hand layer; setting it to true hands the
// layer back to SetLayerWeights, which then copies the IK weight to it.
void InventoryManager::EaseHandLayerWithoutIK(bool aims) {
    const float dt = Time::DeltaTime();
    if (WeaponController->isReloadEnabled || !hasWeaponTaken) {
        // The hand layer carries the reload and the take while the hands are not held by IK.
        setWeaponLayer = false;
        SetLayerWeight(kHandsLayer, Toward(LayerWeight(kHandsLayer), 1, kLayerEaseRate, dt));
    } else if (!setWeaponLayer && aims) {
        // The hand-over waits until the IK weight is above 0.9, close to the 1 the layer was eased
        // towards, so the layer does not drop when it starts to follow the weight.
        if (currentIKWeight > kAimSet) setWeaponLayer = true;
    } else if (!setWeaponLayer) {
        SetLayerWeight(kHandsLayer, Toward(LayerWeight(kHandsLayer), 0, kLayerEaseRate, dt));
        // The easing only creeps towards 0, so below 0.05 the layer is set to 0 outright and the
        // hand-over can happen.
        if (LayerWeight(kHandsLayer) < kLayerOff) {
            SetLayerWeight(kHandsLayer, 0);
            setWeaponLayer = true;
        }
    }
}

void InventoryManager::PlaceHandsAndHead(int layer) {
    Scripts::WeaponController& weapon = *WeaponController;
    // Of all the layer calls in a frame, only the one for the controller's current layer gets
    // through, so that hands and head are not placed again for the others.
    if (layer != Controller->currentAnimatorLayer || !weapon.CanUseIK || !hasWeaponTaken ||
        !InventoryLinks::HandsIKReady(weapon))
        return;
    InventoryLinks::HandsIK(*Controller, weapon, *this, currentIKWeight);
    Animator& anim = *Controller->GetAnimator();
    const WeaponsHelper::Attack* attack = Attack();
    const bool gun = attack && attack->AttackType != Type::Grenade && attack->AttackType != Type::Melee;
    const float dt = Time::DeltaTime();
    const float before = currentHeadIKWeight;
    if ((weapon.isAimEnabled || Controller->isAlwaysTpAimEnabled) && gun) {
        // Aiming in first person leaves the head weight as it is, neither raised nor eased back.
        if (Controller->TypeOfCamera != CameraType::FirstPerson)
            currentHeadIKWeight = Toward(currentHeadIKWeight, 1, kHeadAimRate, dt);
    } else {
        currentHeadIKWeight = Toward(currentHeadIKWeight, 0, kHeadBackRate, dt);
    }
    if (currentHeadIKWeight != before) anim.SetLookAtWeight(currentHeadIKWeight);
    const Object* direction = Controller->DirectionObject.Get();
    // The head looks 3 units ahead of the weapon's position, along the direction object or,
    // without one, along the character's own forward.
    const Vec3 ahead = direction ? direction->transform.Forward() : Controller->GetTransform().Forward();
    anim.SetLookAtPosition(weapon.GetTransform().Position() + ahead * kLookAhead);
}

}  // namespace Halvorn::Brask::Scripts
