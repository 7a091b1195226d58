/*
 * Plays one-off effects at the volume preference, read afresh for each sound, so a changed setting
 * reaches the next one.
 */
#include "services/sound/Effects.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "services/profile/PlayerUpdate.h"

namespace Wavebreak {
namespace {

constexpr float kPercent = 100;

}  // namespace

float EffectVolume() {
    return PlayerUpdate::Sounds() / kPercent;
}

void PlayEffect(const Ref<AudioSource>& source, const SoundClip& clip) {
    if (AudioSource* playing = source.Get(); playing && clip) playing->PlayOneShot(clip, EffectVolume());
}

void PlayAnyEffect(const Ref<AudioSource>& source, std::span<const SoundClip> clips) {
    // Range leaves out its upper bound, so an empty span would offer no index to draw.
    if (clips.empty()) return;
    PlayEffect(source, clips[Random::Range(0, static_cast<int>(clips.size()))]);
}

}  // namespace Wavebreak
