#include "kit/controller/GroundTests.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"

namespace Halvorn::Brask::Scripts::CharacterHelper {
namespace {

constexpr float kTitanReach = 5, kCeilingReach = 100, kCeilingMargin = 0.1f;

}  // namespace

bool CheckIfGrounded(const Transform& transform, const CharacterController& capsule, int layerMask, bool titan) {
    RaycastHit hit;
    const float reach = capsule.center.y * (titan ? kTitanReach : 1);
    return Physics::SphereCast(transform.TransformPoint(capsule.center), capsule.radius, {0, -1, 0}, hit, reach,
                               uint32_t(layerMask));
}

bool CheckIfCeiling(const Transform& transform, const CharacterController& capsule, RaycastHit& hit, int layerMask) {
    return Physics::SphereCast(transform.TransformPoint(capsule.center), capsule.radius + kCeilingMargin, {0, 1, 0},
                               hit, kCeilingReach, uint32_t(layerMask));
}

}  // namespace Halvorn::Brask::Scripts::CharacterHelper
