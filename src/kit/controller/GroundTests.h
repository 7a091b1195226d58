#pragma once

#include "engine/physics/RaycastHit.h"
#include "kit/Namespace.h"

namespace Engine {
class CharacterController;
class Transform;
}  // namespace Engine

/// Sphere casts about a character's capsule: whether it stands, and how far the ceiling above it is. The capsule's
/// centre is taken in the transform's space; masks are layer masks.
namespace Halvorn::Brask::Scripts::CharacterHelper {

/// Down from the capsule centre by its centre height, a titan's five times as far.
bool CheckIfGrounded(const Transform& transform, const CharacterController& capsule, int layerMask, bool titan);
/// Up from the capsule centre, 100 units, a little wider than the capsule.
bool CheckIfCeiling(const Transform& transform, const CharacterController& capsule, RaycastHit& hit, int layerMask);

}  // namespace Halvorn::Brask::Scripts::CharacterHelper
