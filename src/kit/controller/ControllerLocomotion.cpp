// The move input of the frame as animator parameters, a direction group, a noise radius and a motion vector.
#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"
#include "kit/Helper.h"
#include "kit/controller/Controller.h"

namespace Halvorn::Brask::Scripts {
namespace {

// kMoveThreshold is the input needed to start walking, and kStationaryThreshold the input below
// which a locked top-down character counts as still. The rates are per second and the distances
// are targets for cameraMovementDistance.
constexpr float kObstacleRayScale = 100, kMoveThreshold = 0.2f, kStationaryThreshold = 0.01f;
constexpr float kNoiseRate = 5, kCameraDistanceRate = 3;
constexpr float kSprintDistance = 7, kMoveDistance = 6, kStillSprintDistance = 5.5f, kStillDistance = 5;

bool Moving(Vec3 v) {
    return v.x != 0 || v.z != 0;
}

}  // namespace

// The order matters: ReadMoveInput fills directionVector, which the later steps turn into noise,
// animator values and MoveDirection. ProcessMotion then works from the vectors left here. While
// paused, it returns before the direction flags and noise are updated, so they keep their last
// values.
void Controller::GetLocomotionInput() {
    directionVector = {0, 0, 0};
    if (isPause) {
        SetFloat("Horizontal", 0);
        SetFloat("Vertical", 0);
        Sprint(false, "press");
        return;
    }
    ReadMoveInput();
    SetFlag("PressMoveAxis", hasMoveButtonPressed);
    UpdateNoise();
    // The scale does not change the ray's length, because ProcessMotion brings any non-zero vector
    // here to unit length. No input gives a ray of zero reach.
    CheckCollisionVector = directionVector * kObstacleRayScale;
    UpdateMoveAnimator();
    // Starting to walk while crouched and aiming in third person toggles the aim. This must come
    // before clickMoveButton is cleared below.
    if (clickMoveButton && inventoryManager && inventoryManager->ActiveWeaponAims() && isCrouch &&
        TypeOfCamera == CharacterHelper::CameraType::ThirdPerson)
        inventoryManager->ToggleAim();
    if (Transform* camera = CameraTransform()) {
        const Vec3 mirrored{-directionVector.x, directionVector.y, directionVector.z};
        angleBetweenCharacterAndCamera =
            Helper::AngleBetween(GetTransform().TransformDirection(mirrored), camera->Forward());
        SetFloat("Angle", angleBetweenCharacterAndCamera);
    }
    // Input between zero and the threshold matches neither branch, so Move keeps its state. When
    // the character can move, an x of 0.1 neither starts a walk nor stops one.
    if (!Moving(directionVector)) {
        SetFlag("Move", false);
    } else if (std::abs(MoveVector.x) > kMoveThreshold || std::abs(MoveVector.z) > kMoveThreshold) {
        SetFlag("MoveButtonHasPressed", false);
        SetFlag("Move", true);
        clickMoveButton = false;
    }
    EaseCameraDistance();
    CurrentMoveDirection();
}

// Picks the noise for the stance, with sprint winning over crouch, then eases noiseRadius toward
// it. At 0.02 s a frame closes 10% of the gap; the cap of 1 prevents overshoot when a frame lasts
// longer than 0.2 s.
void Controller::UpdateNoise() {
    const bool moving = Moving(directionVector);
    float target = moving ? (isSprint   ? SprintMovementNoise
                             : isCrouch ? CrouchMovementNoise
                                        : MovementNoise)
                          : (isCrouch ? CrouchIdleNoise : IdleNoise);
    if (moving && inGrass) target /= 2;
    if (Flag("Attack") && inventoryManager) target *= inventoryManager->AttackNoiseMultiplier();
    noiseRadius += (target - noiseRadius) * std::min(1.0f, kNoiseRate * Time::DeltaTime());
}

void Controller::UpdateMoveAnimator() {
    // ApplyMotion clears CanMove at an obstacle, so the legs stop there instead of walking on the
    // spot. MoveVector is left alone in that case.
    if (!CanMove) {
        SetFloat("Horizontal", 0);
        SetFloat("Vertical", 0);
        return;
    }
    // In locked top-down mode the input is in world axes while the character may face elsewhere.
    // Turned into its own frame, input along its facing always shows as forward: facing +x, an
    // input of +x gives Vertical 1.
    Vec3 shown = directionVector;
    if (Moving(directionVector) && TypeOfCamera == CharacterHelper::CameraType::TopDown && CameraParameters.lockCamera)
        shown = GetTransform().InverseTransformDirection(directionVector);
    SetFloat("Horizontal", shown.x);
    SetFloat("Vertical", shown.z);
    MoveVector = directionVector;
}

// Eases the camera distance toward a target for the current movement. It reads the Move flag, so
// it has to run after GetLocomotionInput has set it. From 5 toward 6 at 0.02 s, the first step
// reaches 5.06.
void Controller::EaseCameraDistance() {
    if (!SmoothCameraWhenMoving || !CameraController) return;
    const bool moving = Flag("Move");
    const float target = moving ? (isSprint ? kSprintDistance : kMoveDistance)
                                : (isCrouch   ? kStillDistance
                                   : isSprint ? kStillSprintDistance
                                              : kStillDistance);
    float& distance = CameraController->cameraMovementDistance;
    distance += (target - distance) * std::min(1.0f, kCameraDistanceRate * Time::DeltaTime());
}

void Controller::CurrentMoveDirection() {
    // All eight flags are cleared first so that at most one is set afterwards; Stationary leaves
    // them all off.
    for (Direction d : {Direction::Forward, Direction::ForwardRight, Direction::ForwardLeft, Direction::Left,
                        Direction::Right, Direction::BackwardLeft, Direction::BackwardRight, Direction::Backward})
        SetFlag(ControllerRules::DirectionName(d), false);
    if (TypeOfCamera == CharacterHelper::CameraType::TopDown && CameraParameters.lockCamera) {
        // Input this small has no useful angle, so it is sorted out before DirectionFromAngle is
        // asked.
        const bool still =
            std::abs(directionVector.x) < kStationaryThreshold && std::abs(directionVector.z) < kStationaryThreshold;
        MoveDirection =
            still
                ? Direction::Stationary
                : ControllerRules::DirectionFromAngle(Helper::AngleBetween(GetTransform().Forward(), directionVector));
    } else {
        MoveDirection = ControllerRules::DirectionFromInput(directionVector);
    }
    if (MoveDirection != Direction::Stationary) SetFlag(ControllerRules::DirectionName(MoveDirection), true);
}

// Null without a camera; callers then skip the camera angle or use the character's own frame.
Transform* Controller::CameraTransform() const {
    return thisCamera ? &thisCamera->transform : nullptr;
}

// Speeds for ProcessMotion. Third person leaves the switch and can borrow the top-down set through
// emulateTDModeLikeTP; the jump code chooses by camera type alone and does not follow that switch.
const CharacterHelper::Speeds& Controller::ModeSpeeds() const {
    switch (TypeOfCamera) {
        case CharacterHelper::CameraType::TopDown: return TDSpeed;
        case CharacterHelper::CameraType::FirstPerson: return FPSpeed;
        case CharacterHelper::CameraType::ThirdPerson: break;
    }
    return emulateTDModeLikeTP ? TDSpeed : TPSpeed;
}

}  // namespace Halvorn::Brask::Scripts
