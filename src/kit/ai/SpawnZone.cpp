/*
 * Turns a zone's position and scale into one random ground point, keeping no state between calls.
 */
#include "kit/ai/SpawnZone.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"

namespace Halvorn::Brask::Scripts {
namespace {
constexpr float kProbeHeight = 1;
}

Vec3 SpawnZone::GetRandomPointInRectangleZone(const Transform& spawnZone) {
    const Vec3 centre = spawnZone.Position();
    const Vec3 scale = spawnZone.LocalScale();
    // A scale.x of 4 around centre.x 10 gives an x between 8 and 12; the zone's rotation is not
    // applied.
    Vec3 point{centre.x + Random::Range(-scale.x / 2, scale.x / 2), centre.y,
               centre.z + Random::Range(-scale.z / 2, scale.z / 2)};
    RaycastHit hit;
    // On a miss the point keeps the height of the zone's centre.
    if (Physics::Raycast(point + kUp * kProbeHeight, -kUp, hit)) point.y = hit.point.y;
    return point;
}

}  // namespace Halvorn::Brask::Scripts
