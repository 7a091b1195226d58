/*
 * Fits a gun's reload clip to the reload time through the source's pitch, then puts the pitch back
 * with a delayed call.
 */
#include "services/sound/WeaponSoundManager.h"

#include "engine/audio/AudioSource.h"

namespace Wavebreak {

void WeaponSoundManager::OnCreate() {
    _audioSource = Get<AudioSource>();
}

void WeaponSoundManager::PlayReloadSound(float reloadTime) {
    AudioSource* source = _audioSource.Get();
    if (!source || !_reloadSound || reloadTime <= 0) return;
    // A clip of 3 s for a reload of 1.5 s gets pitch 2 and ends with the reload.
    source->pitch = _reloadSound->Length() / reloadTime;
    PlayEffect(_audioSource, _reloadSound);
    Invoke("ResetPitch", reloadTime + kPitchResetDelay, [this] { ResetPitch(); });
}

void WeaponSoundManager::ResetPitch() {
    if (AudioSource* source = _audioSource.Get()) source->pitch = 1;
}

}  // namespace Wavebreak
