#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "services/sound/Effects.h"

namespace Wavebreak {

/// A gun's sounds, played on the source of its own object.
class WeaponSoundManager : public Component {
public:
    SoundClip _pickupSound;
    SoundClip _reloadSound;
    std::vector<SoundClip> _shootSounds;
    SoundClip _emptySound;

    void PlayPickupSound() { PlayEffect(_audioSource, _pickupSound); }
    void PlayShootSound() { PlayAnyEffect(_audioSource, _shootSounds); }
    void PlayEmptySound() { PlayEffect(_audioSource, _emptySound); }

    /// Plays the reload clip at the pitch that makes it last `reloadTime` seconds.
    void PlayReloadSound(float reloadTime);
    void ResetPitch();

private:
    void OnCreate() override { _audioSource = Get<AudioSource>(); }

    Ref<AudioSource> _audioSource;
};

}  // namespace Wavebreak
