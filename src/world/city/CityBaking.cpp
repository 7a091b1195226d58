#include "world/city/CityBaking.h"

#include "engine/navigation/NavMeshSurface.h"
#include "engine/render/StaticBatcher.h"
#include "engine/scene/Object.h"

namespace Wavebreak {

using namespace Engine;

CityBake BakeCity(Object& city, const CityBakeSettings& settings) {
    CityBake bake;
    bake.batches = StaticBatcher::Merge(city, settings.batchCell);
    NavMeshSurface& surface = city.Require<NavMeshSurface>();
    surface.settings = settings.navigation;
    surface.collectObjects = NavCollectObjects::Children;
    surface.useGeometry = NavGeometry::PhysicsColliders;
    bake.walkable = surface.BuildNavMesh();
    bake.navSeconds = surface.LastBuildSeconds();
    return bake;
}

}  // namespace Wavebreak
