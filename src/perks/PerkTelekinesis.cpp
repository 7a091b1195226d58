/*
 * Freezes and throws the current enemies in one pass, then shows the vignette and holds back
 * spawning for 2.5 seconds. What follows the wait only hides the vignette, ends the effect and
 * resumes spawning.
 */
#include "perks/PerkTelekinesis.h"

#include <limits>

#include "perks/EnemyWalk.h"
#include "world/enemies/Enemy.h"
#include "world/enemies/EnemySpawner.h"

namespace Wavebreak {

namespace {

constexpr float kActiveSeconds = 2.5f;
constexpr int kUnusedTicks = 10;
constexpr int kUnusedStun = 8;

}  // namespace

void PerkTelekinesis::TakeParts() {
    if (Owner().ChildCount() > 0) viniette = &Owner().Child(0);
}

Routine PerkTelekinesis::StartPerk() {
    BeginEffect();
    PlayPowerUpSound();
    if (viniette) viniette->SetActive(true);
    ThrowUpAllEnemies();
    if (enemySpawner) enemySpawner->DisableSpawnEnemy();
    co_await WaitForSeconds{kActiveSeconds};
    if (viniette) viniette->SetActive(false);
    EndEffect();
    // The reference is tested anew, since other code has run during the wait.
    if (enemySpawner) enemySpawner->EnableSpawnEnemy();
}

void PerkTelekinesis::ThrowUpAllEnemies() const {
    ForEveryEnemy([](Enemy& enemy) {
        // Frozen for good without damage: the throw does the killing.
        enemy.StartStan(true, false, kUnusedTicks, kUnusedStun, std::numeric_limits<float>::infinity());
        enemy.ThrowUp();
    });
}

}  // namespace Wavebreak
