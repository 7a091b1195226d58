#pragma once

#include "engine/physics/internal/Bullet.h"

namespace Engine::Detail {

/// Whether the segment from `from` to `to` passes wide of `object`: true only when its shape is a capsule, or a
/// compound of capsules alone, and the segment keeps clear of each by more than the shape tests' tolerance. Such an
/// object's costly shape test could only find nothing, so a ray may pass it over. False when unsure.
bool PassesWideOfCapsules(const btCollisionObject& object, const btVector3& from, const btVector3& to);

}  // namespace Engine::Detail
