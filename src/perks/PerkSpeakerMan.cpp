/*
 * Blinks the perk's sphere on and off with a sound, using an endless pulse routine that
 * `StartPerk` starts and stops.
 */
#include "perks/PerkSpeakerMan.h"

namespace Wavebreak {

namespace {

constexpr float kActiveSeconds = 5;
constexpr float kPulseOn = 0.4f;
constexpr float kPulseOff = 0.1f;

}  // namespace

Routine PerkSpeakerMan::StartPerk() {
    BeginEffect();
    SwitchCollider(true);
    RoutineHandle pulses = StartRoutine(StartSound());
    Destroy(Owner().OwnerScene().Instantiate(waveTemplate, {}, kIdentity, &Owner()), kActiveSeconds);
    co_await WaitForSeconds{kActiveSeconds};
    // The pulse loop has no end of its own; left running, it would switch the sphere on again
    // after the effect.
    StopRoutine(pulses);
    SwitchCollider(false);
    EndEffect();
}

Routine PerkSpeakerMan::StartSound() {
    while (true) {
        PlayOnHero(sound);
        SwitchCollider(true);
        // On and off make a 0.5 s cycle, about ten pulses in 5 s.
        co_await WaitForSeconds{kPulseOn};
        SwitchCollider(false);
        co_await WaitForSeconds{kPulseOff};
    }
}

}  // namespace Wavebreak
