#pragma once

#include <array>

#include "services/PersistentService.h"
#include "services/sound/Effects.h"

namespace Wavebreak {

/// The sounds of the hero and its perks, played on the caller's source.
class PlayerSoundManager : public PersistentService<PlayerSoundManager> {
public:
    std::array<SoundClip, 3> _footstepSounds;
    SoundClip _getKeySound;
    SoundClip _healSound;
    SoundClip _openDoorSound;
    std::array<SoundClip, 5> _getHitSounds;
    SoundClip _getCaseSound;

    // Each of these remembers its source.
    void PlayFootstepSound(Ref<AudioSource> audioSource) { PlayAnyEffect(_audioSource = audioSource, _footstepSounds); }
    void PlayHealSound(Ref<AudioSource> audioSource) { PlayEffect(_audioSource = audioSource, _healSound); }
    void PlayCasePickupSound(Ref<AudioSource> audioSource) { PlayEffect(_audioSource = audioSource, _getCaseSound); }
    void PlayHitSound(Ref<AudioSource> audioSource) { PlayAnyEffect(_audioSource = audioSource, _getHitSounds); }
    void PlayGetKeySound(Ref<AudioSource> audioSource) { PlayEffect(_audioSource = audioSource, _getKeySound); }
    void PlayOpenDoorSound(Ref<AudioSource> audioSource) { PlayEffect(_audioSource = audioSource, _openDoorSound); }

    /// Plays on the remembered source.
    void PlaySound(const SoundClip& clip) { PlayEffect(_audioSource, clip); }
    void PlaySound(Ref<AudioSource> source, const SoundClip& clip) { PlayEffect(source, clip); }

    void PlayLoopSound(Ref<AudioSource> source, const SoundClip& clip);
    void StopLoopSound(Ref<AudioSource> source);

private:
    Ref<AudioSource> _audioSource;
};

}  // namespace Wavebreak
