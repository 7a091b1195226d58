/*
 * Synthesises the interface's sounds and hands them to a sound manager. Three builders, for a
 * click, a run of notes and a sweep, share one path: they render tones into sample buffers, mix
 * the layers, normalise the sum and wrap it as a named clip. The filling function keeps the
 * finished clips in local statics, so synthesis happens on its first call and later calls only
 * assign the clips to the manager they are given.
 */
#include <array>

#include "content/sound/Sounds.h"
#include "engine/audio/Synth.h"
#include "services/sound/UiSoundManager.h"

namespace Wavebreak::Sounds {
namespace {

using namespace Engine::Synth;

/// A short plucked tone; the taps differ only in pitch so a run of clicks does not drone.
SoundClip Tap(float frequency, int variant) {
    // The pitch slides down to 0.7 of its start, so a tap at 880 Hz ends at 616 Hz.
    Tone tone{.wave = Wave::Triangle,
              .frequency = frequency,
              .endFrequency = frequency * 0.7f,
              .duration = 0.03f,
              .envelope = {.attack = 0.002f, .decay = 0.03f, .sustain = 0.2f, .release = 0.05f},
              .volume = 0.9f};
    Buffer samples = Render(tone);
    // Each variant has its own noise seed, counted from 1 for variant 0, so the attack differs as
    // well as the pitch.
    Tone click{.wave = Wave::Noise,
               .frequency = 9000,
               .duration = 0.008f,
               .envelope = {.attack = 0.001f, .decay = 0.006f, .sustain = 0, .release = 0.004f},
               .volume = 0.3f,
               .seed = static_cast<uint32_t>(variant + 1)};
    Mix(samples, Render(click));
    // The level is set after mixing, because the click adds to the tone's own peak.
    Normalize(samples, 0.6f);
    return MakeClip("Tap" + std::to_string(variant), samples);
}

/// Notes one after another, each `step` seconds after the last, with a little echo.
SoundClip Arpeggio(std::string name, std::initializer_list<float> notes, float step, Wave wave, float peak) {
    Buffer samples;
    size_t at = 0;
    for (const float frequency : notes) {
        Tone tone{.wave = wave,
                  .frequency = frequency,
                  .duration = step,
                  .envelope = {.attack = 0.004f, .decay = 0.06f, .sustain = 0.5f, .release = 0.12f},
                  .volume = 0.8f,
                  .duty = 0.3f};
        Buffer note = Render(tone);
        LowPass(note, 3200);
        Mix(samples, note, 1, at);
        // The offset counts samples and advances by the step, not by the rendered note's length,
        // so a tail that outlasts its step rings on under the next note.
        at += static_cast<size_t>(step * kSampleRate);
    }
    // The echo comes before normalising since its repeats can raise the peak.
    Echo(samples, 0.11f, 0.3f, 2);
    Normalize(samples, peak);
    return MakeClip(std::move(name), samples);
}

/// A rising sweep, as a panel opening.
SoundClip Whoosh(std::string name, float from, float to, uint32_t seed) {
    Tone tone{.wave = Wave::Sine,
              .frequency = from,
              .endFrequency = to,
              .duration = 0.12f,
              .envelope = {.attack = 0.01f, .decay = 0.08f, .sustain = 0.4f, .release = 0.08f},
              .volume = 0.8f,
              .seed = seed};
    Buffer samples = Render(tone);
    // Shares the sweep's envelope so that the hiss swells and dies together with the tone.
    Tone air{.wave = Wave::Noise,
             .frequency = 6000,
             .duration = 0.12f,
             .envelope = tone.envelope,
             .volume = 0.15f,
             .seed = seed};
    Buffer noise = Render(air);
    HighPass(noise, 2000);
    Mix(samples, noise);
    Normalize(samples, 0.55f);
    return MakeClip(std::move(name), samples);
}

}  // namespace

void FillUiSounds(UiSoundManager& manager) {
    // Each tap lies about a semitone above the one before: 932 / 880 is roughly 1.059.
    static const std::array<SoundClip, 5> taps{Tap(880, 0), Tap(932, 1), Tap(988, 2), Tap(1046, 3), Tap(1108, 4)};
    // One figure in three keys: a major chord climbing to its octave, from C, D and B.
    static const std::array<SoundClip, 3> powerUps{
        Arpeggio("PowerUp0", {523, 659, 784, 1046}, 0.06f, Wave::Square, 0.6f),
        Arpeggio("PowerUp1", {587, 740, 880, 1175}, 0.06f, Wave::Square, 0.6f),
        Arpeggio("PowerUp2", {494, 622, 740, 988}, 0.06f, Wave::Square, 0.6f)};
    static const std::array<SoundClip, 3> skinChanges{Whoosh("Skin0", 300, 900, 3), Whoosh("Skin1", 340, 1000, 4),
                                                      Whoosh("Skin2", 280, 820, 5)};
    static const SoundClip weaponChange = Arpeggio("WeaponChange", {220, 330}, 0.05f, Wave::Saw, 0.5f);
    static const std::array<SoundClip, 4> popUps{Whoosh("PopUp0", 400, 1200, 6), Whoosh("PopUp1", 450, 1300, 7),
                                                 Whoosh("PopUp2", 380, 1100, 8), Whoosh("PopUp3", 420, 1250, 9)};
    static const SoundClip buy = Arpeggio("Buy", {1318, 1760}, 0.07f, Wave::Triangle, 0.6f);
    static const SoundClip caseReward =
        Arpeggio("CaseReward", {523, 659, 784, 1046, 784, 1046, 1318}, 0.08f, Wave::Square, 0.65f);
    manager._tapSounds = taps;
    manager._powerUpSounds = powerUps;
    manager._skinChangeSounds = skinChanges;
    manager._weaponChangeSound = weaponChange;
    manager._popUpSounds = popUps;
    manager._buySound = buy;
    manager._caseRewardSound = caseReward;
}

}  // namespace Wavebreak::Sounds
