#pragma once

#include <vector>

#include "engine/scene/Scene.h"

namespace Wavebreak {

class CityGenerator;

/// The large street blocks, one per layout of the street grid: roads with their waypoints, pavements, and the
/// marker groups the generator fills.
std::vector<Engine::Template> LargeBlockTemplates();
/// The city's border: the ring road, the lots facing it, the country beyond and the edge of the playable space.
std::vector<Engine::Template> MiniBorderTemplates();
/// Gives the generator everything it draws from: street blocks, border and building sets.
void FillCityGenerator(CityGenerator& generator);

}  // namespace Wavebreak
