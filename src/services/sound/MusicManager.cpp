/*
 * Keeps the music volume as a stored percentage and turns it into the 0 to 1 scale of the audio
 * source. `OnKept` fetches the source and stores 100 when no volume is stored yet. Menu music
 * fades in through a routine, while game music takes the stored volume at once.
 */
#include "services/sound/MusicManager.h"

#include "engine/audio/AudioSource.h"
#include "services/profile/EnginePreferences.h"

namespace Wavebreak {
namespace {

constexpr float kPercent = 100;

}  // namespace

float MusicManager::MusicVolume() {
    return Preferences().GetFloat(KEY_MUSIC) / kPercent;
}

void MusicManager::OnKept() {
    EnginePreferences::InstallUnlessSet();
    _audioSource = Get<AudioSource>();
    if (!Preferences().HasKey(KEY_MUSIC)) Preferences().SetFloat(KEY_MUSIC, kPercent);
}

void MusicManager::OnStart() {
    // Only the object that `Instance` refers to starts the music, so a second copy stays silent.
    if (Instance != this) return;
    PlayMenuMusic();
}

void MusicManager::PlayMenuMusic() {
    StartRoutine(SmoothPlayCoroutine(_audioSource, _menuMusic));
}

void MusicManager::PlayGameMusic() {
    AudioSource* source = _audioSource.Get();
    if (!source) return;
    source->clip = _gameMusic;
    source->volume = MusicVolume();
    source->Play();
}

void MusicManager::ChangeMusicVolume(float value) {
    Preferences().SetFloat(KEY_MUSIC, value);
    if (AudioSource* source = _audioSource.Get()) source->volume = value / kPercent;
}

Routine MusicManager::SmoothPlayCoroutine(Ref<AudioSource> source, SoundClip clip) {
    if (!source) co_return;
    source->volume = 0;
    source->clip = std::move(clip);
    source->Play();
    // The target is read at every step, so a change in the settings during the fade holds.
    while (source && source->volume < MusicVolume()) {
        // At a stored 50 the steps of 0.01 go on until the volume is no longer below 0.5, about 50
        // of them. `PlayGameMusic` sets the volume to the target, which also ends a running fade.
        source->volume += kFadeStep;
        co_await WaitForSeconds{kFadeStepSeconds};
    }
}

}  // namespace Wavebreak
