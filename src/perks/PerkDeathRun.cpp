/*
 * Speeds the hero up for a while and turns the perk's sphere into a killing zone. The trigger
 * handlers check no flag: switching the collider on and off is what bounds the killing.
 */
#include "perks/PerkDeathRun.h"

#include "perks/EnemyWalk.h"
#include "perks/RunBoost.h"

namespace Wavebreak {

namespace {

constexpr size_t kEffectChild = 2;

}  // namespace

void PerkDeathRun::TakeParts() {
    if (Owner().ChildCount() > kEffectChild) vfx = &Owner().Child(kEffectChild);
}

Routine PerkDeathRun::StartPerk() {
    BeginEffect();
    SpeedUpRun(HeroObject(), _runSpeedMultiply);
    if (vfx) vfx->SetActive(true);
    PlayPowerUpSound();
    SwitchCollider(true);
    co_await WaitForSeconds{_runTime};
    // Must get the same factor as `SpeedUpRun`, so `_runSpeedMultiply` has to stay unchanged
    // during the run.
    SlowRun(HeroObject(), _runSpeedMultiply);
    if (vfx) vfx->SetActive(false);
    SwitchCollider(false);
    EndEffect();
}

void PerkDeathRun::OnTriggerEnter(Collider& other) {
    KillEnemyOf(other);
}

void PerkDeathRun::OnTriggerStay(Collider& other) {
    KillEnemyOf(other);
}

}  // namespace Wavebreak
