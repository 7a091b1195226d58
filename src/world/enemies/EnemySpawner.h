#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "world/enemies/IEnemyTarget.h"

namespace Wavebreak {

class Enemy;

/// Sends endless waves of enemies once it is given the hero: after a wait set by the scene, the game level and the
/// skin, a batch of random enemies from `_enemyTemplates` at one spawn point a scene-set distance from the hero,
/// while the live enemies stay under the cap. It keeps the list of live wave enemies under the object "Enemy
/// Container", clears far unseen ones where the scene or skin asks, pauses and resumes for the area perks, and
/// clears them all when the boss fight starts.
class EnemySpawner : public Component {
public:
    std::vector<Template> _enemyTemplates;
    /// From the scene; titans get their own on the first frame.
    int _maxEnemyCount = 0;
    Ref<IEnemyTarget> player;
    RoutineHandle spawn;
    int selectedSkin = 0;
    Ref<Object> container;
    std::vector<Ref<Object>> waypoints;
    RoutineHandle destroyFarEnemies;
    std::vector<Ref<Enemy>> allEnemies;

    /// Live enemies registered with this spawner, the boss's parasites included.
    int CurrentEnemyCount() const { return currentEnemyCount; }
    void SetCurrentEnemyCount(int value) { currentEnemyCount = value; }

    /// Stores the hero and starts the waves (and the far clean-up where it applies).
    void SetPlayer(IEnemyTarget* hero);
    void SetWaypoints(std::vector<Ref<Object>> points) { waypoints = std::move(points); }
    /// The spawn point for the next batch; the origin, with a log line, when there is none.
    Vec3 FindNearestPoint() const;
    Vec3 TakeNearestPoint() const { return FindNearestPoint(); }
    void DisableSpawnEnemy();
    /// Does nothing once the boss fight has begun.
    void EnableSpawnEnemy();
    void RemoveEnemy(Enemy* enemy);
    /// Every listed enemy dies without reward or sound.
    void DestroyAllEnemies();

    Routine SpawnEnemies();
    Routine DestroyFarEnemies();

protected:
    void OnStart() override;

private:
    std::string_view SceneName() const;
    bool WaveTitan() const;
    void StartRoutines();
    void SpawnBatch();
    void SpawnOne(Vec3 point);
    /// Clears the first far enemy no camera sees; at most one a call.
    void ClearOneFarEnemy();

    int currentEnemyCount = 0;
    bool farClearStarted = false;
};

}  // namespace Wavebreak
