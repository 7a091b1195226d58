/*
 * Probes the scene around a character with physics casts and hands the results straight back,
 * keeping no state. The capsule tests sweep a sphere from a start point converted to world space,
 * so moving or scaling the transform moves the probe with it. The layer mask decides what counts
 * as ground or ceiling, and the caller must supply it. The random zone point is different: it uses
 * a thin ray and passes no mask.
 */
#include "kit/controller/GroundTests.h"

#include "engine/core/Random.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"

namespace Halvorn::Brask::Scripts::CharacterHelper {
namespace {

constexpr float kTitanReach = 5, kCeilingReach = 100, kCeilingMargin = 0.1f, kGroundReach = 100, kAhead = 2;
constexpr float kZoneProbeLift = 1;

}  // namespace

bool CheckIfGrounded(const Transform& transform, const CharacterController& capsule, int layerMask, bool titan) {
    RaycastHit hit;
    // A centre height of 1.1 gives a reach of 1.1, or 5.5 for a titan.
    const float reach = capsule.center.y * (titan ? kTitanReach : 1);
    return Physics::SphereCast(transform.TransformPoint(capsule.center), capsule.radius, {0, -1, 0}, hit, reach,
                               uint32_t(layerMask));
}

bool CheckIfCeiling(const Transform& transform, const CharacterController& capsule, RaycastHit& hit, int layerMask) {
    return Physics::SphereCast(transform.TransformPoint(capsule.center), capsule.radius + kCeilingMargin, {0, 1, 0},
                               hit, kCeilingReach, uint32_t(layerMask));
}

Vec3 GetGroundPoint(const Transform& transform, const CharacterController& capsule, int layerMask) {
    RaycastHit hit;
    if (!Physics::SphereCast(transform.TransformPoint(capsule.center), capsule.radius, {0, -1, 0}, hit, kGroundReach,
                             uint32_t(layerMask)))
        return {0, 0, 0};
    return hit.point;
}

bool CheckIfGroundedAhead(const Transform& transform, const CharacterController& capsule, int layerMask,
                          RaycastHit& hit) {
    const Transform& body = capsule.GetTransform();
    const Vec3 start = transform.TransformPoint(capsule.center + body.Forward() * kAhead);
    if (Physics::SphereCast(start, capsule.radius, {0, -1, 0}, hit, kGroundReach, uint32_t(layerMask))) return true;
    // Clears whatever an earlier cast left in the caller's hit, so that stale ground isn't read
    // after a miss.
    hit = {};
    return false;
}

Vec3 GetRandomPointInRectangleZone(const Transform& zone) {
    const Vec3 centre = zone.Position(), scale = zone.LocalScale();
    // The scale is the full width: a centre x of 10 with a scale of 4 gives 8 to 12. The zone's
    // rotation is not applied, so the rectangle stays aligned with the world axes.
    const Vec3 point{centre.x + Random::Range(-scale.x / 2, scale.x / 2), centre.y,
                     centre.z + Random::Range(-scale.z / 2, scale.z / 2)};
    RaycastHit hit;
    // Starting 1 unit above the zone lets the ray find ground level with its centre or slightly
    // higher. Only the height is taken from the hit.
    if (Physics::Raycast(point + Vec3{0, kZoneProbeLift, 0}, {0, -1, 0}, hit)) return {point.x, hit.point.y, point.z};
    return point;
}

}  // namespace Halvorn::Brask::Scripts::CharacterHelper
