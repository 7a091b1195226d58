#pragma once

namespace Engine {
class Scene;
}

namespace Wavebreak {

/// The size of a desert map: `scale` grows dunes, rocks and spacing alike (titans play at 3), the route runs from
/// z = 0 to `length` metres and is flat and clear for `routeHalfWidth` metres either side of x = 0.
struct DesertPlan {
    float scale;
    float length;
    float routeHalfWidth;
};

/// Dunes that rise away from the route, a packed-sand track along it, rocks and cacti beside it, posts marking it,
/// and the solid ground and invisible edges of the map.
void AddDesertTerrain(Engine::Scene& scene, const DesertPlan& plan);

}  // namespace Wavebreak
