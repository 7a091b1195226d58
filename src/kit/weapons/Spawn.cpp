/*
 * Places template copies in their source's own scene and builds the rotations that aim them.
 */
#include "kit/weapons/Spawn.h"

#include "engine/math/Math.h"
#include "engine/scene/Scene.h"

namespace Halvorn::Brask::Scripts::Spawn {

Object& Copy(const Object& source, Vec3 position, const Quat& rotation, Object* parent) {
    Object& copy = source.OwnerScene().Instantiate(source, position, rotation);
    if (parent) copy.SetParent(parent, true);
    // Comes last, so the copy is shown only once it is placed and parented.
    copy.SetActive(true);
    return copy;
}

Quat Facing(Vec3 direction) {
    constexpr float kShortVector = 1e-5f;
    if (Length(direction) < kShortVector) return kIdentity;
    return LookRotation(direction);
}

}  // namespace Halvorn::Brask::Scripts::Spawn
