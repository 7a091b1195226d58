#pragma once

#include "services/PersistentService.h"
#include "services/sound/Effects.h"

namespace Wavebreak {

/// The background music, played on the source of its own object.
class MusicManager : public PersistentService<MusicManager> {
public:
    static constexpr const char* KEY_MUSIC = "MUSIC";

    SoundClip _menuMusic;
    SoundClip _gameMusic;

    /// Fades the menu's music in.
    void PlayMenuMusic();
    void PlayGameMusic();

    /// Stores and applies a volume from 0 to 100.
    void ChangeMusicVolume(float value);

private:
    void OnKept() override;
    void OnStart() override;
    Routine SmoothPlayCoroutine(SoundClip clip);

    Ref<AudioSource> _audioSource;
};

}  // namespace Wavebreak
