#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "platform/Namespace.h"
#include "world/city/CityBaking.h"

namespace Wavebreak {

class EnviroumentSpawner;
class LootSpawner;

class EnemySpawner;
class PlayerSpawner;
class RunTimeSample;

/// The city map's starter: on its first frame it applies the stored quality and runs `StartSpawn`, which builds the
/// streets and hands their waypoints to the waves, fills the blocks with buildings and bakes them, spawns the hero
/// and finish, and finally hides the loading picture and opens the tutorial, 0.2 s of game time between steps.
/// Wants `RunTimeSample` and `EnemySpawner` on its own object and one `PlayerSpawner` in the scene.
class StartGenerateMap : public Copyable<StartGenerateMap> {
public:
    Ref<RunTimeSample> runTimeSample;
    Ref<LootSpawner> lootSpawner;
    Ref<EnviroumentSpawner> enviroumentSpawner;
    Ref<PlayerSpawner> playerSpawner;
    Ref<EnemySpawner> enemySpawner;
    /// The enemy spawn points: every road waypoint of the generated city.
    std::vector<Ref<Object>> waypoints;
    /// How the finished city is batched and made walkable.
    CityBakeSettings bakeSettings;

    Routine StartSpawn();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void LayStreets();
    void RaiseBuildings();
};

}  // namespace Wavebreak
