/*
 * Picks the attack sound for each kind of AI enemy. Bullets and rockets borrow gunshots from the
 * game's sounds, while melee uses a swing synthesised here.
 */
#include "content/ai/AISounds.h"

#include "content/guns/GunModels.h"
#include "content/sound/Sounds.h"
#include "engine/audio/Synth.h"

namespace Wavebreak {

namespace {

using Attack = Halvorn::Brask::Scripts::AIHelper::AttackTypes;

constexpr float kSwingSeconds = 0.22f;
constexpr float kSwingLowHz = 700;
constexpr float kSwingPeak = 0.6f;

/// A soft burst of noise that swells and falls away, as an arm cutting the air.
SoundClip Swing() {
    using namespace Engine::Synth;
    // The rise of 0.099 s and the fall of 0.121 s add up to the 0.22 s duration, so with no
    // sustain the burst has died away by its end.
    Buffer samples = Render(
        {.wave = Wave::Noise,
         .frequency = 6000,
         .duration = kSwingSeconds,
         .envelope = {.attack = kSwingSeconds * 0.45f, .decay = kSwingSeconds * 0.55f, .sustain = 0, .release = 0.03f},
         .volume = 1,
         .seed = 31});
    ResonantLowPass(samples, kSwingLowHz, 0.35f);
    // Done after the filter, which changes the level, so the peak ends at 0.6.
    Normalize(samples, kSwingPeak);
    return MakeClip("AISwing", samples);
}

}  // namespace

SoundClip AIAttackSound(Attack attack) {
    switch (attack) {
        case Attack::Bullets: return Sounds::GunShot(static_cast<int>(GunKind::AK74));
        case Attack::Rockets: return Sounds::GunShot(static_cast<int>(GunKind::Shotgun));
        case Attack::Melee: {
            // Rendered at the first melee request and reused afterwards.
            static const SoundClip swing = Swing();
            return swing;
        }
        // Callers must accept null as no sound.
        case Attack::Fire: return nullptr;
    }
    return nullptr;
}

}  // namespace Wavebreak
