/*
 * Answers navigation queries by picking among the registered surfaces that have a mesh. Point
 * sampling asks each matching mesh and keeps the closest hit. Path, raycast and edge queries first
 * choose a single mesh under the source through WorldAt, then run wholly inside it, so a path does
 * not cross from one surface's mesh to another.
 */
#include "engine/navigation/NavMesh.h"

#include <limits>

#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavRegistry.h"
#include "engine/navigation/NavWorld.h"

namespace Engine {
namespace {

/// The surfaces a filter may search, in the order they were enabled.
template <class Visit>
void ForEachWorld(const NavMeshQueryFilter& filter, Visit visit) {
    // HasData comes first because the visitor dereferences World(), which is null before a
    // surface's first build.
    for (NavMeshSurface* s : NavRegistry::Get().surfaces)
        if (s->HasData() && (filter.agentTypeId == kAnyAgentType || s->AgentTypeId() == filter.agentTypeId))
            visit(*s->World());
}

/// The mesh under `point`: the one whose nearest point is closest.
const NavWorld* WorldAt(Vec3 point, const NavMeshQueryFilter& filter) {
    const NavWorld* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    ForEachWorld(filter, [&](const NavWorld& world) {
        // The search box grows with the agent: a radius of 0.5 reaches 1 m sideways, while the
        // vertical reach stays at 2 m.
        const float reach = world.Settings().agentRadius * 2;
        Vec3 nearest{};
        if (world.FindPolygon(point, Vec3{reach, 2.0f, reach}, filter.areaMask, &nearest)) {
            // The comparison is strict, so of two meshes equally near the first one visited is
            // kept.
            if (const float d = Distance(point, nearest); d < bestDistance) {
                bestDistance = d;
                best = &world;
            }
        }
    });
    return best;
}

}  // namespace

std::optional<NavMeshHit> NavMesh::SamplePosition(Vec3 point, float maxDistance, int areaMask) {
    return SamplePosition(point, maxDistance, NavMeshQueryFilter{kAnyAgentType, areaMask});
}

std::optional<NavMeshHit> NavMesh::SamplePosition(Vec3 point, float maxDistance, const NavMeshQueryFilter& filter) {
    std::optional<NavMeshHit> best;
    ForEachWorld(filter, [&](const NavWorld& world) {
        if (auto hit = world.Sample(point, maxDistance, filter.areaMask);
            hit && (!best || hit->distance < best->distance))
            best = hit;
    });
    return best;
}

bool NavMesh::CalculatePath(Vec3 source, Vec3 target, int areaMask, NavMeshPath& path) {
    return CalculatePath(source, target, NavMeshQueryFilter{kAnyAgentType, areaMask}, path);
}

bool NavMesh::CalculatePath(Vec3 source, Vec3 target, const NavMeshQueryFilter& filter, NavMeshPath& path) {
    // Clearing first means a failed call cannot leave the caller holding an earlier path.
    path.Clear();
    const NavWorld* world = WorldAt(source, filter);
    return world && world->CalculatePath(source, target, filter.areaMask, path);
}

bool NavMesh::Raycast(Vec3 source, Vec3 target, int areaMask, NavMeshHit& hit) {
    return Raycast(source, target, NavMeshQueryFilter{kAnyAgentType, areaMask}, hit);
}

bool NavMesh::Raycast(Vec3 source, Vec3 target, const NavMeshQueryFilter& filter, NavMeshHit& hit) {
    const NavWorld* world = WorldAt(source, filter);
    if (!world) {
        // With no mesh under the source the ray counts as blocked at once: the hit lies at the
        // source itself with a zero normal, so callers can read it whenever the result is true.
        hit = {source, Vec3{0}, 0, 0};
        return true;
    }
    return world->Raycast(source, target, filter.areaMask, hit);
}

std::optional<NavMeshHit> NavMesh::FindClosestEdge(Vec3 source, int areaMask) {
    return FindClosestEdge(source, NavMeshQueryFilter{kAnyAgentType, areaMask});
}

std::optional<NavMeshHit> NavMesh::FindClosestEdge(Vec3 source, const NavMeshQueryFilter& filter) {
    const NavWorld* world = WorldAt(source, filter);
    return world ? world->ClosestEdge(source, filter.areaMask) : std::nullopt;
}

}  // namespace Engine
