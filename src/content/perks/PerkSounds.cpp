// The perks' sounds, made with the synthesiser once per process.
#include "content/perks/PerkParts.h"
#include "engine/audio/Synth.h"

namespace Wavebreak::PerkParts {

namespace {

using namespace Engine::Synth;

/// A camera flash: the whine of the charge rising, then a bright snap.
SoundClip Flash(float pitch, const char* name) {
    // The pitch scales both ends of the sweep but not the timing; at the pitch of 1 that Sound
    // passes, the whine climbs from 900 to 4200 Hz.
    Buffer samples = Render({.wave = Wave::Sine,
                             .frequency = 900 * pitch,
                             .endFrequency = 4200 * pitch,
                             .duration = 0.35f,
                             .envelope = {.attack = 0.2f, .decay = 0.1f, .sustain = 0.6f, .release = 0.02f},
                             .volume = 0.35f});
    Buffer snap = Render({.wave = Wave::Noise,
                          .frequency = 22000,
                          .duration = 0.06f,
                          .envelope = {.attack = 0.001f, .decay = 0.06f, .sustain = 0, .release = 0.08f},
                          .volume = 1,
                          .seed = 41});
    // The filter runs on the snap before the mix, since run on the sum it would also thin the low
    // start of the whine, which lies under 2500 Hz.
    HighPass(snap, 2500);
    // The offset is counted in samples from the whine's own length, so the snap lands at nine
    // tenths of the whine whatever its duration. Multiplying before dividing keeps the
    // whole-number division from losing more than a fraction of a sample.
    Mix(samples, snap, 1, samples.size() * 9 / 10);
    // The echo comes after the mix so that whine and snap ring together, and levelling comes last
    // because both steps before it change the peak.
    Echo(samples, 0.09f, 0.3f, 3);
    Normalize(samples, 0.85f);
    return MakeClip(name, samples);
}

/// A speaker's blast: a deep drop in pitch with a rumble under it, ringing off the walls.
SoundClip Blast(float hz, float seconds, const char* name) {
    // All three layers are set from `hz` and `seconds`, so one recipe gives every size of speaker.
    // For 140 Hz and 0.3 s, this sine falls from 140 to 56 Hz, while the square layer falls from
    // 280 to 112 Hz in the first 0.15 s.
    Buffer samples = Render({.wave = Wave::Sine,
                             .frequency = hz,
                             .endFrequency = hz * 0.4f,
                             .duration = seconds,
                             .envelope = {.attack = 0.004f, .decay = seconds, .sustain = 0.2f, .release = 0.12f},
                             .volume = 1});
    Buffer rumble = Render({.wave = Wave::Noise,
                            .frequency = 500,
                            .duration = seconds,
                            .envelope = {.attack = 0.002f, .decay = seconds * 0.8f, .sustain = 0, .release = 0.1f},
                            .volume = 0.5f,
                            .seed = 23});
    // Only the noise is filtered, and before it joins the sine, so the square layer mixed in later
    // keeps its bright edge.
    LowPass(rumble, 300);
    Mix(samples, rumble);
    Mix(samples, Render({.wave = Wave::Square,
                         .frequency = hz * 2,
                         .endFrequency = hz * 0.8f,
                         .duration = seconds * 0.5f,
                         .envelope = {.attack = 0.002f, .decay = seconds * 0.5f, .sustain = 0, .release = 0.05f},
                         .volume = 0.25f}));
    Echo(samples, 0.12f, 0.35f, 3);
    // The layers' volumes of 1, 0.5 and 0.25 can add up past full scale, so the sum is brought to
    // a fixed peak after the echo.
    Normalize(samples, 0.9f);
    return MakeClip(name, samples);
}

/// A television waking: the hum of the tube under a hiss of static that settles.
SoundClip Static(float hum, const char* name) {
    Buffer samples = Render({.wave = Wave::Noise,
                             .frequency = 16000,
                             .duration = 0.7f,
                             .envelope = {.attack = 0.01f, .decay = 0.5f, .sustain = 0.15f, .release = 0.2f},
                             .volume = 0.6f,
                             .seed = 57});
    // This must come before the hum is mixed in: a hum of 60 or 90 Hz lies far below the cutoff
    // and would lose its fundamental.
    HighPass(samples, 1200);
    // The hum is rendered 0.1 s longer than the hiss, so it is what remains as the static dies
    // away.
    Mix(samples, Render({.wave = Wave::Square,
                         .frequency = hum,
                         .duration = 0.8f,
                         .envelope = {.attack = 0.05f, .decay = 0.2f, .sustain = 0.6f, .release = 0.2f},
                         .volume = 0.3f,
                         .duty = 0.2f}));
    // The whistle follows the hum, so a higher hum also sounds brighter: 60 gives a rise from 2400
    // to 3600 Hz, 90 one from 3600 to 5400 Hz.
    Mix(samples, Render({.wave = Wave::Sine,
                         .frequency = hum * 40,
                         .endFrequency = hum * 60,
                         .duration = 0.5f,
                         .envelope = {.attack = 0.1f, .decay = 0.3f, .sustain = 0.3f, .release = 0.2f},
                         .volume = 0.15f}));
    Normalize(samples, 0.8f);
    return MakeClip(name, samples);
}

/// A quick rising arpeggio, for the camera's rapid fire.
SoundClip Charge() {
    // The buffer starts empty and each note is mixed in at a later offset, so this relies on Mix
    // lengthening its target.
    Buffer samples;
    constexpr float kNotes[] = {440, 554, 659, 880};
    // Notes start 7/100 of a second apart, at 0, 0.07, 0.14 and 0.21 s, which matches each note's
    // duration. Change the two together, or gaps or overlaps appear.
    for (int i = 0; i < 4; ++i)
        Mix(samples,
            Render({.wave = Wave::Square,
                    .frequency = kNotes[i],
                    .duration = 0.07f,
                    .envelope = {.attack = 0.002f, .decay = 0.05f, .sustain = 0.5f, .release = 0.05f},
                    .volume = 0.5f,
                    .duty = 0.35f}),
            1, static_cast<size_t>(i) * static_cast<size_t>(kSampleRate) * 7 / 100);
    Normalize(samples, 0.8f);
    return MakeClip("PerkCharge", samples);
}

}  // namespace

SoundClip Sound(PerkKind kind) {
    // The first call renders all seven clips, whichever perk it asks for, and later calls only
    // pick one. Calling it once while loading keeps that cost out of play.
    static const SoundClip flash = Flash(1, "PerkFlash");
    static const SoundClip titanBlast = Blast(70, 0.7f, "PerkTitanBlast");
    static const SoundClip pulse = Blast(140, 0.3f, "PerkPulse");
    static const SoundClip song = Blast(260, 0.2f, "PerkSongPulse");
    static const SoundClip blueStatic = Static(60, "PerkStaticLow");
    static const SoundClip warmStatic = Static(90, "PerkStaticHigh");
    static const SoundClip charge = Charge();
    switch (kind) {
        case PerkKind::CameraTitan: return flash;
        case PerkKind::SpeakerTitan: return titanBlast;
        // Three television perks share one clip, so a change to the low static is heard in all of
        // them.
        case PerkKind::TVtitan:
        case PerkKind::TVman:
        case PerkKind::LargeTVman: return blueStatic;
        case PerkKind::TVwoman: return warmStatic;
        case PerkKind::SpeakerMan: return pulse;
        case PerkKind::SpeakerWoman: return song;
        case PerkKind::CameraWoman: return charge;
        default: return nullptr;
    }
}

SoundClip FlightLoop() {
    // A steady rush of wind, cut to a whole second so that it loops without a click.
    static const SoundClip loop = [] {
        // The envelope is flat, with no attack, decay or release, so the loudness does not dip
        // each time the loop comes round.
        Buffer samples = Render({.wave = Wave::Noise,
                                 .frequency = 3000,
                                 .duration = 1,
                                 .envelope = {.attack = 0, .decay = 0, .sustain = 1, .release = 0},
                                 .volume = 0.5f,
                                 .seed = 77});
        LowPass(samples, 900);
        // One second is exactly kSampleRate samples. The cut comes before Normalize so that the
        // peak is measured on the part that is kept.
        samples.resize(static_cast<size_t>(kSampleRate));
        Normalize(samples, 0.5f);
        return MakeClip("PerkFlightLoop", samples);
    }();
    return loop;
}

}  // namespace Wavebreak::PerkParts
