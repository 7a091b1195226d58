#pragma once

#include <array>

#include "services/PersistentService.h"
#include "services/sound/Effects.h"

namespace Wavebreak {

/// The voices of enemies and bosses, played on the caller's source at the effect volume.
class EnemySoundManager : public PersistentService<EnemySoundManager> {
public:
    /// The idle voice loops at a third of the effect volume, at a pitch drawn from this range.
    static constexpr float kIdleVolumeShare = 1.0f / 3;
    static constexpr float kIdleLowestPitch = 0.75f;
    static constexpr float kIdleHighestPitch = 1.11f;

    SoundClip _zonkleSound;
    std::array<SoundClip, 3> _hitSounds;
    std::array<SoundClip, 2> _deathSounds;

    /// Loops the idle voice, quietly and at a random pitch (an enemy's or boss's creation).
    void PlayZonkleSound(const Ref<AudioSource>& audioSource);

    // These two remember their source. A hit keeps the source's pitch; a death plays at pitch 1.
    void PlayHitSound(const Ref<AudioSource>& audioSource);
    void PlayDeathSound(const Ref<AudioSource>& audioSource);

    /// Plays on the remembered source.
    void PlaySound(const SoundClip& clip) { PlayEffect(_audioSource, clip); }

private:
    Ref<AudioSource> _audioSource;
};

}  // namespace Wavebreak
