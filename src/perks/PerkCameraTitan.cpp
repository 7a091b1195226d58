/*
 * Stuns the enemies present at the press and holds the spawner off for the length of the effect.
 * `StartPerk` sets the order, and `StunAllEnemies` goes through `ForEveryEnemy`.
 */
#include "perks/PerkCameraTitan.h"

#include <limits>

#include "perks/EnemyWalk.h"
#include "world/enemies/Enemy.h"
#include "world/enemies/EnemySpawner.h"

namespace Wavebreak {

namespace {

constexpr float kActiveSeconds = 5;
constexpr int kDeathTicks = 20;
constexpr int kStunSeconds = 3;

}  // namespace

Routine PerkCameraTitan::StartPerk() {
    BeginEffect();
    PlayOnHero(sound);
    StartRoutine(SmoothSwitchLight(true));
    StunAllEnemies();
    // No wait separates this from the stun, so the stunned group and the paused waves start
    // together.
    if (enemySpawner) enemySpawner->DisableSpawnEnemy();
    co_await WaitForSeconds{kActiveSeconds};
    StartRoutine(SmoothSwitchLight(false));
    EndEffect();
    if (enemySpawner) enemySpawner->EnableSpawnEnemy();
}

void PerkCameraTitan::StunAllEnemies() const {
    ForEveryEnemy([](Enemy& enemy) {
        // The infinite budget leaves the damage ticks without a limit of their own.
        enemy.StartStan(false, true, kDeathTicks, kStunSeconds, std::numeric_limits<float>::infinity());
        enemy.DecreaseMovementSpeed();
    });
}

}  // namespace Wavebreak
