/*
 * Boosts the hero's run between two calls that must get the same `_runSpeedMultiply`, with the
 * wait between them.
 */
#include "perks/PerkFastRunning.h"

#include "perks/RunBoost.h"

namespace Wavebreak {

Routine PerkFastRunning::StartPerk() {
    BeginEffect();
    SpeedUpRun(HeroObject(), _runSpeedMultiply);
    if (_vfx) _vfx->SetActive(true);
    PlayPowerUpSound();
    co_await WaitForSeconds{_runTime};
    SlowRun(HeroObject(), _runSpeedMultiply);
    if (_vfx) _vfx->SetActive(false);
    EndEffect();
}

}  // namespace Wavebreak
