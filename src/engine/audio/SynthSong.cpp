/*
 * Turns a song written as text steps into one looping buffer. `RenderSong` walks the pattern
 * order, and `RenderTrack` splits each track into steps, finds the pitches and mixes the notes in
 * at their sample positions. The buffer grows as notes are added, and the part past the song's end
 * is folded back onto the start before the level is set.
 */
#include "engine/audio/SynthSong.h"

#include <algorithm>
#include <cmath>

namespace Engine::Synth {
namespace {

constexpr int kSemitonesFromC[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
constexpr int kA4Number = 69;
constexpr float kA4Hertz = 440;

// The space-separated steps of a track.
std::vector<std::string_view> Steps(std::string_view text) {
    std::vector<std::string_view> steps;
    size_t at = 0;
    while (at < text.size()) {
        const size_t start = text.find_first_not_of(' ', at);
        if (start == std::string_view::npos) break;
        // The last step has no space after it; the search then returns `npos`, which is cut to the
        // text's end.
        const size_t end = std::min(text.find(' ', start), text.size());
        steps.push_back(text.substr(start, end - start));
        at = end;
    }
    return steps;
}

void RenderNote(Buffer& out, const Instrument& instrument, float frequency, float seconds, size_t at, int rate) {
    Tone tone = instrument.tone;
    // Keeps the instrument's sweep as a ratio: one going from 440 to 220 Hz, played at 880, ends
    // at 440. It must run before the start frequency is overwritten.
    if (tone.endFrequency > 0 && tone.frequency > 0) tone.endFrequency *= frequency / tone.frequency;
    tone.frequency = frequency;
    tone.duration = seconds;
    Buffer note = Render(tone, rate);
    if (instrument.lowPass > 0) LowPass(note, instrument.lowPass, rate);
    Mix(out, note, 1, at);
}

// Renders a track starting at sample `start`; returns how many steps it has.
size_t RenderTrack(Buffer& out, const Song& song, const Track& track, size_t start, int rate) {
    const std::vector<std::string_view> steps = Steps(track.steps);
    // A track with an unknown instrument is silent but still counts its steps, so the pattern
    // keeps its length.
    if (track.instrument < 0 || track.instrument >= static_cast<int>(song.instruments.size())) return steps.size();
    const Instrument& instrument = song.instruments[static_cast<size_t>(track.instrument)];
    // At tempo 120 with 4 steps per beat, a step lasts 0.125 seconds.
    const float stepSeconds = 60.0f / song.tempo / static_cast<float>(song.stepsPerBeat);
    for (size_t i = 0; i < steps.size(); ++i) {
        const float frequency = steps[i] == "x" ? instrument.tone.frequency : NoteFrequency(steps[i]);
        // Whatever is not a note or "x" is a rest. The "-" steps already counted into a held note
        // also end here: in "C4 - - E4", C4 lasts three steps and the two dashes are passed over.
        if (frequency <= 0) continue;
        size_t held = 1;
        while (i + held < steps.size() && steps[i + held] == "-") ++held;
        // Computed from the step's index rather than by adding up rounded lengths, so rounding
        // errors do not build up along the track.
        const auto at = start + static_cast<size_t>(std::lround(static_cast<float>(i) * stepSeconds * rate));
        RenderNote(out, instrument, frequency, static_cast<float>(held) * stepSeconds, at, rate);
    }
    return steps.size();
}

}  // namespace

float NoteFrequency(std::string_view note) {
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') return 0;
    int semitone = kSemitonesFromC[note[0] - 'A'];
    size_t at = 1;
    if (note[at] == '#')
        ++semitone, ++at;
    else if (note[at] == 'b')
        --semitone, ++at;
    // Exactly one octave digit must end the name; the length is tested first because "C#" has
    // nothing left to read.
    if (at >= note.size() || note[at] < '0' || note[at] > '9' || at + 1 != note.size()) return 0;
    const int octave = note[at] - '0';
    // A4 gives 12 * 5 + 9 = 69, hence 440 Hz. Accidentals may cross the octave without special
    // care: Cb4 is 59, the same as B3.
    const int number = 12 * (octave + 1) + semitone;
    return kA4Hertz * std::pow(2.0f, static_cast<float>(number - kA4Number) / 12.0f);
}

Buffer RenderSong(const Song& song, int rate) {
    Buffer out;
    if (song.tempo <= 0 || song.stepsPerBeat <= 0) return out;
    const float stepSeconds = 60.0f / song.tempo / static_cast<float>(song.stepsPerBeat);
    size_t step = 0;
    for (int index : song.order) {
        // An unknown pattern is skipped and takes no time.
        if (index < 0 || index >= static_cast<int>(song.patterns.size())) continue;
        const auto start = static_cast<size_t>(std::lround(static_cast<float>(step) * stepSeconds * rate));
        size_t length = 0;
        for (const Track& track : song.patterns[static_cast<size_t>(index)].tracks)
            length = std::max(length, RenderTrack(out, song, track, start, rate));
        step += length;
    }
    // The song loops: the tail of its last notes rings on over its start, and it lasts exactly its steps.
    const auto length = static_cast<size_t>(std::lround(static_cast<float>(step) * stepSeconds * rate));
    if (length == 0) return {};
    // The modulo also wraps a tail longer than the song more than once. With a length of 1000,
    // sample 1200 is added to sample 200.
    for (size_t i = length; i < out.size(); ++i) out[i % length] += out[i];
    out.resize(length, 0.0f);
    // Done after the fold, since the overlapping tail can raise the peak.
    Normalize(out, song.peak);
    return out;
}

}  // namespace Engine::Synth
