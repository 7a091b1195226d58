#pragma once

#include <optional>

#include "engine/navigation/NavTypes.h"

namespace Engine {

/// Queries over the meshes of every enabled `NavMeshSurface`. With a filter, only surfaces of its agent type are
/// searched; without, all are, and the nearest answer wins. Positions in world space, distances in metres.
namespace NavMesh {

/// The mesh point nearest `point` within `maxDistance` on an area in `areaMask`; none when there is no such point.
std::optional<NavMeshHit> SamplePosition(Vec3 point, float maxDistance, int areaMask);
std::optional<NavMeshHit> SamplePosition(Vec3 point, float maxDistance, const NavMeshQueryFilter& filter);

/// A path over areas in the mask; false, with an invalid path, when either end is off the mesh or no polygon
/// joins them. A target that cannot be reached gives a partial path to the nearest reachable point.
bool CalculatePath(Vec3 source, Vec3 target, int areaMask, NavMeshPath& path);
bool CalculatePath(Vec3 source, Vec3 target, const NavMeshQueryFilter& filter, NavMeshPath& path);

/// Walks the mesh straight from `source` towards `target`; true when an edge (or an area outside the mask) stops
/// it, with the stopping point and the edge's normal in `hit`.
bool Raycast(Vec3 source, Vec3 target, int areaMask, NavMeshHit& hit);
bool Raycast(Vec3 source, Vec3 target, const NavMeshQueryFilter& filter, NavMeshHit& hit);

/// The nearest mesh border to a point on the mesh; none when the point is off it.
std::optional<NavMeshHit> FindClosestEdge(Vec3 source, int areaMask);
std::optional<NavMeshHit> FindClosestEdge(Vec3 source, const NavMeshQueryFilter& filter);

}  // namespace NavMesh
}  // namespace Engine
