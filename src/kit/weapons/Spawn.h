#pragma once

#include "engine/math/Vector.h"
#include "kit/Namespace.h"

namespace Engine {
class Object;
}

/// Copies of the templates weapons place in the world: muzzle flashes, shells, sparks, decals, trails, bullets and
/// blasts. A template is an inactive object; its copy is placed at a world pose, kept there under `parent` when one
/// is given, and shown.
namespace Halvorn::Brask::Scripts::Spawn {

Object& Copy(const Object& source, Vec3 position, const Quat& rotation, Object* parent = nullptr);
/// The rotation that looks along `direction`; identity for a zero vector.
Quat Facing(Vec3 direction);

}  // namespace Halvorn::Brask::Scripts::Spawn
