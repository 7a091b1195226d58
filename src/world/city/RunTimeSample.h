#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "world/city/CityGenerator.h"

namespace Wavebreak {

/// The entry the first map's starter calls to have its city built: first the streets, then the buildings.
class RunTimeSample : public Engine::Copyable<RunTimeSample> {
public:
    Engine::Ref<Engine::Object> cg;             ///< Carries the `CityGenerator`.
    Engine::Ref<CityGenerator> generator;       ///< Fetched from `cg` at creation and at each generation.
    Engine::Ref<Engine::Object> trafficSystem;  ///< Kept for the scene's wiring; the game never drives traffic.
    bool withDownTownArea = true;
    bool rightHand = true;

    /// Removes any "CarContainer", then lays the streets of that size with no second city.
    void GenerateCityAtRuntime(int citySize);
    /// Fills the streets' markers with buildings, downtown as set, over a downtown size of 100.
    void GenerateBuildings();
    void WithDownTownArea(bool value) { withDownTownArea = value; }
    void RightHand(bool value) { rightHand = value; }

protected:
    void OnCreate() override;

private:
    void FetchGenerator();
};

}  // namespace Wavebreak
