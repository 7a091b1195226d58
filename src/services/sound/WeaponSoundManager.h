#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "services/sound/Effects.h"

namespace Wavebreak {

/// A gun's sounds, played on the source of its own object at the effect volume.
class WeaponSoundManager : public Copyable<WeaponSoundManager> {
public:
    /// Game seconds after the reload's end at which the pitch goes back to 1.
    static constexpr float kPitchResetDelay = 0.1f;

    SoundClip _pickupSound;
    SoundClip _reloadSound;
    std::vector<SoundClip> _shootSounds;
    SoundClip _emptySound;

    void PlayPickupSound() { PlayEffect(_audioSource, _pickupSound); }
    void PlayShootSound() { PlayAnyEffect(_audioSource, _shootSounds); }
    void PlayEmptySound() { PlayEffect(_audioSource, _emptySound); }

    /// Plays the reload clip at the pitch that makes it last `reloadTime` seconds, and resets the pitch after.
    void PlayReloadSound(float reloadTime);
    void ResetPitch();

private:
    void OnCreate() override;

    Ref<AudioSource> _audioSource;
};

}  // namespace Wavebreak
