/*
 * Plays sound through OpenAL, with one process-wide record holding the device, its context and a
 * stack of free voices. `Open` must succeed before the other calls do anything: they test the
 * context and return early without it. A voice travels from `AcquireVoice` through `Start`, `Set`,
 * `Pause` and `Resume` back to `ReleaseVoice`, which makes it available again.
 */
#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace Engine::AudioDevice {
namespace {

constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 8.0f;

// Plain data only, so it stays readable for clips that release their buffers while the process ends.
struct Device {
    // Set before the attempt, so a failed opening is neither repeated nor logged again.
    bool tried = false;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::array<ALuint, kVoiceCount> voices{};
    std::array<ALuint, kVoiceCount> free{};
    int freeCount = 0;
};

// Initialised at compile time, so it can be used from other static initialisers whatever their
// order.
constinit Device instance;

Device& Instance() {
    return instance;
}

bool MakeVoices(Device& at) {
    // Clears any earlier error, so the check below sees only what the generation caused.
    alGetError();
    alGenSources(kVoiceCount, at.voices.data());
    if (alGetError() != AL_NO_ERROR) return false;
    for (ALuint voice : at.voices) {
        // Positions are taken relative to the listener, so the listener itself never has to be
        // moved.
        alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
        // Distance is attenuated by the engine, the same with and without a device.
        alSourcef(voice, AL_ROLLOFF_FACTOR, 0.0f);
    }
    at.free = at.voices;
    at.freeCount = kVoiceCount;
    return true;
}

// Clips still alive afterwards find no device and keep their buffers, which go with it.
void CloseAtExit() {
    Device& at = Instance();
    if (!at.context) return;
    // The sources go while their context is still current; the context is then detached,
    // destroyed, and its device closed. Clearing the pointers turns later calls into no-ops.
    alDeleteSources(kVoiceCount, at.voices.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(at.context);
    alcCloseDevice(at.device);
    at.context = nullptr;
    at.device = nullptr;
}

}  // namespace

bool Open() {
    Device& at = Instance();
    if (at.tried) return at.context != nullptr;
    at.tried = true;
    at.device = alcOpenDevice(nullptr);
    if (at.device) at.context = alcCreateContext(at.device, nullptr);
    if (at.context && alcMakeContextCurrent(at.context) && MakeVoices(at)) {
        std::atexit(CloseAtExit);
        return true;
    }
    if (at.context) alcDestroyContext(at.context);
    if (at.device) alcCloseDevice(at.device);
    at.context = nullptr;
    at.device = nullptr;
    Log::Warning("No sound device; the game runs silent");
    return false;
}

bool Available() {
    return Instance().context != nullptr;
}

uint32_t MakeBuffer(const AudioClip& clip) {
    if (!Available() || clip.Samples().empty()) return 0;
    ALuint buffer = 0;
    alGetError();
    alGenBuffers(1, &buffer);
    const ALenum format = clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    // The size is in bytes, not samples or frames: one second of stereo at 22050 Hz is 88200.
    alBufferData(buffer, format, clip.Samples().data(), static_cast<ALsizei>(clip.Samples().size_bytes()),
                 clip.SampleRate());
    if (alGetError() == AL_NO_ERROR) return buffer;
    alDeleteBuffers(1, &buffer);
    return 0;
}

void ReleaseBuffer(uint32_t buffer) {
    if (Available() && buffer) alDeleteBuffers(1, &buffer);
}

uint32_t AcquireVoice() {
    Device& at = Instance();
    if (!Available() || at.freeCount == 0) return 0;
    // The stack hands out the last entry first: with all 32 free, index 31 goes and 31 remain.
    return at.free[static_cast<size_t>(--at.freeCount)];
}

void ReleaseVoice(uint32_t voice) {
    if (!Available() || !voice) return;
    // Stopped first, since OpenAL refuses to change the buffer of a playing source. Detaching
    // matters too: a buffer still attached to a source cannot be deleted.
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, 0);
    Device& at = Instance();
    if (at.freeCount < kVoiceCount) at.free[static_cast<size_t>(at.freeCount++)] = voice;
}

void Start(uint32_t voice, uint32_t buffer, float offsetSeconds, bool loop) {
    if (!Available() || !voice || !buffer) return;
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(voice, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    // Set before playing, so a sound joined midway starts at its offset instead of its beginning.
    alSourcef(voice, AL_SEC_OFFSET, offsetSeconds);
    alSourcePlay(voice);
}

void Set(uint32_t voice, float gain, float pitch, Vec3 position, bool loop) {
    if (!Available() || !voice) return;
    alSourcef(voice, AL_GAIN, std::max(gain, 0.0f));
    alSourcef(voice, AL_PITCH, std::clamp(pitch, kMinPitch, kMaxPitch));
    // The device's axes are right-handed: forward is -z.
    alSource3f(voice, AL_POSITION, position.x, position.y, -position.z);
    alSourcei(voice, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void Pause(uint32_t voice) {
    if (!Available() || !voice) return;
    ALint state = 0;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    // Only a playing voice is paused, so repeated calls in every paused frame change nothing.
    if (state == AL_PLAYING) alSourcePause(voice);
}

void Resume(uint32_t voice) {
    if (!Available() || !voice) return;
    ALint state = 0;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    // Playing a source that is already playing restarts it, and a stopped one would begin again.
    // Checking for the paused state lets this be called each frame.
    if (state == AL_PAUSED) alSourcePlay(voice);
}

void SetMasterGain(float gain) {
    if (Available()) alListenerf(AL_GAIN, std::max(gain, 0.0f));
}

}  // namespace Engine::AudioDevice
