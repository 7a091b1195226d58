// The glide of the live hand targets between the normal, crouch, aim and wall poses, one frame at a time.
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "kit/Helper.h"
#include "kit/controller/Controller.h"
#include "kit/weapons/WeaponController.h"
#include "kit/weapons/ik/IKHelper.h"

namespace Halvorn::Brask::Scripts::IKHelper {
namespace {

using CameraType = CharacterHelper::CameraType;
using WeaponsHelper::HandsPose;
using Pose = std::optional<HandsPose>;

constexpr float kParallel = 0.999999f;
constexpr float kRadiansToDegrees = 57.29578f;
/// The whole turn counts as at least the turn still to go, and at least a degree: a transition that starts with no
/// turn would otherwise glide at speed 0 and never arrive, which holds aiming and weapon changes for good.
constexpr float kMinTurn = 1;
constexpr float kHalf = 0.5f;
constexpr float kMinGlideSpeed = 0.05f;
constexpr float kAimTurnFactor = 6, kTurnFactor = 4, kLeftTurnRate = 10;
constexpr float kReachError = 0.01f;
constexpr float kInstantSeconds = 1;
constexpr float kWallSpeed = 1.6f, kWallWeightDivisor = 10;
constexpr float kCrouchSpeed = 1.2f, kCrouchWeightFactor = 0.02f;

/// The IK of the stance the character is in is switched off in the active slot.
bool StanceIKOff(const WeaponController& w) {
    const auto& slot = w.Slot();
    return w.Controller->isCrouch ? slot.disableIkInCrouchState : slot.disableIkInNormalState;
}

// The helpers below dereference the controller and both hand targets, so each public step asks
// this first.
bool HasTargets(const WeaponController& w) {
    return w.Controller && w.IkObjects.RightObject && w.IkObjects.LeftObject;
}

// The full turn of the right hand from the rotation stored by ConvertIKPosition. The left hand has
// no part in it.
float DesiredAngle(const WeaponController& w, const HandsPose& pose) {
    return RotationAngle(w.handRotationWhenTransitionStarts, Euler(pose.rightRotation));
}

void Move(WeaponController& w, const HandsPose& pose, bool& done, bool leftHand, bool& instant, float speed,
          std::string_view type, float& timer) {
    MovingIKObject(w.IkObjects.RightObject->transform, w.IkObjects.LeftObject->transform, pose, done, leftHand, instant,
                   speed, type, timer, DesiredAngle(w, pose));
}

// Having no target means nothing moves and setHandsPositionsAim stays false, so the glide remains
// open. Where there is one, firstTake is cleared so that the sway captures its resting pose anew.
Pose AimTarget(WeaponController& w) {
    const Controller& c = *w.Controller;
    const bool firstPerson = c.TypeOfCamera == CameraType::FirstPerson;
    if (w.isAimEnabled) {
        w.firstTake = false;
        return w.Slot().Aim();
    }
    if (StanceIKOff(w) && !firstPerson) return std::nullopt;
    w.firstTake = false;
    // First person does not use the crouch pose, so a crouching character returns to the normal
    // one there.
    return c.isCrouch && !firstPerson ? w.Slot().Crouch() : w.Slot().Norm();
}

Pose WallTarget(const WeaponController& w) {
    const Controller& c = *w.Controller;
    // An obstacle outranks aiming here. Once it is gone the hands return to whichever pose the
    // aim, camera and stance call for; a top-down camera without aiming gets no target.
    if (w.DetectObject) return w.Slot().Wall();
    if (w.isAimEnabled || c.isAlwaysTpAimEnabled) return w.Slot().Aim();
    if (c.TypeOfCamera == CameraType::FirstPerson) return w.Slot().Norm();
    if (c.TypeOfCamera == CameraType::ThirdPerson) return c.isCrouch ? w.Slot().Crouch() : w.Slot().Norm();
    return std::nullopt;
}

Pose CrouchTarget(const WeaponController& w) {
    if (w.ActiveCrouchHands) return w.Slot().Crouch();
    // Asked only when the hands are leaving the crouch pose; a stance without IK has no pose to
    // glide to.
    if (StanceIKOff(w)) return std::nullopt;
    return w.Controller->isAlwaysTpAimEnabled ? w.Slot().Aim() : w.Slot().Norm();
}

}  // namespace

float RotationAngle(const Quat& a, const Quat& b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The cap at 1
    // keeps rounding from pushing acos outside its domain. For a quarter turn the dot product is
    // 0.7071, acos gives 45 degrees, and doubling gives 90.
    const float c = std::min(1.0f, std::abs(Dot(a, b)));
    return c > kParallel ? 0 : 2 * std::acos(c) * kRadiansToDegrees;
}

float GlideSpeed(float desiredRotationAngle, float remainingAngle, float speed) {
    const float whole = std::max({desiredRotationAngle, remainingAngle, kMinTurn});
    // The glide quickens as the turn runs out. With a whole turn of 90 and speed 1 it runs at 0.5
    // at the start, 1.5 with 30 degrees left, and 45 within the last degree, where the divisor
    // stops at 1.
    const float v = whole / std::max(remainingAngle, 1.0f) * kHalf * speed;
    // Speeds derived from weapon weight can fall to zero or below, and this floor keeps such a
    // glide moving.
    return std::max(v, kMinGlideSpeed);
}

void MovingIKObject(Transform& RightObj, Transform& LeftObj, const HandsPose& target, bool& endTransition,
                    bool leftHand, bool& tpsMode, float speed, std::string_view type, float& timer,
                    float desiredRotationAngle) {
    const float dt = Time::DeltaTime();
    const bool aim = type == "aim";
    // Instant mode sets the pose on every frame but reports the end only after a full second of
    // accumulated time. The wall glide does not take this path.
    if (tpsMode && (aim || type == "crouch")) {
        timer += dt;
        RightObj.SetLocalPosition(target.rightPosition);
        RightObj.SetLocalEulerAngles(target.rightRotation);
        if (leftHand) {
            LeftObj.SetLocalPosition(target.leftPosition);
            LeftObj.SetLocalEulerAngles(target.leftRotation);
        }
        if (timer >= kInstantSeconds) {
            endTransition = true;
            // For the crouch this reference is the weapon's own setCrouchHandsFirstly, so the
            // instant mode is used up here. The aim works it out afresh on each call.
            if (!aim) tpsMode = false;
        }
        return;
    }
    const Quat targetRotation = Euler(target.rightRotation);
    // Measured before this frame's turn is applied, and the resulting speed drives both the move
    // and the turn.
    const float v = GlideSpeed(desiredRotationAngle, RotationAngle(RightObj.LocalRotation(), targetRotation), speed);
    Vec3 position = MoveTowards(RightObj.LocalPosition(), target.rightPosition, v * dt);
    const float turnFactor = aim ? kAimTurnFactor : kTurnFactor;
    RightObj.SetLocalRotation(Slerp(RightObj.LocalRotation(), targetRotation, turnFactor * v * dt));
    Vec3 angles = RightObj.LocalEulerAngles();
    // The same turn may read back as other euler angles than the template's; the rotation itself decides then.
    const bool turned = RotationAngle(RightObj.LocalRotation(), targetRotation) == 0;
    // Tests the new position before it is written to the target. Turn and place must both have
    // arrived, so a hand that has merely finished turning keeps gliding.
    const bool placed = Helper::ReachedPositionAndRotation(position, target.rightPosition, kReachError);
    if (Helper::ReachedPositionAndRotationAccurate(position, target.rightPosition, angles, target.rightRotation,
                                                   kReachError, kReachError) ||
        (turned && placed)) {
        endTransition = true;
        // Snapping to the exact pose removes the leftover error, so it cannot build up over many
        // transitions.
        position = target.rightPosition;
        angles = target.rightRotation;
    }
    RightObj.SetLocalPosition(position);
    RightObj.SetLocalEulerAngles(angles);
    // The right hand alone decides when the glide ends. The left follows at the same linear speed,
    // with a turn rate of its own.
    if (!leftHand) return;
    LeftObj.SetLocalPosition(MoveTowards(LeftObj.LocalPosition(), target.leftPosition, v * dt));
    LeftObj.SetLocalRotation(Slerp(LeftObj.LocalRotation(), Euler(target.leftRotation), kLeftTurnRate * dt));
}

// Each glide runs only when the other two are finished, because all three move the same pair of
// targets. With two flags false at once none of them runs, so callers must open one glide at a
// time.
void ManageHandsPositions(WeaponController& w) {
    if (w.setHandsPositionsCrouch && w.setHandsPositionsObjectDetection) SetAimPosition(w);
    if (w.setHandsPositionsCrouch && w.setHandsPositionsAim) SetWallPosition(w);
    if (w.setHandsPositionsObjectDetection && w.setHandsPositionsAim) SetCrouchPosition(w);
}

void SetAimPosition(WeaponController& w) {
    if (!HasTargets(w)) return;
    const Controller& c = *w.Controller;
    // Only third person with the stance's IK off jumps to the pose; other cases glide.
    bool instant = c.TypeOfCamera == CameraType::ThirdPerson && StanceIKOff(w);
    if (!w.setHandsPositionsAim && w.CanUseIK)
        if (const Pose target = AimTarget(w))
            Move(w, *target, w.setHandsPositionsAim, w.numberOfUsedHands == 1, instant, w.aimingSpeed, "aim",
                 w.aimTimer);
    // The closing steps run once for each glide, as aimTimeout is set right after. Starting a new
    // aim glide needs both setHandsPositionsAim and aimTimeout at false.
    if (!w.setHandsPositionsAim || w.aimTimeout) return;
    w.aimTimeout = true;
    w.correctHandsPosition = false;
    w.canUseSmoothWeaponRotation = false;
    w.ActiveCrouchHands = c.isCrouch;
    // The capture of the resting hands waits for this parameter too.
    w.SetAnimBool("CanWalkWithWeapon", true);
    // Reset so that the next instant aim again holds for its full second instead of ending on its
    // first frame.
    w.aimTimer = 0;
    if (w.wasSetSwitchToFP) {
        w.switchToFpCamera = true;
        w.wasSetSwitchToFP = false;
    }
}

void SetWallPosition(WeaponController& w) {
    if (!HasTargets(w)) return;
    // A weight of 6 gives 1.6 - 0.6 = 1. At 16 nothing is left and the floor in GlideSpeed takes
    // over.
    const float speed = kWallSpeed - static_cast<float>(w.weaponWeight) / kWallWeightDivisor;
    if (!w.setHandsPositionsObjectDetection && w.CanUseIK)
        if (const Pose target = WallTarget(w)) {
            // These locals only satisfy the references Move asks for.
            bool instant = false;
            float timer = 0;
            Move(w, *target, w.setHandsPositionsObjectDetection, w.numberOfUsedHands == 1, instant, speed, "wall",
                 timer);
        }
    // Here applyChanges plays the part aimTimeout has for the aim: the steps below run once after
    // the hands arrive.
    if (!w.setHandsPositionsObjectDetection || w.applyChanges) return;
    w.applyChanges = true;
    w.SetAnimBool("CanWalkWithWeapon", true);
    // The hands may have come to rest in another pose, so the sway must capture its start again.
    w.firstTake = false;
    w.canUseSmoothWeaponRotation = false;
    w.ActiveCrouchHands = w.Controller->isCrouch;
}

void SetCrouchPosition(WeaponController& w) {
    if (!HasTargets(w)) return;
    // Weight counts less than for the wall: a weight of 10 gives 1.2 - 0.2 = 1.
    const float speed = kCrouchSpeed - kCrouchWeightFactor * static_cast<float>(w.weaponWeight);
    // Worked out before Move, which may clear setCrouchHandsFirstly. The left hand joins in only
    // when IK is off while standing and on while crouching.
    const bool leftHand =
        w.setCrouchHandsFirstly && w.Slot().disableIkInNormalState && !w.Slot().disableIkInCrouchState;
    // This glide depends on the slot having a crouch pose, not on CanUseIK.
    if (w.setHandsPositionsCrouch || !w.CanUseCrouchIK) return;
    if (const Pose target = CrouchTarget(w))
        Move(w, *target, w.setHandsPositionsCrouch, leftHand, w.setCrouchHandsFirstly, speed, "crouch", w.crouchTimer);
}

}  // namespace Halvorn::Brask::Scripts::IKHelper
