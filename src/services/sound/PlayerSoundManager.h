#pragma once

#include <array>

#include "services/PersistentService.h"
#include "services/sound/Effects.h"

namespace Wavebreak {

/// The sounds of the hero and its perks, played on the caller's source at the effect volume.
class PlayerSoundManager : public PersistentService<PlayerSoundManager> {
public:
    std::array<SoundClip, 3> _footstepSounds;
    SoundClip _getKeySound;
    SoundClip _healSound;
    SoundClip _openDoorSound;
    std::array<SoundClip, 5> _getHitSounds;
    SoundClip _getCaseSound;

    // Each of these remembers its source.
    void PlayFootstepSound(const Ref<AudioSource>& audioSource) { Remember(audioSource, _footstepSounds); }
    void PlayHealSound(const Ref<AudioSource>& audioSource) { Remember(audioSource, {&_healSound, 1}); }
    void PlayCasePickupSound(const Ref<AudioSource>& audioSource) { Remember(audioSource, {&_getCaseSound, 1}); }
    void PlayHitSound(const Ref<AudioSource>& audioSource) { Remember(audioSource, _getHitSounds); }
    void PlayGetKeySound(const Ref<AudioSource>& audioSource) { Remember(audioSource, {&_getKeySound, 1}); }
    void PlayOpenDoorSound(const Ref<AudioSource>& audioSource) { Remember(audioSource, {&_openDoorSound, 1}); }

    /// Plays on the remembered source.
    void PlaySound(const SoundClip& clip) { PlayEffect(_audioSource, clip); }
    /// Perk sounds, on the perk's own source.
    void PlaySound(const Ref<AudioSource>& source, const SoundClip& clip) { PlayEffect(source, clip); }

    /// Loops `clip` on `source` at the effect volume (the flight perk).
    void PlayLoopSound(const Ref<AudioSource>& source, const SoundClip& clip);
    /// Stops `source` and leaves it as an unused source is: no clip, no loop, full volume.
    void StopLoopSound(const Ref<AudioSource>& source);

private:
    void Remember(const Ref<AudioSource>& source, std::span<const SoundClip> clips) {
        _audioSource = source;
        PlayAnyEffect(_audioSource, clips);
    }

    Ref<AudioSource> _audioSource;
};

}  // namespace Wavebreak
