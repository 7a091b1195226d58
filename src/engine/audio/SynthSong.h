#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/Synth.h"

namespace Engine::Synth {

/// A voice for the tracks of a song: its tone gives the wave, envelope and volume; the pitch comes from the note.
/// A tone with an end frequency glides by the same ratio from every note, as drums do.
struct Instrument {
    Tone tone;
    /// Hertz; 0 leaves the sound unfiltered.
    float lowPass = 0;
};

/// One instrument's line in a pattern, as text of steps separated by spaces: a note such as "C4", "F#3" or "Bb2",
/// "x" for the instrument's own pitch, "-" to hold the note before for another step, "." for a rest.
struct Track {
    int instrument = 0;
    std::string_view steps;
};

struct Pattern {
    std::vector<Track> tracks;
};

/// Patterns played in `order`; each lasts as many steps as its longest track. A song is made to loop.
struct Song {
    /// Beats a minute.
    float tempo = 120;
    int stepsPerBeat = 4;
    std::vector<Instrument> instruments;
    std::vector<Pattern> patterns;
    std::vector<int> order;
    /// The peak level of the mix.
    float peak = 0.8f;
};

/// Hertz of a note name ("A4" is 440), or 0 when it is not one.
float NoteFrequency(std::string_view note);

/// The song as mono samples; an unknown note or instrument is left out.
Buffer RenderSong(const Song& song, int rate = kSampleRate);

}  // namespace Engine::Synth
