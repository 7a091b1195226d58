/*
 * Generates and shapes mono float buffers. `Render` steps an oscillator or noise generator sample
 * by sample under an envelope, the filters and `Scale` rework samples in place, and `Mix` adds one
 * buffer into another, which `Echo` uses for its repeats. The filters start from zero state on
 * each call, so a sound must be filtered whole, not in pieces. `MakeClip` turns the result into a
 * clip.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::Synth {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Returns a value in [-1, 1) and moves the generator on.
float NextNoise(uint32_t& state) {
    // A xorshift step: from a nonzero state it never reaches zero, while zero would stay zero
    // forever.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // The top 24 bits fit a float exactly; dividing by 2^23 gives [0, 2), which is then shifted
    // down by 1.
    return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
}

// `phase` in [0, 1).
float Oscillate(Wave wave, float phase, float duty) {
    switch (wave) {
        case Wave::Sine: return std::sin(kTwoPi * phase);
        case Wave::Square: return phase < duty ? 1.0f : -1.0f;
        case Wave::Saw: return 2.0f * phase - 1.0f;
        // Rises from -1 at phase 0 through 0 at 0.25 to 1 at 0.5, then falls back.
        case Wave::Triangle: return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
        case Wave::Noise: break;
    }
    return 0;
}

float FrequencyAt(const Tone& tone, float t) {
    if (tone.endFrequency <= 0 || tone.frequency <= 0 || tone.duration <= 0) return std::max(tone.frequency, 0.0f);
    // Capped at 1, so the release stays at the end frequency. Equal times give equal ratios:
    // halfway from 440 to 880 Hz is about 622, not 660.
    const float progress = std::min(t / tone.duration, 1.0f);
    return tone.frequency * std::pow(tone.endFrequency / tone.frequency, progress);
}

// The share of the gap to the input that a one-pole filter closes per sample: about 0.25 for 1000
// Hz at 22050. A cutoff of 0 gives 0, which silences `LowPass` and leaves `HighPass` input
// unchanged.
float Smoothing(float cutoffHz, int rate) {
    return 1.0f - std::exp(-kTwoPi * std::max(cutoffHz, 0.0f) / static_cast<float>(rate));
}

}  // namespace

float Envelope::Level(float t, float held) const {
    // The strict comparisons skip a stage of zero length, so a zero attack or decay is never
    // divided by.
    const auto heldLevel = [this](float at) {
        if (at < attack) return at / attack;
        if (at < attack + decay) return 1.0f - (1.0f - sustain) * (at - attack) / decay;
        return sustain;
    };
    if (t < 0) return 0;
    if (t <= held) return heldLevel(t);
    if (release <= 0) return 0;
    // Fades from the level reached when let go, not from the sustain level: a note released
    // halfway up its attack fades from 0.5, without a jump.
    return std::max(0.0f, heldLevel(held) * (1.0f - (t - held) / release));
}

Buffer Render(const Tone& tone, int rate) {
    const float length = std::max(tone.duration, 0.0f) + std::max(tone.envelope.release, 0.0f);
    // The release is added to the held time: 0.25 seconds of each gives 11025 samples at 22050 Hz.
    Buffer out(static_cast<size_t>(std::ceil(length * static_cast<float>(rate))));
    // A seed of 0 would leave the generator stuck, so it counts as 1.
    uint32_t noise = tone.seed ? tone.seed : 1;
    float held = NextNoise(noise);
    float phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        float value;
        if (tone.wave == Wave::Noise) {
            value = held;
        } else {
            value = Oscillate(tone.wave, phase, tone.duty);
        }
        out[i] = value * tone.volume * tone.envelope.Level(t, tone.duration);
        // Phase is accumulated rather than computed from the time, so the wave stays continuous
        // while the frequency sweeps.
        phase += FrequencyAt(tone, t) / static_cast<float>(rate);
        if (phase >= 1.0f) {
            // Several periods can pass in one sample when the frequency exceeds the rate, so all
            // whole ones are dropped.
            phase -= std::floor(phase);
            // A new value once per period: at 440 Hz and a rate of 22050, each is held for about
            // 50 samples.
            if (tone.wave == Wave::Noise) held = NextNoise(noise);
        }
    }
    return out;
}

void LowPass(std::span<float> samples, float cutoffHz, int rate) {
    const float a = Smoothing(cutoffHz, rate);
    float state = 0;
    for (float& sample : samples) sample = state += a * (sample - state);
}

void HighPass(std::span<float> samples, float cutoffHz, int rate) {
    const float a = Smoothing(cutoffHz, rate);
    float low = 0;
    for (float& sample : samples) {
        low += a * (sample - low);
        sample -= low;
    }
}

void ResonantLowPass(std::span<float> samples, float cutoffHz, float resonance, int rate) {
    // A state-variable filter; the damping falls as the resonance rises. It blows up once f² + 2·damping·f reaches
    // 4, which a high cutoff with little resonance does, so f stays a little below that bound.
    constexpr float kStableShare = 0.95f;
    const float damping = 2.0f * (1.0f - std::clamp(resonance, 0.0f, 0.95f));
    // The positive root of that bound, less a margin. With no resonance the damping is 2 and the
    // limit about 0.79, below the 1.41 that the highest cutoff would give.
    const float stable = kStableShare * (std::sqrt(damping * damping + 4.0f) - damping);
    const float f = std::min(
        2.0f * std::sin(std::numbers::pi_v<float> * std::min(cutoffHz / static_cast<float>(rate), 0.25f)), stable);
    float low = 0, band = 0;
    for (float& sample : samples) {
        // `low` moves before `high` and `band` are computed from it; the stability bound holds for
        // this order.
        low += f * band;
        const float high = sample - low - damping * band;
        band += f * high;
        sample = low;
    }
}

void Echo(Buffer& samples, float delaySeconds, float feedback, int repeats, int rate) {
    const auto delay = static_cast<size_t>(std::lround(std::max(delaySeconds, 0.0f) * static_cast<float>(rate)));
    if (delay == 0 || repeats <= 0) return;
    // The repeats come from an untouched copy, so they do not echo each other. With a feedback of
    // 0.5 their gains are 0.5, 0.25, 0.125.
    const Buffer dry = samples;
    float gain = 1;
    for (int repeat = 1; repeat <= repeats; ++repeat) {
        gain *= feedback;
        Mix(samples, dry, gain, delay * static_cast<size_t>(repeat));
    }
}

void Mix(Buffer& into, std::span<const float> from, float gain, size_t at) {
    if (into.size() < at + from.size()) into.resize(at + from.size(), 0.0f);
    for (size_t i = 0; i < from.size(); ++i) into[at + i] += from[i] * gain;
}

void Scale(std::span<float> samples, float gain) {
    for (float& sample : samples) sample *= gain;
}

void Normalize(std::span<float> samples, float peak) {
    float loudest = 0;
    for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
    if (loudest > 0) Scale(samples, peak / loudest);
}

ClipRef MakeClip(std::string name, std::span<const float> samples, int rate) {
    return std::make_shared<AudioClip>(std::move(name), 1, rate, samples);
}

}  // namespace Engine::Synth
