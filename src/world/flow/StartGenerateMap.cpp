/*
 * Builds the playable city in a coroutine whose steps depend on each other: streets yield
 * waypoints, waypoints feed the enemy and surroundings spawners, and the hero must stand in the
 * scene before a gun can be dropped beside him. The `waypoints` list is the state the steps share,
 * filled once in `LayStreets` and read afterwards. Partners are found on creation and null-checked
 * at use, so an absent one skips its own step only.
 */
#include "world/flow/StartGenerateMap.h"

#include "world/loot/EnviroumentSpawner.h"
#include "world/loot/LootSpawner.h"

#include <ctime>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "world/city/RunTimeSample.h"
#include "world/city/TrelmWaypointsContainer.h"
#include "world/enemies/EnemySpawner.h"
#include "world/flow/PlayerSpawner.h"
#include "world/flow/StarterSteps.h"

namespace Wavebreak {

namespace {

constexpr int kCitySize = 1;

}  // namespace

void StartGenerateMap::OnCreate() {
    runTimeSample = Get<RunTimeSample>();
    enemySpawner = Get<EnemySpawner>();
    lootSpawner = Get<LootSpawner>();
    enviroumentSpawner = Get<EnviroumentSpawner>();
    playerSpawner = Owner().OwnerScene().FindAnyOf<PlayerSpawner>(true);
}

void StartGenerateMap::OnStart() {
    StarterSteps::ApplyQuality();
    StartRoutine(StartSpawn());
}

Routine StartGenerateMap::StartSpawn() {
    LayStreets();
    co_await WaitForSeconds{StarterSteps::kStepPause};
    RaiseBuildings();
    if (lootSpawner) lootSpawner->FindPoints();
    co_await WaitForSeconds{StarterSteps::kStepPause};
    // Relies on `LayStreets` having filled `waypoints` at the start of the routine.
    if (enviroumentSpawner) enviroumentSpawner->Spawn(waypoints);
    co_await WaitForSeconds{StarterSteps::kStepPause};
    if (playerSpawner) playerSpawner->Spawn();
    StarterSteps::DropGunNearHero(Owner().OwnerScene(), lootSpawner.Get());
    co_await WaitForSeconds{StarterSteps::kStepPause};
    if (lootSpawner) lootSpawner->Spawn();
    co_await WaitForSeconds{StarterSteps::kStepPause};
    StarterSteps::RevealLevel();
}

void StartGenerateMap::LayStreets() {
    if (runTimeSample) runTimeSample->GenerateCityAtRuntime(kCitySize);
    // The roads come out of the generation call just above, so this search has to follow it. Their
    // waypoints are appended road by road into one flat list.
    for (const TrelmWaypointsContainer* road : Owner().OwnerScene().FindAllOf<TrelmWaypointsContainer>())
        waypoints.insert(waypoints.end(), road->waypoints.begin(), road->waypoints.end());
    if (enemySpawner) enemySpawner->SetWaypoints(waypoints);
}

void StartGenerateMap::RaiseBuildings() {
    if (!runTimeSample) return;
    // `std::clock` counts processor time of the process, not wall time, and the start is taken
    // after the pause.
    const std::clock_t start = std::clock();
    runTimeSample->GenerateBuildings();
    // The bake needs the finished city object, reached through the generator; if either link is
    // null, the method ends with neither a bake nor a log line.
    Object* city = runTimeSample->generator ? runTimeSample->generator->cityMaker.Get() : nullptr;
    if (!city) return;
    const CityBake bake = BakeCity(*city, bakeSettings);
    const double cpu = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    Log::Info("City built in {:.2f} s of CPU: {} batches, navigation {}", cpu, bake.batches,
              bake.walkable ? "built" : "missing");
}

}  // namespace Wavebreak
