/*
 * Caches its partners on creation, then on the first frame picks a layout and starts one coroutine
 * that does the rest in timed steps. Partners are null-checked where they are used, so an absent
 * one drops its own step while the pauses still run.
 */
#include "world/flow/StartDesertMap.h"

#include "world/loot/LootSpawner.h"

#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "world/enemies/EnemySpawner.h"
#include "world/flow/PlayerSpawner.h"
#include "world/flow/StarterSteps.h"

namespace Wavebreak {

void StartDesertMap::OnCreate() {
    enemySpawner = Get<EnemySpawner>();
    lootSpawner = Get<LootSpawner>();
    playerSpawner = Owner().OwnerScene().FindAnyOf<PlayerSpawner>(true);
}

void StartDesertMap::OnStart() {
    if (!ForTitans()) PickStartLayout();
    StarterSteps::ApplyQuality();
    StartRoutine(StartSpawn());
}

void StartDesertMap::PickStartLayout() {
    // The upper bound of the integer `Range` is exclusive, so the draw is 0 or 1: 0 shows
    // `Start1`, 1 shows `Start2`.
    const bool second = Random::Range(0, 2) == 1;
    if (Start1) Start1->SetActive(!second);
    if (Start2) Start2->SetActive(second);
}

Routine StartDesertMap::StartSpawn() {
    const bool titans = ForTitans();
    waypoints = StarterSteps::RespawnPoints(Owner().OwnerScene());
    if (enemySpawner) enemySpawner->SetWaypoints(waypoints);
    co_await WaitForSeconds{StarterSteps::kStepPause};
    if (lootSpawner) lootSpawner->FindPoints();
    co_await WaitForSeconds{StarterSteps::kStepPause};
    if (playerSpawner) titans ? playerSpawner->DesertTitanSpawn() : playerSpawner->DesertSpawn();
    // Looks the hero up in the scene, so it has to come after the spawn call above.
    StarterSteps::DropGunNearHero(Owner().OwnerScene(), lootSpawner.Get());
    co_await WaitForSeconds{StarterSteps::kStepPause};
    if (lootSpawner) lootSpawner->Spawn();
    if (playerSpawner) titans ? playerSpawner->CameraDesertTitanSettings() : playerSpawner->CameraDesertSettings();
    co_await WaitForSeconds{StarterSteps::kStepPause};
    StarterSteps::RevealLevel();
}

}  // namespace Wavebreak
