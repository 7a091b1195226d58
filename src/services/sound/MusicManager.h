#pragma once

#include "services/PersistentService.h"
#include "services/sound/Effects.h"

namespace Wavebreak {

/// The background music, played on the source of its own object at the "MUSIC" volume.
class MusicManager : public PersistentService<MusicManager> {
public:
    static constexpr const char* KEY_MUSIC = "MUSIC";
    /// The fade-in's step, and the game seconds between steps.
    static constexpr float kFadeStep = 0.01f;
    static constexpr float kFadeStepSeconds = 0.01f;

    SoundClip _menuMusic;
    SoundClip _gameMusic;

    /// Fades the menu's music in (the menu's first frame).
    void PlayMenuMusic();
    /// Switches to the game's music at the current volume (the hero's creation).
    void PlayGameMusic();

    /// Stores and applies a volume from 0 to 100.
    void ChangeMusicVolume(float value);

    /// The stored volume, 0 to 1.
    static float MusicVolume();

private:
    void OnKept() override;
    void OnStart() override;
    static Routine SmoothPlayCoroutine(Ref<AudioSource> source, SoundClip clip);

    Ref<AudioSource> _audioSource;
};

}  // namespace Wavebreak
