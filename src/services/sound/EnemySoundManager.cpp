/*
 * Plays enemy voices on the callers' sources: the idle voice becomes the source's own clip, while
 * hits and deaths are one-off effects.
 */
#include "services/sound/EnemySoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"

namespace Wavebreak {

void EnemySoundManager::PlayZonkleSound(const Ref<AudioSource>& audioSource) {
    AudioSource* source = audioSource.Get();
    if (!source) return;
    // Set once, when the loop starts: a preference of 60 gives 0.2, and a later change does not
    // reach it.
    source->volume = EffectVolume() * kIdleVolumeShare;
    source->pitch = Random::Range(kIdleLowestPitch, kIdleHighestPitch);
    source->clip = _zonkleSound;
    source->loop = true;
    source->Play();
}

void EnemySoundManager::PlayHitSound(const Ref<AudioSource>& audioSource) {
    _audioSource = audioSource;
    PlayAnyEffect(_audioSource, _hitSounds);
}

void EnemySoundManager::PlayDeathSound(const Ref<AudioSource>& audioSource) {
    // Undoes the random pitch that PlayZonkleSound left on the source.
    if (AudioSource* source = audioSource.Get()) source->pitch = 1;
    _audioSource = audioSource;
    PlayAnyEffect(_audioSource, _deathSounds);
}

}  // namespace Wavebreak
