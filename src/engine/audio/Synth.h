#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

/// A small sound designer: oscillators shaped by envelopes and pitch sweeps, filters, mixing and echo, over mono
/// float buffers. Every result depends only on the arguments, so a sound is the same on every run and machine.
namespace Engine::Synth {

inline constexpr int kSampleRate = 22050;

using Buffer = std::vector<float>;

enum class Wave : uint8_t { Sine, Square, Saw, Triangle, Noise };

/// Attack, decay and release in seconds; sustain is a level from 0 to 1.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.1f;

    /// The level `t` seconds into a note held for `held` seconds: a rise to 1 over the attack, a fall to the
    /// sustain level over the decay, then, once let go, a linear fade to 0 over the release.
    float Level(float t, float held) const;
};

struct Tone {
    Wave wave = Wave::Sine;
    /// Hertz at the start; noise is resampled at this rate, so a low one rumbles.
    float frequency = 440;
    /// Hertz reached at the end of the held time, by an even glide in pitch; 0 keeps the pitch.
    float endFrequency = 0;
    /// Seconds held; the sound lasts this plus the release.
    float duration = 0.2f;
    Envelope envelope;
    /// Peak level, 0 to 1.
    float volume = 0.8f;
    /// The square wave's high share of each period.
    float duty = 0.5f;
    /// Starts the noise generator.
    uint32_t seed = 1;
};

/// The tone as samples at `rate`.
Buffer Render(const Tone& tone, int rate = kSampleRate);

/// One-pole filters, in place.
void LowPass(std::span<float> samples, float cutoffHz, int rate = kSampleRate);
void HighPass(std::span<float> samples, float cutoffHz, int rate = kSampleRate);
/// A two-pole low pass that rings near its cutoff as `resonance` goes from 0 towards 1.
void ResonantLowPass(std::span<float> samples, float cutoffHz, float resonance, int rate = kSampleRate);

/// Adds `repeats` copies, each `delaySeconds` later and `feedback` times as loud as the one before; the buffer
/// grows to hold the last.
void Echo(Buffer& samples, float delaySeconds, float feedback, int repeats, int rate = kSampleRate);
/// Adds `from` times `gain` into `into` starting at sample `at`, growing `into` as needed.
void Mix(Buffer& into, std::span<const float> from, float gain = 1, size_t at = 0);
void Scale(std::span<float> samples, float gain);
/// Scales so the loudest sample reaches `peak`; silence stays silent.
void Normalize(std::span<float> samples, float peak = 0.9f);

/// A mono clip of the samples.
ClipRef MakeClip(std::string name, std::span<const float> samples, int rate = kSampleRate);

}  // namespace Engine::Synth
