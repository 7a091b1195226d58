// The top-down camera: the pivot's target above the floor under the hips, the free and the locked placements,
// and the body-aim point, which looks ahead of the camera in the free sub-mode and follows the cursor or the look
// stick in the locked one.
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "kit/Helper.h"
#include "kit/ai/AIController.h"
#include "kit/camera/CameraController.h"
#include "kit/camera/CameraPlacement.h"
#include "kit/controller/Controller.h"
#include "kit/hud/ButtonFacts.h"
#include "kit/input/ProjectSettings.h"

namespace Halvorn::Brask::Scripts {
namespace {

constexpr float kFloorRay = 100, kCameraRay = 100, kCursorRay = 1000;
/// The pivot target stands 10 units out, 10 degrees flatter than the top-down pitch.
constexpr float kTargetDistance = 10, kPitchFlattening = 10;
/// The locked pivot hovers this high above the floor.
constexpr float kLockedPivotHeight = 10;
// A half turn about the vertical axis through the head carries a point from the camera's side to
// the opposite side of the character.
constexpr float kTurnAhead = 180;
/// The stick aim point stays this far out once the stick is pushed past the threshold.
constexpr float kStickReach = 5, kStickScale = 100, kStickThreshold = 0.9f, kStickRest = 1e-5f;
/// A cursor point that jumps in height, as onto a wall, is followed 20 times slower than one on level ground.
constexpr float kClimbSpeed = 5, kLevelSpeed = 100, kClimbStep = 1;

Vec3 Flat(Vec3 at, float y) {
    return {at.x, y, at.z};
}

}  // namespace

// Refreshes floorHeight and desiredCameraPosition, which TDCameraUpdate and the helpers it calls
// only read, so this has to run first for a frame to use current values.
void CameraController::TDCalculateDesiredPosition() {
    const Scripts::Controller& c = *Controller;
    const Vec3 at = c.GetTransform().Position();
    const Object* hips = c.BodyObjects.Hips.Get();
    RaycastHit hit;
    const bool floor =
        hips && Physics::Raycast(hips->transform.Position(), -kUp, hit, kFloorRay, uint32_t(Helper::LayerMask()));
    // With no hips, or no floor within 100 units below them, the character's own height stands in,
    // so floorHeight always gets a value.
    floorHeight = floor ? hit.point.y : at.y;
    // CalculatePosition adds its own lift of 2. With a floor at 3 and a TopDownAngle of 60, the
    // target lies 10 units behind a point at height 5, at a pitch of 50.
    desiredCameraPosition = CharacterHelper::CalculatePosition(
        mouseX, kTargetDistance, c, CameraOffset.TopDownAngle - kPitchFlattening, floorHeight, "camera");
}

void CameraController::TDCameraUpdate() {
    const Scripts::Controller& c = *Controller;
    const bool locked = c.CameraParameters.lockCamera;
    const float dt = Time::DeltaTime();
    const float smooth = c.CameraParameters.tdSmoothX;
    // Each axis has its own velocity, which must survive between frames for the easing to stay
    // smooth. The locked placement ignores _position, but it is still eased there, so a return to
    // the free placement does not start from a stale point.
    _position.x = SmoothDamp(_position.x, desiredCameraPosition.x, velX, smooth, dt);
    _position.y = SmoothDamp(_position.y, desiredCameraPosition.y, velY, smooth, dt);
    _position.z = SmoothDamp(_position.z, desiredCameraPosition.z, velZ, smooth, dt);
    Transform& pivotTransform = pivot->transform;
    // A mode change clears setCameraType, which routes the frame through the moving branch; once
    // the flag is set, the placement is written directly.
    if (setCameraType)
        SettledTopDown(pivotTransform, GetTransform(), locked);
    else
        MoveIntoTopDown(pivotTransform, GetTransform(), locked);
    // The aim point comes after the pivot, because the free one is mirrored from the position the
    // pivot has just been given.
    if (locked)
        PlaceLockedAimPoint();
    else
        PlaceFreeAimPoint(pivotTransform);
}

// Writes the view in local coordinates, whereas MoveIntoTopDown detaches it and works out the same
// offsets as a world-space target. A change to an offset's meaning has to be made in both.
void CameraController::SettledTopDown(Transform& pivotTransform, Transform& view, bool locked) {
    const Scripts::Controller& c = *Controller;
    const auto& o = CameraOffset;
    const Vec3 at = c.GetTransform().Position();
    if (locked) {
        view.SetLocalEulerAngles({o.tdLockCameraAngle, 0, 0});
        // A zero rotation keeps the locked view from turning with the character, so the offsets
        // below run along fixed world directions.
        pivotTransform.SetEulerAngles(Vec3{0});
        pivotTransform.SetPosition(Flat(at, floorHeight + kLockedPivotHeight));
        // TDLockCameraDistance goes into the y slot and tdLockCameraOffsetY into z: for a view
        // from above, distance is height and the Y offset slides the camera along the ground.
        view.SetLocalPosition({o.tdLockCameraOffsetX, o.TDLockCameraDistance, o.tdLockCameraOffsetY});
        return;
    }
    view.SetLocalEulerAngles(Vec3{0});
    pivotTransform.SetPosition(_position);
    view.SetLocalPosition({o.tdCameraOffsetX, o.tdCameraOffsetY, o.TD_Distance});
    // The pivot must already stand at _position, since LookAt derives the rotation from where it
    // is. The gaze goes to head height above the floor, not above the character's origin.
    pivotTransform.LookAt(Flat(at, floorHeight + c.headHeight));
}

void CameraController::MoveIntoTopDown(Transform& pivotTransform, Transform& view, bool locked) {
    const Scripts::Controller& c = *Controller;
    const auto& o = CameraOffset;
    const Vec3 at = c.GetTransform().Position();
    // Detached first, so that placing the pivot below does not drag the view along and spoil the
    // gradual move.
    Owner().SetParent(nullptr, true);
    if (locked) {
        pivotTransform.SetPosition(Flat(at, floorHeight + kLockedPivotHeight));
        pivotTransform.SetEulerAngles(Vec3{0});
        // TransformPoint uses the pivot's current pose, so position and rotation have to be set
        // before the target is computed.
        const Vec3 target =
            pivotTransform.TransformPoint({o.tdLockCameraOffsetX, o.TDLockCameraDistance, o.tdLockCameraOffsetY});
        MoveCameraToTargetPosition(target, pivotTransform.Rotation(), false);
        view.SetEulerAngles({o.tdLockCameraAngle, 0, 0});
        return;
    }
    pivotTransform.SetPosition(_position);
    pivotTransform.LookAt(Flat(at, floorHeight + c.headHeight));
    const Vec3 target = pivotTransform.TransformPoint({o.tdCameraOffsetX, o.tdCameraOffsetY, o.TD_Distance});
    MoveCameraToTargetPosition(target, pivotTransform.Rotation(), false);
    view.SetEulerAngles(pivotTransform.EulerAngles());
}

// Mirrors the pivot through the head's vertical axis, so the body aims away from the camera. With
// the head above (0, 0), a pivot at x 0, z -9 and hips at height 1, the point starts at (0, 1, -9)
// and ends at (0, 1, 9); turning about the up axis leaves the height alone.
void CameraController::PlaceFreeAimPoint(const Transform& pivotTransform) {
    if (!BodyLookAt) return;
    const Object* hips = Controller->BodyObjects.Hips.Get();
    const float hipsHeight = hips ? hips->transform.Position().y : Controller->GetTransform().Position().y;
    Transform& point = BodyLookAt->transform;
    point.SetPosition(Flat(pivotTransform.Position(), hipsHeight));
    point.RotateAround(HeadPosition(), kUp, kTurnAhead);
    bodyLookAtPosition = _position;
}

void CameraController::PlaceLockedAimPoint() {
    if (!BodyLookAt) return;
    const Scripts::Controller& c = *Controller;
    const Object* hips = c.BodyObjects.Hips.Get();
    const float hipsAbove = hips ? hips->transform.Position().y - c.GetTransform().Position().y : 0;
    // A defaultHeight of 0 or less counts as unset, and the hips' height above the character's
    // origin replaces it.
    const float aimHeight = c.defaultHeight > 0 ? c.defaultHeight : hipsAbove;
    // During a pause the aim point keeps its last position.
    if (c.isPause || cameraPause) return;
    const bool stick = useGamepad || IsMobile();
    BodyLookAt->transform.SetPosition(stick ? StickAimPoint(aimHeight) : CursorAimPoint(aimHeight));
}

Vec3 CameraController::StickAimPoint(float height) {
    GetMouseAxis();
    const Vec2 v = GamePadAxis * kStickScale;
    // The rest test avoids normalizing a zero vector. A stick at (0.3, 0.4) scales to (30, 40) and
    // becomes (0.6, 0.8), which puts the point 3 units along x and 4 along z. A released stick
    // yields length 0, so the last direction is kept.
    const Vec2 direction = Length(v) > kStickRest ? Normalized(v) : Vec2{0, 0};
    if (Length(direction) > kStickThreshold) LastGamepadAxis = direction;
    const Vec3 at = Controller->GetTransform().Position();
    return {at.x + LastGamepadAxis.x * kStickReach, height + floorHeight, at.z + LastGamepadAxis.y * kStickReach};
}

Vec3 CameraController::CursorAimPoint(float aimHeight) {
    const Transform& point = BodyLookAt->transform;
    if (!Camera) return point.Position();
    const Transform& view = GetTransform();
    RaycastHit hit;
    const uint32_t mask = uint32_t(Helper::LayerMask());
    // Unprojecting the cursor needs a depth. A surface 15 units ahead with an aim height of 1.5
    // gives 13.5, which stops short of the floor; when nothing is hit, the distance to the hips
    // serves instead.
    if (Physics::Raycast(view.Position(), view.Forward(), hit, kCameraRay, mask)) {
        cameraDistanse = hit.distance - aimHeight;
    } else {
        const Object* hips = Controller->BodyObjects.Hips.Get();
        cameraDistanse =
            Length((hips ? hips->transform.Position() : Controller->GetTransform().Position()) - view.Position());
    }
    Vec2 cursor = Input::MousePosition();
    if (const auto& picture = Controller->CameraParameters.CursorImage.GetTexture()) {
        // The aim sits under the picture's tip, not its lower left corner.
        cursor.x += Helper::WholeHalf(picture->Height());
        cursor.y -= Helper::WholeHalf(picture->Width());
    }
    Vec3 target = Camera->ScreenToWorldPoint({cursor.x, cursor.y, cameraDistanse});
    LastMousePosition = target;
    if (CursorAimsIntoScene() && Physics::Raycast(Camera->ScreenPointToRay(cursor), hit, kCursorRay, mask)) {
        const Object& root = hit.GetTransform()->Root().Owner();
        const bool character = root.Get<Scripts::Controller>() || root.Get<AIController>();
        // A hit on a character takes the height of its root, so moving the cursor from its feet to
        // its head does not raise the aim point.
        target = {hit.point.x, character ? root.transform.Position().y : hit.point.y, hit.point.z};
    }
    const Vec3 from = point.Position();
    // With a sensitivity of 1 and a frame of 0.02 s, a target 3 units higher is approached by 0.1
    // per frame, a level one by up to 2.
    const float speed = std::abs(target.y - from.y) > kClimbStep ? kClimbSpeed : kLevelSpeed;
    return MoveTowards(from, target, speed * Controller->CameraParameters.tdXMouseSensitivity * Time::DeltaTime());
}

bool CameraController::CursorAimsIntoScene() const {
    if (!Controller->CameraParameters.lookAtCursor) return false;
    // Bare hands and melee weapons strike where the character stands, so they follow the cursor's point instead.
    const CharacterInventory* inventory = Controller->inventoryManager.Get();
    // A character without an inventory aims into the scene, as if holding a ranged weapon.
    return !inventory || (!inventory->ButtonFacts().currentWeaponIsFist && !inventory->ActiveWeaponMelee());
}

}  // namespace Halvorn::Brask::Scripts
