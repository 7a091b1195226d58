/*
 * Keeps what each source is playing and the list of live sources. `Play` and `PlayOneShot` only
 * mark voices as playing; the audio system later gives them device voices, and `Silence` returns
 * those to the pool. Both do nothing unless the source is registered, which `OnEnable` and
 * `OnDisable` control.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"

namespace Engine {
namespace {

std::vector<AudioSource*>& Live() {
    static std::vector<AudioSource*> live;
    return live;
}

}  // namespace

// The voices and the registration are left at their defaults: a copy must not share device voice
// ids that both would release, and it joins the live list through its own `OnEnable`.
AudioSource::AudioSource(const AudioSource& other)
    : Copyable<AudioSource>(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      mute(other.mute),
      playOnEnable(other.playOnEnable),
      spatialBlend(other.spatialBlend),
      minDistance(other.minDistance),
      maxDistance(other.maxDistance) {}

AudioSource::~AudioSource() {
    // Returns the device voices, then leaves the list so no dangling pointer stays in it.
    Stop();
    Unregister();
}

std::span<AudioSource* const> AudioSource::LiveSources() {
    return Live();
}

void AudioSource::OnEnable() {
    if (!registered) Live().push_back(this);
    registered = true;
    if (playOnEnable && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
    Unregister();
}

void AudioSource::Unregister() {
    if (!registered) return;
    std::erase(Live(), this);
    registered = false;
}

void AudioSource::Silence(Voice& voice) {
    // An id of 0 is ignored, so a voice that never reached the device can be silenced too.
    AudioDevice::ReleaseVoice(voice.deviceVoice);
    voice.deviceVoice = 0;
    voice.playing = voice.paused = voice.fresh = false;
    voice.time = 0;
}

void AudioSource::Play() {
    if (!registered || !clip) return;
    // Gives up the old device voice, so the new clip gets started from time 0 rather than
    // continuing on it.
    Silence(main);
    main.clip = clip;
    main.loop = loop;
    main.playing = main.fresh = true;
}

void AudioSource::Stop() {
    Silence(main);
    for (Voice& shot : shots) Silence(shot);
    shots.clear();
}

void AudioSource::Pause() {
    if (main.playing) main.paused = true;
    for (Voice& shot : shots) shot.paused = true;
}

void AudioSource::UnPause() {
    main.paused = false;
    for (Voice& shot : shots) shot.paused = false;
}

void AudioSource::PlayOneShot(ClipRef shot, float volumeScale) {
    if (!registered || !shot) return;
    Voice& added = shots.emplace_back();
    added.clip = std::move(shot);
    added.volumeScale = volumeScale;
    added.playing = added.fresh = true;
}

bool AudioSource::IsPlaying() const {
    if (main.Running()) return true;
    return std::any_of(shots.begin(), shots.end(), [](const Voice& shot) { return shot.Running(); });
}

void AudioSource::Advance(float seconds) {
    // Copied every frame, so switching `loop` affects the clip already playing.
    main.loop = loop;
    main.Advance(seconds, pitch);
    if (!main.playing) Silence(main);
    for (Voice& shot : shots) {
        shot.Advance(seconds, pitch);
        // Silenced before the removal below, while the device voice's id is still known; otherwise
        // the pool would lose it.
        if (!shot.playing) Silence(shot);
    }
    std::erase_if(shots, [](const Voice& shot) { return !shot.playing; });
}

}  // namespace Engine
