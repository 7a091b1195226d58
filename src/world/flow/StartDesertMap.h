#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "platform/Namespace.h"

namespace Wavebreak {

class EnviroumentSpawner;
class LootSpawner;

class EnemySpawner;
class PlayerSpawner;

/// The starter of both desert maps. On its first frame it shows one of the two start layouts (the titans' map has
/// none), applies the stored quality and runs `StartSpawn`: the "Respawn" points go to the waves, the hero and
/// finish are spawned, the map's camera preset follows a step later, and the loading picture gives way to the
/// tutorial, 0.2 s of game time between steps. Wants `EnemySpawner` on its own object and one `PlayerSpawner` in
/// the scene.
class StartDesertMap : public Copyable<StartDesertMap> {
public:
    Ref<Object> Start1;
    Ref<Object> Start2;
    Ref<LootSpawner> lootSpawner;
    Ref<PlayerSpawner> playerSpawner;
    Ref<EnemySpawner> enemySpawner;
    std::vector<Ref<Object>> waypoints;

    Routine StartSpawn();

protected:
    void OnCreate() override;
    void OnStart() override;
    /// The titans' map: no start layouts, and the titans' camera preset.
    virtual bool ForTitans() const { return false; }

private:
    void PickStartLayout();
};

}  // namespace Wavebreak
