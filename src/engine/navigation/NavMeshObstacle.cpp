/*
 * Registers an obstacle while it is enabled and computes its world-space volume. Whether it is
 * carved is tracked in carved and carvedShape, which NavigationSystem can access as a friend.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include <algorithm>
#include <cmath>

#include "engine/navigation/NavRegistry.h"
#include "engine/navigation/NavigationSystem.h"

namespace Engine {

// The carve state is left out, so a copy starts with no hole of its own.
NavMeshObstacle::NavMeshObstacle(const NavMeshObstacle& other)
    : Copyable(other),
      shape(other.shape),
      center(other.center),
      size(other.size),
      radius(other.radius),
      height(other.height),
      carving(other.carving),
      carveOnlyStationary(other.carveOnlyStationary),
      carvingMoveThreshold(other.carvingMoveThreshold),
      carvingTimeToStationary(other.carvingTimeToStationary) {}

NavMeshObstacle::~NavMeshObstacle() {
    NavRegistry::Remove(NavRegistry::Get().obstacles, this);
}

NavCarve NavMeshObstacle::WorldShape() const {
    const Transform& t = GetTransform();
    // Mirrored objects have negative scale, which must not yield negative extents.
    const Vec3 scale = glm::abs(t.LossyScale());
    NavCarve c;
    c.center = t.TransformPoint(center);
    const Vec3 forward = t.Forward();
    // A forward of (1, 0, 0) gives 90 degrees, (0, 0, 1) gives 0.
    c.yawDegrees = glm::degrees(std::atan2(forward.x, forward.z));
    if (shape == NavObstacleShape::Capsule) {
        c.cylinder = true;
        // Radius 0.5 and height 2 under scale (2, 3, 1) give a radius of 1 and a half height of 3.
        c.halfExtents = {radius * std::max(scale.x, scale.z), height * 0.5f * scale.y, 0};
    } else {
        c.halfExtents = size * scale * 0.5f;
    }
    return c;
}

void NavMeshObstacle::OnEnable() {
    NavRegistry::Add(NavRegistry::Get().obstacles, this);
    seen = false;
}

void NavMeshObstacle::OnDisable() {
    NavRegistry::Remove(NavRegistry::Get().obstacles, this);
    // The obstacle has already left the registry, so CurrentNavExtras no longer gathers its hole.
    if (carved) NavigationSystem::ForgetCarve(carvedShape);
    carved = false;
}

}  // namespace Engine
