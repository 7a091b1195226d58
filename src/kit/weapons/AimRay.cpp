// Where a bullet shot goes: the aim ray of each camera mode, with the live scatter.
#include <cmath>

#include "engine/core/Random.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "kit/Helper.h"
#include "kit/controller/Controller.h"
#include "kit/weapons/BulletHits.h"
#include "kit/weapons/WeaponController.h"
#include "kit/weapons/WeaponPeers.h"

namespace Halvorn::Brask::Scripts::WeaponsHelper {
namespace {

using CameraType = CharacterHelper::CameraType;

constexpr float kRayLength = 10000;
/// A shot that meets nothing still flies toward a point this far ahead.
constexpr float kMissReach = 100;
/// From this camera pitch on the shot follows the muzzle.
constexpr float kSteepCameraAngle = 60;
// At a pitch of 90 degrees the helper camera's own up axis lies level, which is why that axis can
// serve as the shot direction.
constexpr float kTopDownPitch = 90;
constexpr float kShortVector = 1e-5f;
/// Scatter scales of the top-down aim.
constexpr float kTopDownSpread = 2, kLockedSpread = 10, kLockedDepthSpread = 20;

// Each call draws a new offset between -v and v, so two uses of the same scatter value give
// different offsets.
float R(float v) {
    return Random::Range(-v, v);
}

bool Cast(Vec3 origin, Vec3 direction, RaycastHit& hit, const WeaponController& script) {
    return Physics::Raycast(origin, direction, hit, kRayLength,
                            static_cast<uint32_t>(Helper::MultiplayerLayerMask(script.isMultiplayerWeapon)));
}

/// Casts from the camera; a miss still resolves, toward a point ahead of the muzzle.
bool CastFromCamera(WeaponController& script, RaycastHit& hit, bool& isHit, Vec3 ahead) {
    const Object* camera = script.CameraObject();
    const Vec3 origin = camera ? camera->transform.Position() : script.A().AttackSpawnPoint->transform.Position();
    // The result is true on a miss as well; `isHit` alone tells the caller that the point was made
    // up.
    if (Cast(origin, script.attackDirection, hit, script)) return true;
    isHit = false;
    const Vec2 s = script.currentBulletsScatter;
    // Only the point is filled in. The scatter shifts it along the world's x and y axes and isn't
    // scaled by the reach: 0.02 moves a point 100 ahead by at most 0.02 on each axis.
    hit.point = script.A().AttackSpawnPoint->transform.Position() + ahead * kMissReach + Vec3{R(s.x), R(s.y), 0};
    return true;
}

bool SimpleAim(const WeaponController& script, const Controller& character) {
    const bool thirdPerson = character.TypeOfCamera == CameraType::ThirdPerson;
    const WeaponCamera* camera = script.CameraPeer();
    return script.DetectObject || (camera && camera->CameraOcclusion()) ||
           (thirdPerson && !script.isAimEnabled && !character.isAlwaysTpAimEnabled) ||
           std::fabs(script.AnimFloat("CameraAngle")) >= kSteepCameraAngle;
}

Vec3 TopDownDirection(WeaponController& script, const Controller& character, Vec3 muzzle) {
    const auto& parameters = character.CameraParameters;
    const Vec2 s = script.currentBulletsScatter;
    // These offsets are added to a vector whose length is the distance to the look-at point, so
    // the spread angle shrinks with range. A scatter of 0.02 gives up to 0.2 sideways, about 1.1
    // degrees at 10 units.
    const Vec3 locked{kLockedSpread * R(s.x), kLockedSpread * R(s.y), kLockedDepthSpread * R(s.y)};
    const Transform* lookAt = character.CameraController ? character.CameraController->BodyLookAtPoint() : nullptr;
    const Object* camera = script.CameraObject();
    if (!parameters.lockCamera) {
        if (!script.tempCamera || !camera) return Vec3{0, 0, 0};
        const Vec3 angles = camera->transform.EulerAngles();
        // The helper camera takes the real camera's place and heading but not its pitch, so the
        // view can tilt without tilting the shot.
        script.tempCamera->transform.SetPositionAndRotation(
            camera->transform.Position(),
            Euler({kTopDownPitch - parameters.shootingAngleCorrection, angles.y, angles.z}));
        const Vec3 spread{kTopDownSpread * R(s.x), kTopDownSpread * R(s.y), kTopDownSpread * R(s.y)};
        return script.tempCamera->transform.TransformDirection(kUp + spread);
    }
    if (!lookAt) return Vec3{0, 0, 0};
    if (!parameters.lookAtCursor) {
        Vec3 flat = lookAt->Position() - muzzle;
        flat.y = 0;
        // The axis is level and at right angles to the shot. With the look-at point straight above
        // or below the muzzle there is no such axis, and the shot is left unturned.
        const Vec3 axis = Length(flat) < kShortVector ? Vec3{0, 0, 0} : Normalized(Cross(kUp, flat));
        const Vec3 turned = Length(axis) > 0 ? AngleAxis(-parameters.shootingAngleCorrection, axis) * flat : flat;
        return turned + locked;
    }
    if (!character.bodyLimit) {
        const Vec3 d = lookAt->Position() - muzzle;
        // Kept in the character's own space, so that while `bodyLimit` holds, the last free aim is
        // reused and still turns with the body.
        script.lastAttackDirection = character.GetTransform().InverseTransformDirection(d);
        return d + locked;
    }
    return character.GetTransform().TransformDirection(script.lastAttackDirection) + locked;
}

}  // namespace

bool UpdateAttackDirection(WeaponController& script, RaycastHit& raycastHit, bool& isHit) {
    isHit = true;
    // Clears what an earlier shot may have left in a hit record the caller reuses.
    raycastHit = RaycastHit{};
    const Controller* character = script.Controller.Get();
    const Object* spawn = script.A().AttackSpawnPoint.Get();
    if (!character || !spawn) return false;
    const Vec2 s = script.currentBulletsScatter;
    // Tested before the top-down aim, so it wins when both apply. The direction gets no scatter
    // here; only the point of a miss does.
    if (SimpleAim(script, *character)) {
        script.attackDirection = spawn->transform.Forward();
        return CastFromCamera(script, raycastHit, isHit, spawn->transform.Forward());
    }
    if (script.TopDownAim()) {
        script.attackDirection = TopDownDirection(script, *character, spawn->transform.Position());
        // A miss here returns false with `isHit` still true and no point placed, so the caller
        // must check the return value first.
        return Cast(spawn->transform.Position(), script.attackDirection, raycastHit, script);
    }
    const Object* camera = script.CameraObject();
    const Transform& view = camera ? camera->transform : spawn->transform;
    // The offsets sit beside a forward part of 1, so a scatter of 0.02 turns the shot by up to
    // about 1.1 degrees on each axis.
    script.attackDirection = view.TransformDirection(kForward + Vec3{R(s.x), R(s.y), 0});
    return CastFromCamera(script, raycastHit, isHit, view.Forward());
}

}  // namespace Halvorn::Brask::Scripts::WeaponsHelper
