// Third person: the pivot's target behind the character, the pull-in when a wall hides the character, the
// placement of pivot and camera, and the body-aim point ahead of the view (or on the enemy the game holds).
#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "kit/camera/CameraController.h"
#include "kit/camera/CameraPlacement.h"
#include "kit/camera/CameraPlayerHook.h"
#include "kit/controller/Controller.h"

namespace Halvorn::Brask::Scripts {
namespace {

constexpr float kFloorEaseRate = 5, kFloorTolerance = 0.1f;
/// The body-aim point lies this far along the view.
constexpr float kBodyLookAtDistance = 5;
/// Blocked: the camera comes in this much a frame, up to this close to the pivot's far end.
constexpr float kPullInStep = 0.2f, kClosestDistance = 4.5f;
/// Clear: it goes back out this much a frame.
constexpr float kLetOutStep = 0.01f;
/// The side offset shrinks or grows by this much a frame, never below the least.
constexpr float kSideStep = 0.1f, kLeastSideOffset = 0.3f;
/// The side rays: from this far left of the camera, this long.
constexpr float kBlockedSideStart = 2, kBlockedSideReach = 5, kClearSideStart = 3, kClearSideReach = 6;
/// Back within this of the configured offset and distance, the camera counts as no longer pulled in.
constexpr float kSettledTolerance = 0.2f;
/// The aim point is mirrored ahead of the head and turned a little past straight ahead.
constexpr float kMirror = 180, kAheadTurn = 185;
constexpr float kTransitionPitchLift = 1;

}  // namespace

void CameraController::TPCalculateDesiredPosition() {
    const Vec3 head = HeadPosition();
    if (std::abs(floorHeight - head.y) > kFloorTolerance)
        floorHeight += (head.y - floorHeight) * std::clamp(Time::DeltaTime() * kFloorEaseRate, 0.0f, 1.0f);
    const Scripts::Controller& c = *Controller;
    desiredCameraPosition =
        CharacterHelper::CalculatePosition(mouseY, mouseX, cameraMovementDistance, c, floorHeight, c.isJump);
    desiredBodyLookAtPosition =
        CharacterHelper::CalculatePosition(mouseY, mouseX, kBodyLookAtDistance, c, floorHeight, c.isJump);
}

bool CameraController::SideBlocked(Vec3 from, Vec3 direction, float reach) const {
    return Physics::Raycast(from, direction, reach);
}

void CameraController::TPCheckIfCameraOccluded() {
    if (!Camera || !preOcclededCamera) return;
    const Vec3 head = HeadPosition();
    const Transform& view = GetTransform();
    const Vec3 at = view.Position();
    const Vec3 right = view.Right();
    const auto& offset = CameraOffset;
    if (CharacterHelper::CheckCameraPoints(head, at, disabledObjects, view, *Camera) > CharacterHelper::kNoOcclusion) {
        desiredDistance = std::min(desiredDistance + kPullInStep, kClosestDistance);
        if (SideBlocked(at - right * kBlockedSideStart, right, kBlockedSideReach))
            desiredOffsetX = std::max(desiredOffsetX - kSideStep, kLeastSideOffset);
        cameraOcclusion = true;
        return;
    }
    const float clearance = CharacterHelper::CheckCameraPoints(head, preOcclededCamera->transform.Position(),
                                                               disabledObjects, view, *Camera);
    if (!SideBlocked(at - right * kClearSideStart, right, kClearSideReach) &&
        !SideBlocked(at + right * kClearSideStart, -right, kClearSideReach))
        desiredOffsetX = std::min(desiredOffsetX + kSideStep, offset.tpCameraOffsetX);
    if (clearance <= CharacterHelper::kNoOcclusion)
        desiredDistance = std::min(desiredDistance + kLetOutStep, offset.Distance);
    if (std::abs(desiredOffsetX - offset.tpCameraOffsetX) < kSettledTolerance &&
        std::abs(desiredDistance - offset.Distance) < kSettledTolerance)
        cameraOcclusion = false;
}

void CameraController::TPCameraUpdate() {
    const auto& p = Controller->CameraParameters;
    const float dt = Time::DeltaTime();
    _position.x = SmoothDamp(_position.x, desiredCameraPosition.x, velX, p.tpSmoothX, dt);
    _position.y = SmoothDamp(_position.y, desiredCameraPosition.y, velY, p.tpSmoothY, dt);
    _position.z = SmoothDamp(_position.z, desiredCameraPosition.z, velZ, p.tpSmoothX, dt);
    Transform& pivotTransform = pivot->transform;
    if (setCameraType)
        SettledThirdPerson(pivotTransform, GetTransform());
    else
        MoveIntoThirdPerson(pivotTransform, GetTransform());
    if (!LockOnEnemy()) PlaceBodyLookAt();
}

void CameraController::SettledThirdPerson(Transform& pivotTransform, Transform& view) {
    const Scripts::Controller& c = *Controller;
    if (Time::TimeScale() > 0) pivotTransform.SetPosition(_position);
    view.SetLocalEulerAngles(normRotationOffset);
    view.SetLocalPosition({currentOffsetX, currentOffsetY, currentDistance});
    const Vec3 at = c.GetTransform().Position();
    const bool followHead = c.CameraFollowCharacter || c.headHeight == -1 || c.isJump || c.isCrouch;
    pivotTransform.LookAt(followHead ? HeadPosition() : Vec3{at.x, floorHeight, at.z});
}

void CameraController::MoveIntoThirdPerson(Transform& pivotTransform, Transform& view) {
    const bool fromTopDown = Controller->PreviousTypeOfCamera == CameraType::TopDown;
    if (fromTopDown) mouseY = 0;
    Owner().SetParent(nullptr, true);
    pivotTransform.SetPosition(_position);
    const Vec3 target = pivotTransform.TransformPoint({currentOffsetX, currentOffsetY, currentDistance});
    MoveCameraToTargetPosition(target, pivotTransform.Rotation() * Euler(normRotationOffset), false);
    CameraPlayerHook* player = Controller->Owner().Get<CameraPlayerHook>();
    if (!player || !player->EnemyObjInCrosshair()) {
        pivotTransform.LookAt(HeadPosition());
        view.LookAt(HeadPosition());
    }
    const Vec3 own = view.EulerAngles();
    const float pitch = fromTopDown ? own.x : pivotTransform.EulerAngles().x;
    view.SetEulerAngles({pitch - kTransitionPitchLift, pivotTransform.EulerAngles().y, own.z});
}

bool CameraController::LockOnEnemy() {
    CameraPlayerHook* player = Controller->Owner().Get<CameraPlayerHook>();
    Object* enemy = player ? player->EnemyObjInCrosshair() : nullptr;
    if (!enemy || !BodyLookAt) return false;
    const Collider* bounds = enemy->Get<BoxCollider>();
    if (!bounds) bounds = enemy->Get<CapsuleCollider>();
    if (bounds) BodyLookAt->transform.SetPosition(bounds->Bounds().center);
    if (prevMouseX != mouseX)
        player->ClearEnemyInCrosshair();
    else
        player->FollowWithVirtualCamera(BodyLookAt->transform);
    return true;
}

void CameraController::PlaceBodyLookAt() {
    if (!BodyLookAt) return;
    Transform& point = BodyLookAt->transform;
    const Vec3 head = HeadPosition();
    bodyLookAtPosition = desiredBodyLookAtPosition;
    point.SetPosition(bodyLookAtPosition);
    point.RotateAround(head, kRight, kMirror);
    const float height = point.Position().y;
    point.SetPosition(bodyLookAtPosition);
    point.RotateAround(head, kUp, kAheadTurn);
    const Vec3 ahead = point.Position();
    point.SetPosition(
        {ahead.x + lookAtPositionOffset.x, height + lookAtPositionOffset.y, ahead.z + lookAtPositionOffset.z});
    prevMouseX = mouseX;
}

}  // namespace Halvorn::Brask::Scripts
