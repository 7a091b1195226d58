/*
 * Composes the menu and fight songs as text patterns and renders each into a clip on first use.
 * Band supplies the instruments, Bars joins note strings with a shared drum beat into a pattern,
 * and the two tune functions set the tempo and the order in which patterns play. GameTune starts
 * from MenuTune's result, so a change to the band or the peak level reaches both songs.
 */
#include "content/sound/Sounds.h"
#include "engine/audio/Synth.h"
#include "engine/audio/SynthSong.h"

namespace Wavebreak::Sounds {
namespace {

using namespace Engine::Synth;

// Values index the list that Band returns, so the two must keep the same order: kBass is its entry
// 0 and kHat its entry 5.
enum Voice { kBass, kLead, kPad, kKick, kSnare, kHat };

// Bass, lead and pad leave out a frequency because their tracks spell out notes; the drum tracks
// only mark hits with x, so the three drums carry their own frequency and duration here.
std::vector<Instrument> Band() {
    const Envelope pluck{.attack = 0.004f, .decay = 0.12f, .sustain = 0.35f, .release = 0.06f};
    return {
        {.tone = {.wave = Wave::Saw, .envelope = pluck, .volume = 0.55f}, .lowPass = 700},
        {.tone = {.wave = Wave::Square, .envelope = pluck, .volume = 0.3f, .duty = 0.25f}, .lowPass = 2600},
        {.tone = {.wave = Wave::Triangle,
                  .envelope = {.attack = 0.08f, .decay = 0.3f, .sustain = 0.6f, .release = 0.3f},
                  .volume = 0.22f}},
        {.tone = {.wave = Wave::Sine,
                  .frequency = 150,
                  .endFrequency = 45,
                  .duration = 0.12f,
                  .envelope = {.attack = 0.001f, .decay = 0.1f, .sustain = 0.2f, .release = 0.05f},
                  .volume = 0.9f}},
        {.tone = {.wave = Wave::Noise,
                  .frequency = 7000,
                  .duration = 0.08f,
                  .envelope = {.attack = 0.001f, .decay = 0.08f, .sustain = 0.1f, .release = 0.06f},
                  .volume = 0.4f},
         .lowPass = 5000},
        {.tone = {.wave = Wave::Noise,
                  .frequency = 16000,
                  .duration = 0.02f,
                  .envelope = {.attack = 0.001f, .decay = 0.02f, .sustain = 0, .release = 0.02f},
                  .volume = 0.15f}},
    };
}

// Each drum string has 32 steps, which at four steps a beat is eight beats. Bass, pad and lead
// strings need the same count to stay in line with them.
constexpr std::string_view kKicks = "x . . . x . . . x . . . x . . . x . . . x . . . x . . . x . x .";
constexpr std::string_view kSnares = ". . . . x . . . . . . . x . . . . . . . x . . . . . . . x . x x";
constexpr std::string_view kHats = ". . x . . . x . . . x . . . x . . . x . . . x . . . x . . . x x";

// An empty lead adds no lead track at all, which is how the tunes get their plainer first
// patterns.
Pattern Bars(std::string_view bass, std::string_view pad, std::string_view lead) {
    Pattern pattern{{{kBass, bass}, {kPad, pad}, {kKick, kKicks}, {kSnare, kSnares}, {kHat, kHats}}};
    if (!lead.empty()) pattern.tracks.push_back({kLead, lead});
    return pattern;
}

/// Minor chords in a bright loop: A minor, F, C, G; the second half adds a tune.
Song MenuTune() {
    constexpr std::string_view bassAF =
        "A2 . A2 A3 . A2 . A2 A2 . A2 A3 . A2 G2 . F2 . F2 F3 . F2 . F2 F2 . F2 F3 . F2 G2 .";
    constexpr std::string_view padAF = "A3 - - - - - - - - - - - - - - - F3 - - - - - - - - - - - - - - -";
    constexpr std::string_view bassCG =
        "C3 . C3 C4 . C3 . C3 C3 . C3 C4 . C3 B2 . G2 . G2 G3 . G2 . G2 G2 . G2 G3 . A2 B2 .";
    constexpr std::string_view padCG = "E4 - - - - - - - - - - - - - - - D4 - - - - - - - - - - - - - - -";
    constexpr std::string_view leadAF =
        "E5 . C5 . A4 . C5 E5 - . D5 C5 - . B4 . C5 . A4 . F4 . A4 C5 - . B4 A4 - . G4 .";
    constexpr std::string_view leadCG =
        "G4 . C5 . E5 . G5 - E5 . D5 . C5 - . . D5 . B4 . G4 . B4 D5 - . E5 D5 - . B4 .";
    // Four patterns of 32 steps make 128 steps, or 32 beats: about 17 seconds at 112 beats a
    // minute.
    return {.tempo = 112,
            .stepsPerBeat = 4,
            .instruments = Band(),
            .patterns = {Bars(bassAF, padAF, ""), Bars(bassCG, padCG, ""), Bars(bassAF, padAF, leadAF),
                         Bars(bassCG, padCG, leadCG)},
            .order = {0, 1, 2, 3},
            .peak = 0.7f};
}

/// The same band, faster and lower, for fighting.
Song GameTune() {
    constexpr std::string_view bassD =
        "D2 D2 . D3 D2 . D2 D3 D2 D2 . D3 C3 . A2 . Bb2 Bb2 . Bb3 Bb2 . Bb2 Bb3 C3 C3 . C4 C3 . A2 .";
    constexpr std::string_view padD = "D4 - - - - - - - - - - - - - - - Bb3 - - - - - - - C4 - - - - - - -";
    constexpr std::string_view leadD = "D5 . . A4 . . D5 . F5 . E5 . D5 . A4 . Bb4 . . D5 . . F5 . E5 . . C5 . . A4 .";
    // Keeps the menu's instruments, steps per beat and peak. Patterns and order have to be
    // replaced together, since the menu's order names patterns 2 and 3 and only two remain here.
    Song song = MenuTune();
    song.tempo = 132;
    song.patterns = {Bars(bassD, padD, ""), Bars(bassD, padD, leadD)};
    // Plays the plain and the tuneful pattern twice over, again 32 beats, or about 14.5 seconds at
    // 132.
    song.order = {0, 1, 0, 1};
    return song;
}

SoundClip Render(std::string name, const Song& song) {
    const Buffer samples = RenderSong(song);
    return MakeClip(std::move(name), samples);
}

}  // namespace

SoundClip MenuSong() {
    // The static is initialised once, on the first call, even if several threads arrive together;
    // that call bears the whole cost of rendering.
    static const SoundClip clip = Render("MenuSong", MenuTune());
    return clip;
}

SoundClip GameSong() {
    static const SoundClip clip = Render("GameSong", GameTune());
    return clip;
}

}  // namespace Wavebreak::Sounds
