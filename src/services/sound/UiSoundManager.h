#pragma once

#include <array>

#include "services/PersistentService.h"
#include "services/sound/Effects.h"

namespace Wavebreak {

/// The interface's sounds, played on the source of its own object.
class UiSoundManager : public PersistentService<UiSoundManager> {
public:
    std::array<SoundClip, 5> _tapSounds;
    std::array<SoundClip, 3> _powerUpSounds;
    std::array<SoundClip, 3> _skinChangeSounds;
    SoundClip _weaponChangeSound;
    std::array<SoundClip, 4> _popUpSounds;
    SoundClip _buySound;
    SoundClip _caseRewardSound;

    void PlayTapSound() { PlayAnyEffect(_audioSource, _tapSounds); }
    void PlayPowerUpSound() { PlayAnyEffect(_audioSource, _powerUpSounds); }
    void PlaySkinChangeSound() { PlayAnyEffect(_audioSource, _skinChangeSounds); }
    void PlayWeaponChangeSound() { PlayEffect(_audioSource, _weaponChangeSound); }
    void PlayPopUpSound() { PlayAnyEffect(_audioSource, _popUpSounds); }
    void PlayRouletteSound() { PlayEffect(_audioSource, _tapSounds.front()); }
    void PlayBuySound() { PlayEffect(_audioSource, _buySound); }
    void PlayCaseRewardSound() { PlayEffect(_audioSource, _caseRewardSound); }

private:
    void OnKept() override { _audioSource = Get<AudioSource>(); }

    Ref<AudioSource> _audioSource;
};

}  // namespace Wavebreak
