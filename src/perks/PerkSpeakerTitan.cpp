/*
 * Sends out a wave that stuns enemies in two ways: `StanAllEnemies` once for those in the
 * container, and `OnCollisionEnter` for those that touch the sphere. Counting from the press, the
 * stun falls at 0.25 s, the sphere goes off at 0.75 s and the spawner resumes at 2.75 s.
 */
#include "perks/PerkSpeakerTitan.h"

#include <limits>

#include "engine/physics/Collision.h"
#include "engine/render/effects/ParticleSystem.h"
#include "perks/EnemyWalk.h"
#include "world/enemies/Enemy.h"
#include "world/enemies/EnemySpawner.h"

namespace Wavebreak {

namespace {

constexpr float kBeforeWave = 0.25f;
constexpr float kWaveSeconds = 0.5f;
constexpr float kWavesBackAfter = 2;
constexpr int kWaveTicks = 10;
constexpr int kWaveStun = 3;
constexpr float kWaveBudget = 3;
constexpr int kTouchTicks = 2;
constexpr int kTouchStun = 8;

}  // namespace

Routine PerkSpeakerTitan::StartPerk() {
    BeginEffect();
    SwitchCollider(true);
    Ref<Object> wave = &Owner().OwnerScene().Instantiate(waveTemplate, {}, kIdentity, &Owner());
    Ref<ParticleSystem> particles = wave->Get<ParticleSystem>();
    PlayOnHero(sound);
    if (enemySpawner) enemySpawner->DisableSpawnEnemy();
    co_await WaitForSeconds{kBeforeWave};
    if (particles) particles->Emit(1);
    StanAllEnemies();
    co_await WaitForSeconds{kWaveSeconds};
    // The reference is checked because the wave object may be gone after the waits.
    if (wave) Destroy(*wave);
    SwitchCollider(false);
    EndEffect();
    // The routine outlives the effect: the perk is already cooling while this wait holds the waves
    // back.
    co_await WaitForSeconds{kWavesBackAfter};
    if (enemySpawner) enemySpawner->EnableSpawnEnemy();
}

void PerkSpeakerTitan::StanAllEnemies() const {
    ForEveryEnemy([](Enemy& enemy) { enemy.StartStan(false, true, kWaveTicks, kWaveStun, kWaveBudget); });
}

void PerkSpeakerTitan::OnCollisionEnter(const Collision& collision) {
    if (!collision.collider) return;
    // Two ticks mean half the health each, and this stun has no budget limit, unlike the wave's 3.
    if (Enemy* enemy = EnemyOf(*collision.collider))
        enemy->StartStan(true, true, kTouchTicks, kTouchStun, std::numeric_limits<float>::infinity());
}

}  // namespace Wavebreak
