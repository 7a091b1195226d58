#pragma once

#include <array>

#include "services/PersistentService.h"
#include "services/sound/Effects.h"

namespace Wavebreak {

/// The voices of enemies and bosses, played on the caller's source.
class EnemySoundManager : public PersistentService<EnemySoundManager> {
public:
    SoundClip _zonkleSound;
    std::array<SoundClip, 3> _hitSounds;
    std::array<SoundClip, 2> _deathSounds;

    /// Loops the idle voice, quietly and at a random pitch.
    void PlayZonkleSound(Ref<AudioSource> audioSource);

    // These two remember their source.
    void PlayHitSound(Ref<AudioSource> audioSource) { PlayAnyEffect(_audioSource = audioSource, _hitSounds); }
    void PlayDeathSound(Ref<AudioSource> audioSource);

    /// Plays on the remembered source.
    void PlaySound(const SoundClip& clip) { PlayEffect(_audioSource, clip); }

private:
    Ref<AudioSource> _audioSource;
};

}  // namespace Wavebreak
