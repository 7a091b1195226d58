#pragma once

#include "engine/physics/RaycastHit.h"
#include "kit/Namespace.h"

namespace Engine {
class CharacterController;
class Transform;
}  // namespace Engine

/// Sphere casts about a character's capsule: whether it stands, what lies below and ahead, and how far the ceiling
/// above it is; and a random ground point in a zone. The capsule's
/// centre is taken in the transform's space; masks are layer masks.
namespace Halvorn::Brask::Scripts::CharacterHelper {

/// Down from the capsule centre by its centre height, a titan's five times as far.
bool CheckIfGrounded(const Transform& transform, const CharacterController& capsule, int layerMask, bool titan);
/// Up from the capsule centre, 100 units, a little wider than the capsule.
bool CheckIfCeiling(const Transform& transform, const CharacterController& capsule, RaycastHit& hit, int layerMask);
/// The ground below the capsule centre within 100 units; zero when there is none.
Vec3 GetGroundPoint(const Transform& transform, const CharacterController& capsule, int layerMask);
/// Down within 100 units from two units ahead of the capsule centre; an empty hit when there is no ground.
bool CheckIfGroundedAhead(const Transform& transform, const CharacterController& capsule, int layerMask,
                          RaycastHit& hit);
/// A random point of a zone's rectangle (its x and z scale about its position) on the ground below it, or at the
/// zone's height where there is none.
Vec3 GetRandomPointInRectangleZone(const Transform& zone);

}  // namespace Halvorn::Brask::Scripts::CharacterHelper
