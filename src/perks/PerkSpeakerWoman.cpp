/*
 * Keeps the perk's collider on for three sound beats and lowers the health of enemies that collide
 * with it: StartPerk times the window, OnCollisionEnter does the work.
 */
#include "perks/PerkSpeakerWoman.h"

#include "engine/physics/Collision.h"
#include "engine/render/effects/ParticleSystem.h"
#include "perks/EnemyWalk.h"
#include "world/enemies/Enemy.h"

namespace Wavebreak {

namespace {

constexpr float kPulseGap = 0.25f;

}  // namespace

Routine PerkSpeakerWoman::StartPerk() {
    BeginEffect();
    SwitchCollider(true);
    Ref<Object> wave = &Owner().OwnerScene().Instantiate(waveTemplate, {}, kIdentity, &Owner());
    Ref<ParticleSystem> particles = wave->Get<ParticleSystem>();
    PlayOnHero(sound);
    co_await WaitForSeconds{kPulseGap};
    // Two rounds follow the opening sound, so the collider stays on for about 3 × 0.25 = 0.75 s.
    for (int pulse = 0; pulse < 2; ++pulse) {
        if (particles) particles->Emit(1);
        PlayOnHero(sound);
        co_await WaitForSeconds{kPulseGap};
    }
    if (wave) Destroy(*wave);
    SwitchCollider(false);
    EndEffect();
}

void PerkSpeakerWoman::OnCollisionEnter(const Collision& collision) {
    if (!collision.collider) return;
    if (Enemy* enemy = EnemyOf(*collision.collider)) enemy->SetLowHp();
}

}  // namespace Wavebreak
