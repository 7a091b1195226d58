#pragma once

#include "engine/navigation/NavBuildSettings.h"

namespace Engine {
class Object;
}

namespace Wavebreak {

/// How a finished city is made cheap to draw and walkable: the batcher's cell size and the navigation mesh's build.
struct CityBakeSettings {
    float batchCell = 96;  ///< Metres.
    Engine::NavBuildSettings navigation;
};

struct CityBake {
    int batches = 0;
    bool walkable = false;  ///< A navigation mesh was built.
    double navSeconds = 0;  ///< Wall-clock time of the mesh build.
};

/// Merges the city's static meshes into batches by cell, and builds one navigation mesh over the solid colliders
/// below `city` (buildings, pavements, ground), which is far cheaper than building it from what is drawn.
CityBake BakeCity(Engine::Object& city, const CityBakeSettings& settings);

}  // namespace Wavebreak
