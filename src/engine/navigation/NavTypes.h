#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Geometry.h"

namespace Engine {

/// Area types of the navigation mesh: an index 0 to 31 per polygon. A mask has bit `1 << area` set for each area a
/// query may cross; -1 allows every area.
namespace NavArea {
inline constexpr int kWalkable = 0;
/// Geometry of this area blocks and is never walked on.
inline constexpr int kNotWalkable = 1;
inline constexpr int kJump = 2;
inline constexpr int kCount = 32;
inline constexpr int kAllAreas = -1;

/// The cost multiplier of crossing an area, 1 by default, shared by every mesh. Costs below 1 are raised to 1 so
/// that paths stay shortest-first.
void SetCost(int area, float cost);
float Cost(int area);
}  // namespace NavArea

/// Surfaces and agents with this agent type match any query filter.
inline constexpr int kAnyAgentType = -1;

/// A point found on a navigation mesh.
struct NavMeshHit {
    Vec3 position{};
    Vec3 normal{};
    /// From the query's point, metres.
    float distance = 0;
    /// `1 << area` of the polygon found.
    int mask = 0;
};

enum class NavMeshPathStatus { Complete, Partial, Invalid };

/// Corners of a path from start to end; a partial path ends at the reachable point nearest the target.
struct NavMeshPath {
    std::vector<Vec3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;

    void Clear() {
        corners.clear();
        status = NavMeshPathStatus::Invalid;
    }
};

/// Which meshes a query searches and which areas it may cross.
struct NavMeshQueryFilter {
    int agentTypeId = kAnyAgentType;
    int areaMask = NavArea::kAllAreas;
};

}  // namespace Engine
