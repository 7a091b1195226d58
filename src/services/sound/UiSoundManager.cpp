/*
 * Plays the interface's sounds on the one source fetched in `OnKept`. Sounds held as a set are
 * passed whole to `PlayAnyEffect`, and single clips go to `PlayEffect`.
 */
#include "services/sound/UiSoundManager.h"

#include "engine/audio/AudioSource.h"

namespace Wavebreak {

void UiSoundManager::OnKept() {
    _audioSource = Get<AudioSource>();
}

void UiSoundManager::PlayTapSound() {
    PlayAnyEffect(_audioSource, _tapSounds);
}
void UiSoundManager::PlayPowerUpSound() {
    PlayAnyEffect(_audioSource, _powerUpSounds);
}
void UiSoundManager::PlaySkinChangeSound() {
    PlayAnyEffect(_audioSource, _skinChangeSounds);
}
void UiSoundManager::PlayWeaponChangeSound() {
    PlayEffect(_audioSource, _weaponChangeSound);
}
void UiSoundManager::PlayPopUpSound() {
    PlayAnyEffect(_audioSource, _popUpSounds);
}
void UiSoundManager::PlayRouletteSound() {
    // One fixed clip instead of the whole set, so that the ticks sound alike. The array has a
    // fixed size, so `front()` is valid even when no clip has been assigned.
    PlayEffect(_audioSource, _tapSounds.front());
}
void UiSoundManager::PlayBuySound() {
    PlayEffect(_audioSource, _buySound);
}
void UiSoundManager::PlayCaseRewardSound() {
    PlayEffect(_audioSource, _caseRewardSound);
}

}  // namespace Wavebreak
