// The weapon's first IK placement: its hand targets, the pose flags of the active slot and the targets' poses.
#include "engine/scene/Object.h"
#include "kit/controller/Controller.h"
#include "kit/input/ProjectSettings.h"
#include "kit/weapons/WeaponController.h"
#include "kit/weapons/ik/HandsIK.h"
#include "kit/weapons/ik/IKHelper.h"

namespace Halvorn::Brask::Scripts {
namespace {

/// The placement tools' scene waits this long for the character to settle.
constexpr float kToolsDelay = 0.5f;
constexpr float kDefaultCubesSize = 10;

}  // namespace

void WeaponController::SetIK() {
    if (!Controller) return;
    const Scripts::Controller& c = *Controller;
    if (!IkObjects.RightObject) {
        const float size = c.projectSettings ? c.projectSettings->CubesSize : kDefaultCubesSize;
        Helper::CreateObjects(IkObjects, GetTransform(), c.AdjustmentScene, true, size, Helper::CubeSolid::Wire);
    }
    IKHelper::CheckIK(CanUseElbowIK, CanUseIK, CanUseAimIK, CanUseWallIK, CanUseCrouchIK, Slot());
    if (c.isCrouch && (!c.isAlwaysTpAimEnabled || AnimBool("Move")) && CanUseCrouchIK &&
        c.TypeOfCamera != CharacterHelper::CameraType::FirstPerson)
        ActiveCrouchHands = true;
    Transform* direction = c.DirectionObject ? &c.DirectionObject->transform : nullptr;
    IKHelper::PlaceAllIKObjects(*this, Slot(), true, direction);
    canUseValuesInAdjustment = true;
}

Routine WeaponController::SetIKTimeout() {
    co_await WaitForSeconds{kToolsDelay};
    SetIK();
}

}  // namespace Halvorn::Brask::Scripts
