#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/NavBuildSettings.h"
#include "engine/navigation/NavSources.h"
#include "engine/navigation/NavTypes.h"
#include "engine/scene/Component.h"

namespace Engine {

class NavWorld;

enum class NavCollectObjects { All, Children };

/// Builds and holds a navigation mesh for one agent type from the render meshes (or the static colliders) of the
/// scene or of the objects below it. Characters (objects with an agent or an obstacle, and skinned meshes) are left
/// out, as is what a `NavMeshModifier` ignores. While enabled, its mesh serves queries and agents; several surfaces may
/// live in a scene, one per agent type or per region. A copy has the settings but no mesh until it builds.
class NavMeshSurface : public Copyable<NavMeshSurface> {
public:
    NavBuildSettings settings;
    NavCollectObjects collectObjects = NavCollectObjects::All;
    NavGeometry useGeometry = NavGeometry::RenderMeshes;
    /// The area of gathered geometry that no modifier overrides.
    int defaultArea = NavArea::kWalkable;
    /// Objects on layers outside the mask are not gathered.
    uint32_t layerMask = ~0u;

    NavMeshSurface();
    NavMeshSurface(const NavMeshSurface& other);
    ~NavMeshSurface() override;

    int AgentTypeId() const { return settings.agentTypeId; }
    /// Gathers the geometry now and builds every tile; agents on the old mesh move to the new one. False when
    /// nothing walkable was found: the surface then has no mesh.
    bool BuildNavMesh();
    /// Builds from geometry given in world space instead of the scene's.
    bool BuildNavMesh(const std::vector<NavSourceMesh>& sources);
    bool HasData() const;
    /// Wall-clock seconds of the last build, for tuning.
    double LastBuildSeconds() const { return lastBuildSeconds; }
    /// The geometry a build would use now.
    std::vector<NavSourceMesh> CollectSources() const;

    /// The built mesh, or null. For the navigation module's own use.
    NavWorld* World() const { return world.get(); }

protected:
    /// A derived component that overrides these calls them, or its mesh stops serving while enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<NavWorld> world;
    double lastBuildSeconds = 0;
};

}  // namespace Engine
