#pragma once

#include <memory>
#include <span>

#include "engine/audio/AudioSource.h"
#include "platform/Namespace.h"

namespace Wavebreak {

using SoundClip = std::shared_ptr<const AudioClip>;

/// The player's effect volume, 0 to 1.
float EffectVolume();

/// Plays `clip` once over whatever `source` plays, at the effect volume. A missing source or clip is silent.
void PlayEffect(Ref<AudioSource> source, const SoundClip& clip);

/// The same with one of `clips`, chosen at random.
void PlayAnyEffect(Ref<AudioSource> source, std::span<const SoundClip> clips);

}  // namespace Wavebreak
