#include "kit/session/SpawnZone.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"

namespace Halvorn::Brask::Scripts::CharacterHelper {

Vec3 GetRandomPointInRectangleZone(const Transform& zone) {
    // The drop starts a little above the zone, so a floor level with it is still found.
    constexpr float kDropStart = 1;
    const Vec3 centre = zone.Position();
    const Vec3 scale = zone.LocalScale();
    const float x = centre.x + Random::Range(-scale.x / 2, scale.x / 2);
    const float z = centre.z + Random::Range(-scale.z / 2, scale.z / 2);
    RaycastHit hit;
    const bool ground = Physics::Raycast({x, centre.y + kDropStart, z}, -kUp, hit);
    return {x, ground ? hit.point.y : centre.y, z};
}

}  // namespace Halvorn::Brask::Scripts::CharacterHelper
