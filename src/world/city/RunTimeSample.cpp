/*
 * Hands city building to the `CityGenerator` carried by `cg`; with no generator both steps do
 * nothing.
 */
#include "world/city/RunTimeSample.h"

#include "engine/scene/Object.h"

namespace Wavebreak {

namespace {
constexpr float kDownTownSize = 100;
}

void RunTimeSample::OnCreate() {
    FetchGenerator();
}

void RunTimeSample::FetchGenerator() {
    generator = cg ? cg->Get<CityGenerator>() : nullptr;
}

void RunTimeSample::GenerateCityAtRuntime(int citySize) {
    if (Engine::Object* cars = Owner().OwnerScene().Find("CarContainer", true)) Engine::Destroy(*cars);
    FetchGenerator();
    if (generator) generator->GenerateCity(citySize, false);
}

void RunTimeSample::GenerateBuildings() {
    // Uses the generator from the last fetch, so a new `cg` counts here only after
    // `GenerateCityAtRuntime`.
    if (generator) generator->GenerateAllBuildings(withDownTownArea, kDownTownSize);
}

}  // namespace Wavebreak
