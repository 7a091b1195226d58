// The enemy's vision cone and its obstacle ray.
#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "kit/Helper.h"
#include "kit/ai/AIController.h"
#include "kit/ai/AIHelper.h"
#include "kit/controller/Controller.h"
#include "kit/weapons/FlyingProjectile.h"

namespace Halvorn::Brask::Scripts::AIHelper {
namespace {

constexpr float kHalf = 0.5f;
constexpr float kDegreesPerRadian = 180 / 3.1415927f;

/// Whether the target lies inside the horizontal half-angle and the height band; `horizontal` gets the difference.
bool InCone(Vec3 target, const Transform& from, float peripheralAngleToSee, float heightToSee, float distanceToSee,
            float& horizontal) {
    // Turning the direction into Euler angles lets yaw and pitch be compared separately.
    const Vec3 look = EulerAngles(LookRotation(target - from.Position()));
    const Vec3 own = from.EulerAngles();
    // Written before any test, so the caller gets the angle even when the target is outside the
    // cone.
    horizontal = std::abs(AngleDifference(own.y, look.y));
    // The angle is the full width of the cone: 90 allows 45 degrees to either side.
    if (horizontal > peripheralAngleToSee * kHalf) return false;
    // Turns the height at full viewing distance into a pitch limit: height 4 at distance 10 gives
    // 0.2, or about 11.5 degrees up or down. The target's real distance is not tested here.
    const float ratio = heightToSee * kHalf / distanceToSee;
    // Past the arcsine's domain the band is open.
    if (ratio > 1) return true;
    const float band = std::abs(std::asin(ratio)) * kDegreesPerRadian;
    return std::abs(AngleDifference(own.x, look.x)) <= band;
}

// Looks at the root object, so a hit on a limb counts as its whole character. Such bodies and
// flying projectiles do not block sight.
bool IsCharacterOrShot(const Object& root) {
    return root.Get<Controller>() || root.Get<AIController>() || root.Get<FlyingProjectile>();
}

}  // namespace

float AngleDifference(float a, float b) {
    return Helper::AngleDelta(a, b);
}

OpponentPtr NewOpponent(Controller& controller) {
    auto record = std::make_shared<Opponent>();
    record->player = &controller.Owner();
    record->controller = &controller;
    return record;
}

// Null entries are skipped, but searching for null matches a record whose controller is empty.
OpponentPtr FindByController(const Opponents& list, const Controller* controller) {
    for (const auto& record : list)
        if (record && record->controller.Get() == controller) return record;
    return nullptr;
}

// The caller supplies the hit buffer, and its size limits how many hits are seen. It needs room
// for the characters and shots along the line as well as a wall; an empty buffer reports no
// obstacle.
bool IsObstacle(Vec3 targetPosition, const Transform& from, bool /*considerGrass*/, std::span<RaycastHit> hits) {
    if (hits.empty()) return false;
    const Vec3 start = from.Position();
    const float length = Distance(start, targetPosition);
    // Guards the division below when the target is at the eye itself.
    if (length <= 0) return false;
    const uint32_t mask = ~Layers::Mask({Helper::kEnemyLayer});
    // Triggers (pick-ups, the hero's noise sphere, stealth zones) hide nothing: grass hides by its own rule.
    const int count =
        Physics::RaycastNonAlloc(start, (targetPosition - start) / length, hits, length, mask, QueryTriggers::Ignore);
    // The hits come in no guaranteed order, so they are all searched until one blocks. The ray
    // ends at the target's position, which keeps things behind it out.
    for (int i = 0; i < count; ++i) {
        Object* object = hits[i].GetObject();
        if (object && !IsCharacterOrShot(object->Root())) return true;
    }
    return false;
}

bool IsObstacle(Vec3 targetPosition, const Transform& from, std::span<RaycastHit> hits) {
    return IsObstacle(targetPosition, from, false, hits);
}

bool CheckRaycast(const Transform& target, const Transform& from, float peripheralAngleToSee, float /*direct*/,
                  float heightToSee, float distanceToSee, std::span<RaycastHit> hits) {
    float horizontal = 0;
    // The cone test comes first because it is plain arithmetic and spares the raycast for targets
    // outside the view.
    if (!InCone(target.Position(), from, peripheralAngleToSee, heightToSee, distanceToSee, horizontal)) return false;
    return !IsObstacle(target.Position(), from, hits);
}

// The outputs are not all written on each call. inSight is set either way, isObstacle only once
// the target is in the cone, and directVision is only ever set to true, so the caller must clear
// it beforehand.
bool CheckRaycast(const Transform& target, const Transform& from, float peripheralAngleToSee, float directAngleToSee,
                  float heightToSee, float distanceToSee, bool /*attack*/, bool& directVision, bool& isObstacle,
                  std::span<RaycastHit> hits, bool& inSight) {
    float horizontal = 0;
    if (!InCone(target.Position(), from, peripheralAngleToSee, heightToSee, distanceToSee, horizontal)) {
        inSight = false;
        return false;
    }
    inSight = true;
    isObstacle = IsObstacle(target.Position(), from, hits);
    // The direct angle is a full width too: 40 means less than 20 degrees off centre. Zero turns
    // direct vision off, and a clear view then still returns true through the last line.
    if (directAngleToSee > 0 && horizontal < directAngleToSee * kHalf && !isObstacle) {
        directVision = true;
        return true;
    }
    return !isObstacle;
}

}  // namespace Halvorn::Brask::Scripts::AIHelper
