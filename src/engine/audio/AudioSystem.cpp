/*
 * Connects the sources' playback state to device voices once per frame. `Update` first advances
 * the time of the live sources, which may end sounds and free their voices, and then, given a
 * device, places each sound around the listener and starts, moves, pauses or resumes its voice.
 * The sources' own clocks decide when a sound ends; the device only follows them.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

// A null transform means no listener: sounds are then placed from the origin along the world's
// axes.
struct Ears {
    Vec3 position{0, 0, 0};
    const Transform* transform = nullptr;
};

Ears Listen() {
    Ears ears;
    if (AudioListener* listener = AudioListener::Current()) {
        ears.transform = &listener->GetTransform();
        ears.position = ears.transform->Position();
    }
    return ears;
}

// Where the sound is heard from, relative to the ears; a 2D sound sits on them.
Vec3 Placement(const AudioSource& source, const Ears& ears, float& gain) {
    const Vec3 offset = source.GetTransform().Position() - ears.position;
    gain *= SpatialGain(Length(offset), source.minDistance, source.maxDistance, source.spatialBlend);
    if (source.spatialBlend <= 0) return {0, 0, 0};
    const Vec3 local = ears.transform ? ears.transform->InverseTransformDirection(offset) : offset;
    // Only the direction is kept, because distance is already in the gain. The length is the
    // blend, so 0.5 puts the sound half a unit away, nearer the centre than a fully spatial one.
    return Normalized(local) * source.spatialBlend;
}

void Follow(Voice& voice, float gain, float pitch, Vec3 place, bool paused) {
    // Handled before a voice is acquired, so a paused sound that has none does not take one from
    // the pool.
    if (paused) {
        AudioDevice::Pause(voice.deviceVoice);
        return;
    }
    if (!voice.deviceVoice) {
        voice.deviceVoice = AudioDevice::AcquireVoice();
        if (!voice.deviceVoice) return;  // all busy: this sound goes unheard, its time still runs
        // Set before the start, so the first samples already have the right gain, pitch and place.
        AudioDevice::Set(voice.deviceVoice, gain, pitch, place, voice.loop);
        // Starts from the sound's own clock: at pitch 1, one that waited 0.4 seconds for a free
        // voice begins 0.4 seconds in.
        AudioDevice::Start(voice.deviceVoice, voice.clip->DeviceBuffer(), voice.time, voice.loop);
        return;
    }
    AudioDevice::Set(voice.deviceVoice, gain, pitch, place, voice.loop);
    AudioDevice::Resume(voice.deviceVoice);
}

void Sound(AudioSource& source, const Ears& ears) {
    // Muting only zeroes the gain; the sound keeps its voice and its time runs on.
    float gain = source.mute ? 0.0f : source.volume;
    const Vec3 place = Placement(source, ears, gain);
    const bool paused = AudioListener::Paused();
    if (Voice& main = source.MainVoice(); main.playing) Follow(main, gain, source.pitch, place, paused || main.paused);
    for (Voice& shot : source.OneShots())
        Follow(shot, gain * shot.volumeScale, source.pitch, place, paused || shot.paused);
}

}  // namespace

AudioSystem::AudioSystem(bool join) : device(AudioDevice::Open()) {
    if (join && Runtime::Exists()) {
        joined = &Runtime::Current();
        joined->AddSystem(FramePhase::AfterLateUpdate, *this);
    }
}

// Comparing the address also covers a different runtime having taken the first one's place.
AudioSystem::~AudioSystem() {
    // The runtime may have gone first.
    if (joined && Runtime::Exists() && &Runtime::Current() == joined) joined->RemoveSystem(*this);
}

void AudioSystem::RunPhase(FramePhase phase, float) {
    // The phase's own delta is ignored in favour of unscaled time, so slowing the game does not
    // slow its sounds.
    if (phase == FramePhase::AfterLateUpdate) Update(Time::UnscaledDeltaTime());
}

void AudioSystem::Update(float seconds) {
    const bool paused = AudioListener::Paused();
    // Every source advances before any sounds, so voices freed in this frame can go to sounds
    // still waiting.
    for (AudioSource* source : AudioSource::LiveSources()) source->Advance(paused ? 0.0f : seconds);
    if (!device) return;
    AudioDevice::SetMasterGain(AudioListener::Volume());
    const Ears ears = Listen();
    for (AudioSource* source : AudioSource::LiveSources()) Sound(*source, ears);
}

}  // namespace Engine
