/*
 * Starts and stops a looping sound on a source the caller passes in, doing nothing when that
 * source is gone. The remembered source of the one-shot sounds is neither used nor changed here.
 */
#include "services/sound/PlayerSoundManager.h"

#include "engine/audio/AudioSource.h"

namespace Wavebreak {

void PlayerSoundManager::PlayLoopSound(const Ref<AudioSource>& source, const SoundClip& clip) {
    AudioSource* looped = source.Get();
    if (!looped) return;
    looped->clip = clip;
    looped->loop = true;
    looped->volume = EffectVolume();
    looped->Play();
}

void PlayerSoundManager::StopLoopSound(const Ref<AudioSource>& source) {
    AudioSource* looped = source.Get();
    if (!looped) return;
    looped->Stop();
    looped->clip = nullptr;
    looped->loop = false;
    looped->volume = 1;
}

}  // namespace Wavebreak
