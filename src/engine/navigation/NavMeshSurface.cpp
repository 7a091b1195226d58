/*
 * Owns the mesh of one surface and runs its builds: sources are gathered from the scene or handed
 * in, joined with the current links and carves, and passed to NavWorld. Registration follows
 * enabling, while the mesh itself outlives a disable.
 */
#include "engine/navigation/NavMeshSurface.h"

#include <chrono>

#include "engine/navigation/NavExtras.h"
#include "engine/navigation/NavRegistry.h"
#include "engine/navigation/NavSources.h"
#include "engine/navigation/NavWorld.h"

namespace Engine {

NavMeshSurface::NavMeshSurface() = default;

// The mesh is uniquely owned and so is not copied.
NavMeshSurface::NavMeshSurface(const NavMeshSurface& other)
    : Copyable(other),
      settings(other.settings),
      collectObjects(other.collectObjects),
      useGeometry(other.useGeometry),
      defaultArea(other.defaultArea),
      layerMask(other.layerMask) {}

NavMeshSurface::~NavMeshSurface() {
    NavRegistry::Remove(NavRegistry::Get().surfaces, this);
}

void NavMeshSurface::OnEnable() {
    NavRegistry::Add(NavRegistry::Get().surfaces, this);
}

void NavMeshSurface::OnDisable() {
    NavRegistry::Remove(NavRegistry::Get().surfaces, this);
}

std::vector<NavSourceMesh> NavMeshSurface::CollectSources() const {
    // A null root stands for the whole scene.
    const Object* root = collectObjects == NavCollectObjects::Children ? &Owner() : nullptr;
    return GatherNavSources(Owner().OwnerScene(), root, useGeometry, layerMask, defaultArea);
}

bool NavMeshSurface::BuildNavMesh() {
    return BuildNavMesh(CollectSources());
}

bool NavMeshSurface::BuildNavMesh(const std::vector<NavSourceMesh>& sources) {
    const auto begin = std::chrono::steady_clock::now();
    // Rebuilds reuse the same NavWorld, so its address alone does not tell an agent that the mesh
    // changed; the generation does.
    if (!world) world = std::make_unique<NavWorld>();
    const bool built = world->Build(settings, sources, CurrentNavExtras(AgentTypeId()));
    lastBuildSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    if (!built) Log::Warning("Navigation surface on '{}' found nothing walkable", Owner().name);
    return built;
}

bool NavMeshSurface::HasData() const {
    // A world can exist and still be empty, so both are checked.
    return world && !world->Empty();
}

}  // namespace Engine
