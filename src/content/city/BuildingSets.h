#pragma once

namespace Wavebreak {

class CityGenerator;

/// Gives the generator all eleven building sets of the city, one template per row of their tables.
void FillBuildingSets(CityGenerator& generator);

}  // namespace Wavebreak
