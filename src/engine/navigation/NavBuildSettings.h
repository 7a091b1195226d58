#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Geometry.h"

namespace Engine {

/// How walkable ground is split into regions before it becomes polygons. Watershed gives the cleanest polygons;
/// monotone builds about a third faster and suits large open levels.
enum class NavPartition { Watershed, Monotone };

/// How a navigation mesh is built for one agent type. Lengths in metres, slope in degrees.
struct NavBuildSettings {
    int agentTypeId = 0;
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    /// The highest step the agent walks up.
    float agentClimb = 0.4f;
    /// The steepest walkable ground, below 90.
    float agentSlope = 45.0f;
    /// Horizontal voxel edge; 0 picks half the agent radius.
    float voxelSize = 0;
    /// Tile edge in voxels. Tiles are built one at a time; carving and link changes rebuild only the tiles they touch.
    int tileSize = 64;
    /// Islands smaller than this (square metres) are dropped.
    float minRegionArea = 2.0f;
    NavPartition partition = NavPartition::Watershed;
};

/// A triangle soup in world space with one area type, gathered from a scene or given directly.
struct NavSourceMesh {
    std::vector<Vec3> vertices;
    /// Three per triangle, wound clockwise seen from the walkable side, as meshes are.
    std::vector<uint32_t> indices;
    int area = 0;
};

/// A connection between two points that the mesh does not join: a jump, a ladder, a gap. World space.
struct NavLinkSpec {
    Vec3 start{};
    Vec3 end{};
    /// Ends snap to the mesh within this radius.
    float width = 0;
    bool bidirectional = true;
    int area = 0;
    /// Given back to agents that reach the link.
    uint32_t userId = 0;
};

/// A volume cut out of the mesh: a box turned about y, or an upright cylinder (`halfExtents.x` its radius).
struct NavCarve {
    Vec3 center{};
    Vec3 halfExtents{};
    float yawDegrees = 0;
    bool cylinder = false;

    bool operator==(const NavCarve&) const = default;
    /// The box around it, widened by `margin` horizontally.
    Bounds Extent(float margin) const;
};

}  // namespace Engine
