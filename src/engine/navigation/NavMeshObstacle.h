#pragma once

#include "engine/navigation/NavBuildSettings.h"
#include "engine/scene/Component.h"

namespace Engine {

class NavigationSystem;

enum class NavObstacleShape { Box, Capsule };

/// A volume that agents' meshes go around. With `carving` it cuts a hole, widened by each mesh's agent radius,
/// into every mesh it overlaps; by default only once it has stood still for `carvingTimeToStationary` seconds, and
/// it is taken out again when it moves further than `carvingMoveThreshold`. Carving takes effect on the next
/// navigation step by rebuilding the tiles it touches. While it does not carve, agents steer round it as a circle
/// (its radius, or a box's larger half side) moving as it moves. The box turns with its object about y only.
class NavMeshObstacle : public Copyable<NavMeshObstacle> {
public:
    NavObstacleShape shape = NavObstacleShape::Box;
    /// In the object's space.
    Vec3 center{0};
    /// Box edges, metres, scaled by the object.
    Vec3 size{1, 1, 1};
    /// The capsule's radius and height, scaled by the object's largest horizontal scale and its y scale.
    float radius = 0.5f;
    float height = 2.0f;
    bool carving = false;
    bool carveOnlyStationary = true;
    float carvingMoveThreshold = 0.1f;
    float carvingTimeToStationary = 0.5f;

    NavMeshObstacle() = default;
    NavMeshObstacle(const NavMeshObstacle& other);
    ~NavMeshObstacle() override;

    /// The volume in world space now.
    NavCarve WorldShape() const;
    /// Whether its hole is in the meshes.
    bool IsCarving() const { return carved; }
    const NavCarve& CarvedShape() const { return carvedShape; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;
    bool carved = false;
    NavCarve carvedShape{};
    Vec3 restPosition{0};
    float stillTime = 0;
    bool seen = false;
};

}  // namespace Engine
