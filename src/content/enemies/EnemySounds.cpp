/*
 * Synthesises the enemies' growl, grunts and groans and hands them to the sound manager. Throat
 * makes the raw voice that all three share; Growl, Grunt and Groan each shape it with their own
 * envelope, pitch glide and extras, then normalise it and wrap it as a named clip.
 */
#include "content/enemies/EnemySounds.h"

#include <array>
#include <string>

#include "engine/audio/Synth.h"
#include "services/sound/EnemySoundManager.h"

namespace Wavebreak {
namespace {

using namespace Engine::Synth;

/// A vowel-less throat sound: a buzzing saw gliding between two pitches through a ringing low pass, with breath.
Buffer Throat(float from, float to, float seconds, float cutoff, Envelope envelope, uint32_t seed) {
    Buffer samples = Render({.wave = Wave::Saw,
                             .frequency = from,
                             .endFrequency = to,
                             .duration = seconds,
                             .envelope = envelope,
                             .volume = 0.8f});
    // At 1.49 times the saw's pitch this layer sits just short of a pure fifth (1.5), so the two
    // drift against each other. At 82 Hz the square's second harmonic is 244.4 Hz against the
    // saw's third at 246 Hz, a beat of about 1.6 per second.
    Mix(samples, Render({.wave = Wave::Square,
                         .frequency = from * 1.49f,
                         .endFrequency = to * 1.49f,
                         .duration = seconds,
                         .envelope = envelope,
                         .volume = 0.25f,
                         .duty = 0.2f}));
    Buffer breath = Render({.wave = Wave::Noise,
                            .frequency = 2600,
                            .duration = seconds,
                            .envelope = envelope,
                            .volume = 0.3f,
                            .seed = seed});
    Mix(samples, breath);
    // Filtering comes after the mixing so that the cutoff dulls the breath along with both tones.
    ResonantLowPass(samples, cutoff, 0.6f);
    return samples;
}

/// The idle voice: three rising and falling growls that begin and end in silence, so the loop has no seam.
SoundClip Growl() {
    Buffer samples;
    const Envelope swell{.attack = 0.12f, .decay = 0.2f, .sustain = 0.7f, .release = 0.18f};
    constexpr float kStart[] = {0, 0.7f, 1.5f};
    constexpr float kPitch[] = {82, 74, 90};
    for (int i = 0; i < 3; ++i) {
        // Each growl falls to 80% of its starting pitch, the first from 82 to 65.6 Hz. The seed
        // changes with i, so the breath noise is not the same in all three.
        Buffer part = Throat(kPitch[i], kPitch[i] * 0.8f, 0.45f, 700, swell, static_cast<uint32_t>(11 + i));
        Mix(samples, part, 1, static_cast<size_t>(kStart[i] * kSampleRate));
    }
    // Fixes the loop at 2.3 s. The last growl starts at 1.5 s with a duration of 0.45 s, which
    // leaves 0.35 s before the repeat; moving or lengthening a growl means checking this figure,
    // as anything beyond it is cut off.
    samples.resize(static_cast<size_t>(2.3f * kSampleRate), 0.0f);
    Normalize(samples, 0.7f);
    return MakeClip("Enemy Growl", samples);
}

/// A short grunt with a thump under it.
SoundClip Grunt(float pitch, int variant) {
    const Envelope sharp{.attack = 0.004f, .decay = 0.06f, .sustain = 0.4f, .release = 0.08f};
    // The glide starts 30% above the given pitch and lands on it: 150 gives 195 down to 150 Hz.
    // The variant picks the noise seed and also numbers the clip's name.
    Buffer samples = Throat(pitch * 1.3f, pitch, 0.1f, 1400, sharp, static_cast<uint32_t>(21 + variant));
    Mix(samples, Render({.wave = Wave::Sine,
                         .frequency = 140,
                         .endFrequency = 55,
                         .duration = 0.06f,
                         .envelope = sharp,
                         .volume = 0.9f}));
    Normalize(samples, 0.8f);
    return MakeClip("Enemy Hit " + std::to_string(variant), samples);
}

/// A long falling groan that dies into a rattle.
SoundClip Groan(float pitch, int variant) {
    const Envelope fade{.attack = 0.02f, .decay = 0.3f, .sustain = 0.6f, .release = 0.35f};
    Buffer samples = Throat(pitch, pitch * 0.45f, 0.7f, 900, fade, static_cast<uint32_t>(31 + variant));
    Echo(samples, 0.09f, 0.25f, 2);
    // Levels are set last, so the echo's added loudness is counted in the final volume.
    Normalize(samples, 0.85f);
    return MakeClip("Enemy Death " + std::to_string(variant), samples);
}

}  // namespace

void FillEnemySounds(EnemySoundManager& manager) {
    // The static clips are rendered on the first call only; later calls assign the same ones to
    // whichever manager is passed, replacing what it held.
    static const SoundClip growl = Growl();
    static const std::array<SoundClip, 3> hits{Grunt(150, 0), Grunt(124, 1), Grunt(176, 2)};
    static const std::array<SoundClip, 2> deaths{Groan(130, 0), Groan(105, 1)};
    manager._zonkleSound = growl;
    manager._hitSounds = hits;
    manager._deathSounds = deaths;
}

}  // namespace Wavebreak
