#pragma once

#include <memory>
#include <span>

#include "engine/scene/Ref.h"
#include "platform/Namespace.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Wavebreak {

using SoundClip = std::shared_ptr<const AudioClip>;

/// The player's effect volume, 0 to 1: the "SOUNDS" preference over 100, read at every call.
float EffectVolume();

/// Plays `clip` once over whatever `source` plays, at the effect volume. A missing source or clip is silent.
void PlayEffect(const Ref<AudioSource>& source, const SoundClip& clip);

/// The same with one of `clips`, chosen uniformly at random.
void PlayAnyEffect(const Ref<AudioSource>& source, std::span<const SoundClip> clips);

}  // namespace Wavebreak
