#pragma once

#include "engine/math/Color.h"
#include "world/flow/PlayerSpawner.h"

namespace Engine {
class Scene;
}

namespace Wavebreak {

/// The size of a desert map: `scale` grows dunes, rocks and spacing alike (titans play at 3), the route runs from
/// z = 0 to `length` metres and is flat and clear for `routeHalfWidth` metres either side of x = 0. The hero's camera
/// sees the map through `grade`, which lifts every colour; `Paint` gives the colour that shows as the one meant.
struct DesertPlan {
    float scale;
    float length;
    float routeHalfWidth;
    /// From one enemy spawn point to the next along the route, sized to the waves' window ahead of the hero.
    float spawnSpacing;
    PlayerSpawner::CameraPreset grade;

    Engine::Color Paint(Engine::Color seen) const;
};

/// Dunes that rise away from the route, a packed-sand track along it, rocks and cacti beside it, posts marking it,
/// and the solid ground and invisible edges of the map.
void AddDesertTerrain(Engine::Scene& scene, const DesertPlan& plan);

}  // namespace Wavebreak
