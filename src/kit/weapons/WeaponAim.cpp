// Aiming, the wall probe that pulls the weapon back, and the crouching hands.
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "kit/Helper.h"
#include "kit/camera/CameraPlayerHook.h"
#include "kit/controller/Controller.h"
#include "kit/weapons/WeaponController.h"
#include "kit/weapons/WeaponPeers.h"
#include "kit/weapons/ik/WeaponPlacement.h"

namespace Halvorn::Brask::Scripts {
namespace {

using CameraType = CharacterHelper::CameraType;

// ChangeBulletType narrows the scatter by a divisor of its own with the same value. The two must
// stay equal, or leaving the aim would not bring back the mode's scatter.
constexpr float kAimedScatterDivisor = 3;
/// Half extents of the wall probe: hand-held weapons reach further.
constexpr float kHandHeldProbe = 1.0f / 5, kGunProbe = 1.0f / 10;
constexpr int kHandsLayer = 1, kUpperBodyLayer = 2;
/// Run-clip speeds: out of aim, and while aiming; the aim speed out of aim.
constexpr float kRunSpeed = 1, kAimedRunSpeed = 1.5f, kRunAimSpeed = 1;

// The callers ask about both layers because a state may play on just one of them.
bool EitherLayerIn(const WeaponController& weapon, std::string_view state) {
    return weapon.LayerInState(kHandsLayer, state) || weapon.LayerInState(kUpperBodyLayer, state);
}

}  // namespace

namespace WeaponsHelper {
bool CanAim(bool isMultiplayerWeapon, const Scripts::Controller& controller) {
    if (isMultiplayerWeapon) return true;
    if (controller.TypeOfCamera == CameraType::TopDown || controller.isPause) return false;
    // With no camera component, or one of another type, the cast gives null and the view counts as
    // not occluded.
    const auto* camera = dynamic_cast<const WeaponCamera*>(controller.CameraController.Get());
    return !(camera && camera->CameraOcclusion());
}
}  // namespace WeaponsHelper

// Toggles the aim: a call while it is up lowers it, otherwise the call raises it. The checks that
// refuse a toggle come before the scatter and the run clip change, so a refused call leaves those
// as they were.
void WeaponController::Aim(bool instantly, bool /*notSendToMultiplayer*/, bool /*gamepadInput*/) {
    if (!Controller) return;
    WeaponCamera* camera = CameraPeer();
    if (!isMultiplayerWeapon) {
        // A remote weapon skips these checks. For the holder's own weapon `aimTimeout` also drops
        // a second toggle that comes before the first has finished.
        if (Controller->isAlwaysTpAimEnabled || !activeAimMode || (camera && camera->CameraOcclusion()) ||
            isReloadEnabled || AnimBool("Pause") || !aimTimeout)
            return;
        if (isShotgun && EitherLayerIn(*this, "Attack")) return;
    }
    if (isAimEnabled) aimIsActivatedByHoldingButton = false;
    const bool thirdPerson = Controller->TypeOfCamera == CameraType::ThirdPerson;
    // Third-person melee moves only the camera. `isAimEnabled`, the scatter and the hands stay
    // untouched, so the weapon itself never counts as aimed here.
    if (thirdPerson && A().AttackType == TypeOfAttack::Melee) {
        if (WeaponsHelper::CanAim(isMultiplayerWeapon, *Controller) && camera) camera->Aim();
        return;
    }
    if (!CanUseAimIK) {
        Log::Warning(
            "You don't set positions of character's hands for aiming. Open the Adjustment Scene [Tools -> Brask -> "
            "Adjust] to do that.");
        return;
    }
    if (!WeaponsHelper::CanAim(isMultiplayerWeapon, *Controller)) return;
    if (!AnimBool("OnFloor")) aimWhileJumping = true;
    // Kept in a local because `isAimEnabled` flips halfway down, while the later steps still need
    // the direction of the toggle.
    const bool leaving = isAimEnabled;
    if (!isMultiplayerWeapon) {
        if (camera) camera->Aim();
        // A scatter of 0.06 becomes 0.02 on raising the aim and 0.06 again on lowering it, so each
        // division needs its matching multiplication.
        if (leaving)
            currentBulletsScatter *= kAimedScatterDivisor;
        else
            currentBulletsScatter /= kAimedScatterDivisor;
        aimTimeout = false;
    }
    // The game's follow camera framed an enemy held in the aim; out of aim the rig has the view again.
    if (leaving)
        if (auto* player = Owner().OwnerScene().FindAnyOf<CameraPlayerHook>(true)) player->HideVirtualCamera();
    isAimEnabled = !leaving;
    if (!leaving && switchToFpCamera && thirdPerson && !Controller->emulateTDModeLikeTP && !isMultiplayerWeapon &&
        !instantly && camera)
        camera->DeepAim();
    // Out of aim the run clip plays at speed 1. While aiming the walk clip takes its place at 1.5.
    if (leaving)
        WeaponsHelper::ReplaceRunAnimation(*Controller, weaponAnimations.fpRun, kRunSpeed, true, kRunAimSpeed);
    else
        WeaponsHelper::ReplaceRunAnimation(*Controller, weaponAnimations.fpWalk, kAimedRunSpeed,
                                           A().AttackType == TypeOfAttack::Bullets, 0);
    // The aim has already toggled at this point. While the weapon is pulled back, or a crouch or
    // wall transition is unfinished, only the move of the hands is left out.
    if (DetectObject || !setHandsPositionsCrouch || !setHandsPositionsObjectDetection) return;
    if (leaving) aimWasSetBeforeAttack = false;
    // Marks the aim transition as running. DetectObjects and CrouchHands both return while this is
    // false, so two transitions don't pull at the hands together.
    setHandsPositionsAim = false;
    if (thirdPerson) setCrouchHandsFirstly = false;
    // With the left target under the right one, moving the right hand carries the left along.
    if (IkObjects.LeftObject && IkObjects.RightObject) IkObjects.LeftObject->SetParent(IkObjects.RightObject.Get());
    SetAnimBool("CanWalkWithWeapon", false);
    // The idle state must not cut off a weapon that is still being taken out.
    if (!EitherLayerIn(*this, "Take Weapon")) {
        CrossFade("Idle", 0, kHandsLayer);
        CrossFade("Idle", 0, kUpperBodyLayer);
    }
    StartHandsFrom(leaving ? Slot().Aim() : StandingPose());
}

WeaponsHelper::HandsPose WeaponController::StandingPose() const {
    const bool crouchedThirdPerson =
        Controller && Controller->isCrouch && Controller->TypeOfCamera == CameraType::ThirdPerson;
    return crouchedThirdPerson ? Slot().Crouch() : Slot().Norm();
}

void WeaponController::StartHandsFrom(const WeaponsHelper::HandsPose& pose) {
    IKHelper::ConvertIKPosition(pose.leftPosition, pose.rightPosition, *this);
}

// Starts the pull-back when the probe box touches an obstacle and the return once the box is
// clear. `DetectObject` remembers which of the two is due.
void WeaponController::DetectObjects() {
    if (!Controller || !CanUseWallIK || !AnimBool("HasWeaponTaken") || EitherLayerIn(*this, "Take Weapon") ||
        !enableObjectDetectionMode)
        return;
    const bool thirdPerson = Controller->TypeOfCamera == CameraType::ThirdPerson;
    // An unfinished crouch transition holds the probe back only in third person, an unfinished aim
    // transition in every view.
    if (Controller->AdjustmentScene || (thirdPerson && !setHandsPositionsCrouch) || !setHandsPositionsAim) return;
    if (isShotgun && LayerInState(kHandsLayer, "Attack")) return;
    const Object* probe = Controller->ColliderToObjectsDetection.Get();
    if (!probe) return;
    const bool handHeld = A().AttackType == TypeOfAttack::Melee || A().AttackType == TypeOfAttack::Grenade;
    // These are half sizes: 0.2 gives a box 0.4 wide for melee weapons and grenades, 0.1 gives 0.2
    // for the others.
    const Vec3 half = Vec3{1, 1, 1} * (handHeld ? kHandHeldProbe : kGunProbe);
    // The complement makes the probe see every layer except the listed ones.
    const uint32_t mask = ~Layers::Mask({Helper::kCharacterLayer, Helper::kEnemyLayer, Helper::kGrassLayer,
                                         Helper::kHeadLayer, Helper::kNoiseLayer, Helper::kSmokeLayer});
    bool obstacle = false;
    // Colliders whose root carries a Controller are passed over, so the holder's own body does not
    // push the weapon back. One other collider is enough.
    for (Collider* collider : Physics::OverlapBox(probe->transform.Position(), half, probe->transform.Rotation(), mask))
        if (!collider->Owner().Root().Get<Scripts::Controller>()) obstacle = true;
    WeaponCamera* camera = CameraPeer();
    if (DetectObject) {
        if (obstacle) return;
        DetectObject = false;
        setHandsPositionsObjectDetection = false;
        applyChanges = false;
        if (camera) camera->ShowLayerCamera(false);
        SetAnimBool("CanWalkWithWeapon", false);
        if (!EitherLayerIn(*this, "Take Weapon")) {
            CrossFade("Idle", 0, kHandsLayer);
            CrossFade("Idle", 0, kUpperBodyLayer);
        }
        StartHandsFrom(Slot().Wall());
        return;
    }
    // Running prevents a new pull-back but not the return, which was handled above.
    if (EitherLayerIn(*this, "Run") || !obstacle) return;
    if (!isMultiplayerWeapon && camera) camera->ShowLayerCamera(true);
    DetectObject = true;
    applyChanges = false;
    setHandsPositionsObjectDetection = false;
    const bool crouchedOutsideFirstPerson = Controller->isCrouch && Controller->TypeOfCamera != CameraType::FirstPerson;
    // The transition starts from the pose the hands are in now, and the aim takes precedence over
    // the crouch.
    StartHandsFrom(isAimEnabled || Controller->isAlwaysTpAimEnabled ? Slot().Aim()
                   : crouchedOutsideFirstPerson                     ? Slot().Crouch()
                                                                    : Slot().Norm());
}

// Works as a toggle: one call moves the hands from the normal pose towards the crouch, the next
// one moves them back. It does nothing during another hand transition, in aim, in first person or
// at a wall.
void WeaponController::CrouchHands() {
    if (!Controller || Controller->AdjustmentScene || !setHandsPositionsAim || !setHandsPositionsObjectDetection ||
        Controller->isAlwaysTpAimEnabled || Controller->TypeOfCamera == CameraType::FirstPerson || !CanUseCrouchIK ||
        isAimEnabled || DetectObject)
        return;
    if (!ActiveCrouchHands) {
        setHandsPositionsCrouch = false;
        ActiveCrouchHands = true;
        StartHandsFrom(Slot().Norm());
        return;
    }
    // With IK disabled in the normal state there is no pose to move back to, so only the flag
    // changes.
    if (!Slot().disableIkInNormalState) {
        setHandsPositionsCrouch = false;
        StartHandsFrom(Slot().Crouch());
    }
    ActiveCrouchHands = false;
}

}  // namespace Halvorn::Brask::Scripts
