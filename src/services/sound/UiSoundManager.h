#pragma once

#include <array>

#include "services/PersistentService.h"
#include "services/sound/Effects.h"

namespace Wavebreak {

/// The interface's sounds, played on the source of its own object at the effect volume.
class UiSoundManager : public PersistentService<UiSoundManager> {
public:
    std::array<SoundClip, 5> _tapSounds;
    std::array<SoundClip, 3> _powerUpSounds;
    std::array<SoundClip, 3> _skinChangeSounds;
    SoundClip _weaponChangeSound;
    std::array<SoundClip, 4> _popUpSounds;
    SoundClip _buySound;
    SoundClip _caseRewardSound;

    /// Every button.
    void PlayTapSound();
    /// Upgrades and several perks.
    void PlayPowerUpSound();
    void PlaySkinChangeSound();
    void PlayWeaponChangeSound();
    /// Level start.
    void PlayPopUpSound();
    /// Each tick of the case roulette: the first tap clip.
    void PlayRouletteSound();
    void PlayBuySound();
    void PlayCaseRewardSound();

private:
    void OnKept() override;

    Ref<AudioSource> _audioSource;
};

}  // namespace Wavebreak
