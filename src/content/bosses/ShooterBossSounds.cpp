#include "content/bosses/ShooterBossEffects.h"
#include "engine/audio/Synth.h"

namespace Wavebreak::ShooterBossEffects {

using namespace Engine::Synth;
using Engine::ClipRef;

namespace {

constexpr Envelope kSnap{.attack = 0.002f, .decay = 0.05f, .sustain = 0.5f, .release = 0.12f};

}  // namespace

ClipRef ZapSound() {
    // A buzzing square diving in pitch, with a hiss on top.
    Buffer samples = Render({.wave = Wave::Square,
                             .frequency = 1400,
                             .endFrequency = 220,
                             .duration = 0.22f,
                             .envelope = kSnap,
                             .volume = 0.6f,
                             .duty = 0.3f});
    Mix(samples, Render({.wave = Wave::Noise, .frequency = 6000, .duration = 0.1f, .envelope = kSnap, .volume = 0.3f}));
    ResonantLowPass(samples, 3200, 0.5f);
    Normalize(samples, 0.7f);
    return MakeClip("Boss Zap", samples);
}

ClipRef TracerSound() {
    // A cannon's crack: a burst of noise over a falling thump.
    Buffer samples = Render(
        {.wave = Wave::Noise, .frequency = 4000, .duration = 0.08f, .envelope = kSnap, .volume = 0.8f, .seed = 7});
    Mix(samples, Render({.wave = Wave::Sine,
                         .frequency = 160,
                         .endFrequency = 55,
                         .duration = 0.18f,
                         .envelope = kSnap,
                         .volume = 0.9f}));
    LowPass(samples, 2500);
    Normalize(samples, 0.8f);
    return MakeClip("Boss Tracer", samples);
}

ClipRef SpitSound() {
    // A wet, gurgling spit: rumbling noise through a ringing filter, over a low sine sliding up.
    Buffer samples = Render(
        {.wave = Wave::Noise, .frequency = 900, .duration = 0.25f, .envelope = kSnap, .volume = 0.8f, .seed = 13});
    ResonantLowPass(samples, 1100, 0.7f);
    Mix(samples, Render({.wave = Wave::Sine,
                         .frequency = 90,
                         .endFrequency = 260,
                         .duration = 0.2f,
                         .envelope = kSnap,
                         .volume = 0.6f}));
    Normalize(samples, 0.75f);
    return MakeClip("Boss Spit", samples);
}

}  // namespace Wavebreak::ShooterBossEffects
