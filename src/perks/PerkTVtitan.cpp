/*
 * Stuns the current enemies in one pass, lights the hero's screen red and stops spawning for five
 * seconds. StartPerk takes back the light, the screen and the spawning pause after its wait.
 */
#include "perks/PerkTVtitan.h"

#include <limits>

#include "perks/EnemyWalk.h"
#include "world/enemies/Enemy.h"
#include "world/enemies/EnemySpawner.h"

namespace Wavebreak {

namespace {

constexpr float kActiveSeconds = 5;
constexpr int kDeathTicks = 5;
constexpr int kUnusedStun = 8;
constexpr Color kRed{1, 0, 0, 1};

}  // namespace

Routine PerkTVtitan::StartPerk() {
    BeginEffect();
    PlayOnHero(sound);
    StartRoutine(SmoothSwitchLight(true));
    screen.Light(kRed);
    KillAllEnemies();
    if (enemySpawner) enemySpawner->DisableSpawnEnemy();
    co_await WaitForSeconds{kActiveSeconds};
    StartRoutine(SmoothSwitchLight(false));
    screen.PutBack();
    EndEffect();
    if (enemySpawner) enemySpawner->EnableSpawnEnemy();
}

void PerkTVtitan::KillAllEnemies() const {
    ForEveryEnemy([](Enemy& enemy) {
        enemy.StartStan(true, true, kDeathTicks, kUnusedStun, std::numeric_limits<float>::infinity());
    });
}

void PerkTVtitan::OnDisable() {
    // If the perk is disabled during the wait, the picture returns now instead of at its end.
    screen.PutBack();
}

}  // namespace Wavebreak
