// Turning the character with the camera, and the upper body's twist toward the rig's look point.
#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"
#include "kit/Helper.h"
#include "kit/controller/Controller.h"

namespace Halvorn::Brask::Scripts {
namespace {

using CameraType = CharacterHelper::CameraType;

// TurnBy multiplies these rates by the frame time and caps the result at 1. At 60 frames a second
// kFastTurn gives 1.5, so the whole turn happens in one frame, while kSlowTurn covers about 8
// percent of the remaining angle.
constexpr float kFastTurn = 90, kSlowTurn = 5, kMoveTurnThreshold = 0.8f;
constexpr float kYawLimit = 60, kPitchAllowance = 30, kFacingCamera = 45, kOpenFast = 3, kOpenSlow = 1;
constexpr float kCloseCrouched = 10, kClose = 3, kFirstPersonTwist = 50;

constexpr std::string_view kMoveStates[] = {"Walk_Forward", "Walk_Forward_Start", "Walk_Start_90_L", "Walk_Start_90_R",
                                            "Run_Forward",  "Run_Start",          "Run_Start_90_L",  "Run_Start_90_R"};

// Covers the share rate * dt of the remaining gap, so the approach slows near the target. The cap
// at 1 keeps a long frame from overshooting: from 0 toward 60 at rate 3, a 0.1 second frame gives
// 18.
float Toward(float value, float target, float rate, float dt) {
    return value + (target - value) * std::min(1.0f, rate * dt);
}

// Maps an angle from 0 to 360 onto -180 to 180, so 350 becomes -10 and 180 stays 180.
float Signed(float angle) {
    return angle > 180 ? angle - 360 : angle;
}

}  // namespace

// Turns about the vertical only, keeping pitch and roll. The angle is relative to the current
// heading, so callers must work it out afresh each frame.
void Controller::TurnBy(float degrees, float rate) {
    Transform& self = GetTransform();
    const Vec3 angles = self.EulerAngles();
    const Quat target = Euler(angles.x, angles.y + degrees, angles.z);
    self.SetRotation(Slerp(self.Rotation(), target, std::min(1.0f, rate * Time::DeltaTime())));
}

// Picks one heading per frame, and the order of the branches is the priority: the walking
// direction, then the camera while moving, then a slow turn while standing in an aiming or
// camera-bound mode. If no branch applies, the character keeps its heading.
void Controller::SnapAlignCharacterWithCamera() {
    const bool aiming = Flag("Aim");
    bool moveState = false;
    for (std::string_view state : kMoveStates) moveState = moveState || InState(state);
    const bool allDirections = Flag("Movement in All Directions");
    const bool topDown = TypeOfCamera == CameraType::TopDown;
    Transform* pivot = CameraController ? CameraController->MainCamera() : nullptr;
    const float yaw = GetTransform().EulerAngles().y;
    // Without a pivot the difference is 0, and the turns that use it leave the heading alone.
    const float cameraDelta = pivot ? Helper::AngleDelta(pivot->EulerAngles().y, yaw) : 0;
    // In first person the body already follows the look, so turning it toward the walk as well would turn the
    // walk a second time.
    const bool firstPerson = TypeOfCamera == CameraType::FirstPerson;
    if (!firstPerson && ((!aiming && moveState) || Flag("Move") || CrouchWalking())) {
        TurnBy(angleBetweenCharacterAndCamera, kFastTurn);
    } else if ((std::abs(MoveVector.x) > kMoveTurnThreshold || std::abs(MoveVector.z) > kMoveTurnThreshold) &&
               (aiming || firstPerson || (topDown && !CameraParameters.lockCamera) || allDirections)) {
        TurnBy(cameraDelta, kFastTurn);
    } else if (aiming || allDirections || topDown || InState("Falling Loop")) {
        Transform* lookAt = CameraController ? CameraController->BodyLookAtPoint() : nullptr;
        // With the top-down camera locked its heading says nothing about where the player looks,
        // so the character turns toward the look point.
        if (topDown && CameraParameters.lockCamera && lookAt)
            TurnBy(Helper::AngleBetween(GetTransform().Forward(), lookAt->Position() - GetTransform().Position()),
                   kSlowTurn);
        else
            TurnBy(cameraDelta, kSlowTurn);
    }
    CurrentRotation = GetTransform().Rotation();
}

// Eases the window in which BodyLookAt may twist the upper body. It opens for an armed character
// in a fitting pose and otherwise shrinks to zero, which fades the twist out instead of snapping
// the body back.
void Controller::UpdateBodyLimits() {
    const float dt = Time::DeltaTime();
    const bool topDown = TypeOfCamera == CameraType::TopDown;
    const bool hasWeapon = inventoryManager && inventoryManager->HasActiveWeapon();
    const bool armed = hasWeapon && inventoryManager->HasAnyWeapon() &&
                       (topDown || ((Flag("Aim") || isAlwaysTpAimEnabled) && !inventoryManager->ActiveWeaponMelee()));
    // A crouched character that is not aiming qualifies only in the crouched aim states, or with
    // permanent aim while it is not crouch-walking.
    const bool posed = !isCrouch || Flag("Aim") || (isAlwaysTpAimEnabled && !CrouchWalking()) ||
                       InState("Crouch_Aim_Idle") || InState("Crouch_Aim_Turn_90_L") || InState("Crouch_Aim_Turn_90_R");
    if (armed && posed) {
        const float xMin = topDown ? CameraParameters.tdXLimitMin : CameraParameters.fpXLimitMin;
        const float xMax = topDown ? CameraParameters.tdXLimitMax : CameraParameters.fpXLimitMax;
        // The window opens three times faster when the character already faces within 45 degrees
        // of the camera; from further off the slower rate gives the body time to turn.
        const float rate = std::abs(GetFloat("CameraAngle")) < kFacingCamera ? kOpenFast : kOpenSlow;
        bodyRotationUpLimit_y = Toward(bodyRotationUpLimit_y, kYawLimit, rate, dt);
        bodyRotationDownLimit_y = Toward(bodyRotationDownLimit_y, -kYawLimit, rate, dt);
        bodyRotationUpLimit_x = Toward(bodyRotationUpLimit_x, xMax + kPitchAllowance, rate, dt);
        bodyRotationDownLimit_x = Toward(bodyRotationDownLimit_x, xMin, rate, dt);
        return;
    }
    const float rate = hasWeapon && isCrouch ? kCloseCrouched : kClose;
    for (float* limit :
         {&bodyRotationUpLimit_y, &bodyRotationDownLimit_y, &bodyRotationUpLimit_x, &bodyRotationDownLimit_x})
        *limit = Toward(*limit, 0, rate, dt);
}

// Works on the limits just eased, or for a remote character on the limits as they stand.
void Controller::BodyLookAt(Transform& bodyLookAt) {
    if (!isRemoteCharacter) UpdateBodyLimits();
    Object* direction = DirectionObject.Get();
    Object* body = BodyObjects.TopBody.Get();
    if (!direction || !body) return;
    const Vec3 origin = direction->transform.Position();
    const Vec2 offsets = Helper::AngleBetween(bodyLookAt.Position() - origin, direction->transform);
    // std::clamp needs the lower limit not to exceed the upper; UpdateBodyLimits keeps to this by
    // easing the pair between 0 and plus or minus 60.
    const float yaw = std::clamp(offsets.y, bodyRotationDownLimit_y, bodyRotationUpLimit_y);
    float pitch = offsets.x;
    // Tested on the unclamped pitch, since after clamping it could no longer be seen that the look
    // point lies out of reach. Yaw does not count.
    bodyLimit = pitch > bodyRotationUpLimit_x || pitch < bodyRotationDownLimit_x;
    if (pitch > bodyRotationUpLimit_x)
        pitch = bodyRotationUpLimit_x;
    else if (pitch < bodyRotationDownLimit_x)
        pitch = bodyRotationDownLimit_x;
    if (AdjustmentScene) return;
    // Both turns pivot on the direction object's position, taken before the body moves, so yaw and
    // pitch share one centre.
    body->transform.RotateAround(origin, kUp, -yaw);
    body->transform.RotateAround(origin, direction->transform.Right(), -pitch);
}

// Adds to the rotation the body already has, so a second call on the same pose would turn it
// twice. The adjustment scene sets the offsets as absolute angles instead.
void Controller::TopBodyOffset() {
    Object* body = BodyObjects.TopBody.Get();
    if (!body) return;
    const auto& o = CharacterOffset;
    if (AdjustmentScene) {
        body->transform.SetEulerAngles({o.xRotationOffset, o.yRotationOffset, o.zRotationOffset});
        return;
    }
    // Kept as three turns in the order x, y, z; rotations do not commute, so another order would
    // give another pose for the same offsets.
    body->transform.Rotate({o.xRotationOffset, 0, 0});
    body->transform.Rotate({0, o.yRotationOffset, 0});
    body->transform.Rotate({0, 0, o.zRotationOffset});
}

void Controller::CharacterRotation() {
    Object* body = BodyObjects.TopBody.Get();
    if (DebugMode || !body) return;
    const Vec3 local = body->transform.LocalEulerAngles();
    BodyLocalEulerAngles = {Signed(local.x), Signed(local.y), local.z};
    Transform& self = GetTransform();
    if (TypeOfCamera == CameraType::FirstPerson) {
        const Vec3 angles = self.EulerAngles();
        // The configured yaw offset is taken out first, so that only the twist caused by looking
        // counts.
        const float twist =
            Helper::AngleDelta(body->transform.EulerAngles().y - CharacterOffset.yRotationOffset, angles.y);
        // The upper body may twist 50 degrees to either side before the character turns, and then
        // only the excess is turned: a twist of 70 asks for 20, one of -70 for -20.
        if (std::abs(twist) > kFirstPersonTwist) {
            const float turn = twist > 0 ? twist - kFirstPersonTwist : twist + kFirstPersonTwist;
            RotationAngle = Euler(angles.x, angles.y + turn, angles.z);
            const float factor = std::abs(twist) - kFirstPersonTwist * Time::DeltaTime();
            self.SetRotation(Slerp(self.Rotation(), RotationAngle, std::clamp(factor, 0.0f, 1.0f)));
        }
    }
    hipsAngleX = self.EulerAngles().x;
    // The pitch offset is subtracted so that middleAngleX measures the look and not the configured
    // correction.
    spineAngleX = body->transform.EulerAngles().x - CharacterOffset.xRotationOffset;
    middleAngleX = Helper::AngleDelta(spineAngleX, hipsAngleX);
}

}  // namespace Halvorn::Brask::Scripts
