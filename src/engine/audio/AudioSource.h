#pragma once

#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays clips at its object's place. The settings are read every frame, so volume and pitch change live.
///
/// Playback is kept from unscaled game time by the audio system (which also moves the sound with the object), so
/// `IsPlaying` and `Time` read the same with or without a sound device. A source plays only while live: hiding or
/// disabling it stops everything it plays, and showing it again plays `clip` when `playOnEnable` is set.
class AudioSource : public Copyable<AudioSource> {
public:
    ClipRef clip;
    /// 0 to 1.
    float volume = 1;
    /// Playback speed; 1 is as recorded.
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = true;
    /// 0 plays the same everywhere; 1 fades with distance to the listener and pans.
    float spatialBlend = 0;
    /// Metres: full volume within the first, no further fading beyond the second.
    float minDistance = 1;
    float maxDistance = 500;

    AudioSource() = default;
    /// Copies the settings, not what is playing.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    /// Plays `clip` from the start, replacing what it played; ignored while not live or without a clip.
    void Play();
    /// Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    /// Plays `shot` once at `volumeScale` over whatever plays, without disturbing it; shots overlap.
    void PlayOneShot(ClipRef shot, float volumeScale = 1);

    /// The clip or a one-shot is sounding (not paused).
    bool IsPlaying() const;
    bool IsPaused() const { return main.playing && main.paused; }
    /// Seconds into the clip.
    float Time() const { return main.time; }
    int OneShotCount() const { return static_cast<int>(shots.size()); }

    /// For the audio system: advances every voice by `seconds` and frees those that ended.
    void Advance(float seconds);
    Voice& MainVoice() { return main; }
    std::span<Voice> OneShots() { return shots; }

    /// Sources that are live now, in the order they became so.
    static std::span<AudioSource* const> LiveSources();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Unregister();
    static void Silence(Voice& voice);

    Voice main;
    std::vector<Voice> shots;
    bool registered = false;
};

}  // namespace Engine
