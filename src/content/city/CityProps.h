#pragma once

#include <vector>

#include "engine/scene/Scene.h"

namespace Wavebreak {

/// The street props the level scatters along the city's road waypoints: benches, bins, barrels, cones, crates,
/// hydrants, barriers, skips and parked cars. Each stands on its origin, draws with the city's facade material so that
/// a batch takes it in, and collides as one box.
std::vector<Engine::Template> CityPropTemplates();

}  // namespace Wavebreak
