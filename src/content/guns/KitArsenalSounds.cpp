/*
 * Synthesises five clips for each arsenal weapon and keeps them for the life of the program.
 * Attacks are shaped by a table row per kind, while the other clips are built from metal clicks
 * that vary with the kind. The first request makes the clips for all kinds at once, and later ones
 * only look them up.
 */
#include "content/guns/KitArsenalSounds.h"

#include <array>
#include <string>

#include "content/sound/Sounds.h"
#include "engine/audio/Synth.h"

namespace Wavebreak {

using namespace Engine::Synth;

namespace {

/// What an attack sounds like: a noise burst through a low pass, a falling tone under it, and how long it rings.
struct Voice {
    // Used twice, as the frequency of the noise and as the cutoff of the low pass over it.
    float noiseHz;  ///< Brightness of the burst.
    float noiseSeconds;
    float toneHz;  ///< Start of the falling tone; its end is a third of it.
    float toneSeconds;
    // Relative to the noise, which is rendered at volume 1. Zero leaves the tone out, so the zero
    // pitch and length in the knife's and grenades' rows are never rendered.
    float toneLevel;
    float echo;  ///< Feedback of the room's echo.
    Wave toneWave = Wave::Sine;
};

// Rows in the order of `ArsenalKind`: crack, hiss-crack, boom, buzz, whoosh, thunk, roar, swish, and three throws.
constexpr std::array<Voice, kArsenalKinds> kVoices{{
    {4800, 0.09f, 160, 0.1f, 0.7f, 0.2f},
    {7800, 0.07f, 900, 0.12f, 0.5f, 0.15f, Wave::Saw},
    {2200, 0.24f, 80, 0.28f, 1.0f, 0.3f},
    {5200, 0.04f, 240, 0.04f, 0.5f, 0.05f, Wave::Square},
    {1400, 0.6f, 120, 0.5f, 0.8f, 0.35f},
    {1800, 0.12f, 110, 0.16f, 1.0f, 0.12f},
    {900, 0.5f, 60, 0.5f, 0.4f, 0.0f, Wave::Saw},
    {3200, 0.16f, 0, 0, 0, 0},
    {2400, 0.2f, 0, 0, 0, 0},
    {2400, 0.2f, 0, 0, 0, 0},
    {2400, 0.2f, 0, 0, 0, 0},
}};
// Every attack is scaled to this peak, so the levels in a row set its mix and not its final
// loudness.
constexpr float kPeak = 0.85f;
constexpr float kReloadSeconds = 1.2f;

// The decay lasts as long as the burst and falls to a sustain of 0, so the noise fades out instead
// of stopping short.
Buffer Noise(float hz, float seconds, float volume, uint32_t seed) {
    Buffer samples = Render({.wave = Wave::Noise,
                             .frequency = hz,
                             .duration = seconds,
                             .envelope = {.attack = 0.001f, .decay = seconds, .sustain = 0, .release = seconds * 0.5f},
                             .volume = volume,
                             .seed = seed});
    LowPass(samples, hz);
    return samples;
}

ArsenalSounds::Clip Attack(const Voice& voice, int kind) {
    // A seed per kind gives the three throws different noise although their rows are equal.
    const auto seed = static_cast<uint32_t>(500 + kind);
    Buffer samples = Noise(voice.noiseHz, voice.noiseSeconds, 1, seed);
    if (voice.toneLevel > 0)
        Mix(samples,
            Render({.wave = voice.toneWave,
                    .frequency = voice.toneHz,
                    .endFrequency = voice.toneHz / 3,
                    .duration = voice.toneSeconds,
                    .envelope = {.attack = 0.002f, .decay = voice.toneSeconds, .sustain = 0.1f, .release = 0.05f},
                    .volume = voice.toneLevel}));
    // The echo adds to the signal, so it has to come before the peak is set.
    if (voice.echo > 0) Echo(samples, 0.08f, voice.echo, 3);
    Normalize(samples, kPeak);
    return MakeClip("Arsenal Attack " + std::to_string(kind), samples);
}

ArsenalSounds::Clip Reload(int kind) {
    Buffer samples;
    uint32_t seed = static_cast<uint32_t>(600 + kind);
    // Each share sets both time and pitch: 0.5 puts a click at 0.6 seconds and 1200 Hz. The others
    // fall at 0.12 and 0.96 seconds.
    for (const float share : {0.1f, 0.5f, 0.8f})
        Mix(samples, Sounds::MetalClick(1000 + 400 * share, seed++), 0.9f,
            static_cast<size_t>(share * kReloadSeconds * kSampleRate));
    // Fixes the clip at 1.2 seconds, adding silence or cutting the last click's tail as needed.
    samples.resize(static_cast<size_t>(kReloadSeconds * kSampleRate), 0.0f);
    Normalize(samples, 0.6f);
    return MakeClip("Arsenal Reload " + std::to_string(kind), samples);
}

// The three clips of one kind share a seed and differ by pitch.
ArsenalSounds::Clip Single(const char* what, float hz, int kind) {
    Buffer samples = Sounds::MetalClick(hz, static_cast<uint32_t>(700 + kind));
    Normalize(samples, 0.5f);
    return MakeClip(std::string("Arsenal ") + what + " " + std::to_string(kind), samples);
}

}  // namespace

const ArsenalSounds& ArsenalSoundsOf(ArsenalKind kind) {
    // Built once, even if several threads ask first together. That first call renders 55 clips, so
    // it is best made before play.
    static const std::array<ArsenalSounds, kArsenalKinds> all = [] {
        std::array<ArsenalSounds, kArsenalKinds> made;
        for (int k = 0; k < kArsenalKinds; ++k)
            made[static_cast<size_t>(k)] = {Attack(kVoices[static_cast<size_t>(k)], k), Reload(k),
                                            Single("Empty", 2400, k), Single("Take", 1100, k), Single("Drop", 700, k)};
        return made;
    }();
    // The kind is not checked, so it must be one of the enumerators.
    return all[static_cast<size_t>(kind)];
}

}  // namespace Wavebreak
