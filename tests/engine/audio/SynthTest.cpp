/*
 * Tests the synthesiser by measuring the samples it makes, since there is no reference sound to
 * compare with. Crossings stands in for pitch and Peak for loudness, while Sine feeds the filters
 * a known tone. The tests go from envelopes and waves through filters, echo and mixing up to whole
 * songs, and render at 8000 samples a second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/audio/Synth.h"
#include "engine/audio/SynthSong.h"

namespace Engine::Synth {
namespace {

constexpr int kRate = 8000;

// Zero counts as positive, so a wave that touches 0 and turns back adds nothing. A steady tone
// crosses twice a cycle: 100 Hz gives about 200 in a second.
size_t Crossings(std::span<const float> samples) {
    size_t count = 0;
    for (size_t i = 1; i < samples.size(); ++i)
        if ((samples[i - 1] < 0) != (samples[i] < 0)) ++count;
    return count;
}

// An empty span gives 0.
float Peak(std::span<const float> samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

Buffer Sine(float hertz, float seconds) {
    Buffer out(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = std::sin(2 * std::numbers::pi_v<float> * hertz * static_cast<float>(i) / kRate);
    return out;
}

Song TwoTrackSong() {
    Song song;
    song.tempo = 150;
    Instrument lead;
    lead.tone.wave = Wave::Square;
    lead.tone.envelope = {0.01f, 0.05f, 0.6f, 0.08f};
    Instrument drum;
    drum.tone = {Wave::Noise, 3000, 0, 0.05f, {0.001f, 0.03f, 0.2f, 0.05f}, 0.9f, 0.5f, 7};
    drum.lowPass = 2000;
    song.instruments = {lead, drum};
    // In a track a dash holds the note and a dot lets it go. Both patterns have 8 steps, and the
    // second has no drum, which leaves real silence after its first note.
    song.patterns = {{{{0, "C4 - E4 . G4 - - ."}, {1, "x . x . x . x ."}}}, {{{0, "Bb3 . . . F#4 - - -"}}}};
    // At 0.1 s a step, the second pattern runs from 0.8 s to 1.6 s.
    song.order = {0, 1, 0};
    return song;
}

TEST(SynthTest, TheSameDesignSoundsTheSameEveryTime) {
    const Tone noise{Wave::Noise, 5000, 200, 0.3f, {}, 0.8f, 0.5f, 42};
    const Tone saw{Wave::Saw, 220, 880, 0.3f, {}, 0.8f, 0.5f, 1};
    const Buffer first = Render(noise, kRate);
    Render(saw, kRate);  // nothing carries over from one sound to the next
    // Exact equality is meant: the same tone and seed must give the same samples, noise included.
    EXPECT_EQ(Render(noise, kRate), first);
    // Only the last value, the noise seed, differs from the first tone.
    EXPECT_NE(Render(Tone{Wave::Noise, 5000, 200, 0.3f, {}, 0.8f, 0.5f, 43}, kRate), first);
    const Buffer song = RenderSong(TwoTrackSong(), kRate);
    EXPECT_EQ(RenderSong(TwoTrackSong(), kRate), song);
    EXPECT_GT(Peak(song), 0.79f);
}

TEST(SynthTest, TheEnvelopeRisesFallsHoldsAndFades) {
    // Rises for 0.1 s, falls for 0.2 s to 0.5, holds there, and fades for 0.4 s after release.
    const Envelope envelope{0.1f, 0.2f, 0.5f, 0.4f};
    // Pairs of time and level for a note held for 1 s. At 0.2 s the fall from 1 to 0.5 is half
    // done, giving 0.75; at 1.2 s half of the fade from 0.5 is gone, giving 0.25.
    const std::pair<float, float> held1s[] = {{-0.1f, 0},   {0, 0},       {0.05f, 0.5f}, {0.1f, 1}, {0.2f, 0.75f},
                                              {0.3f, 0.5f}, {0.9f, 0.5f}, {1.2f, 0.25f}, {1.4f, 0}, {2, 0}};
    for (const auto& [t, level] : held1s) EXPECT_NEAR(envelope.Level(t, 1), level, 1e-5f) << t;
    // Let go during the attack, the fade starts from the level reached.
    EXPECT_NEAR(envelope.Level(0.05f, 0.05f), 0.5f, 1e-5f);
    // 0.2 s after release is half of the 0.4 s fade, so half of the 0.5 is left.
    EXPECT_NEAR(envelope.Level(0.25f, 0.05f), 0.25f, 1e-5f);

    const Buffer tone = Render({Wave::Square, 100, 0, 1, envelope, 0.8f}, kRate);
    // The fade comes on top of the held second: 1 + 0.4 s.
    ASSERT_EQ(tone.size(), static_cast<size_t>(1.4f * kRate));
    // A square wave's size is the envelope times the volume at every sample, so single samples can
    // be checked: 0.8 * 1 here, 0.8 * 0.5 on the next line.
    EXPECT_NEAR(std::abs(tone[static_cast<size_t>(0.1f * kRate)]), 0.8f, 0.01f);
    EXPECT_NEAR(std::abs(tone[static_cast<size_t>(0.6f * kRate)]), 0.4f, 0.01f);
    EXPECT_LT(std::abs(tone.back()), 0.01f);
}

TEST(SynthTest, WavesAndSweepsHaveTheirPitch) {
    // With no rise or fade, the level stays at 1 and leaves the peak to the wave alone.
    const Envelope flat{0, 0, 1, 0};
    for (const Wave wave : {Wave::Sine, Wave::Square, Wave::Saw, Wave::Triangle}) {
        const Buffer tone = Render({wave, 100, 0, 1, flat, 1}, kRate);
        EXPECT_NEAR(static_cast<float>(Crossings(tone)), 200, 2) << static_cast<int>(wave);
        EXPECT_NEAR(Peak(tone), 1, 0.02f) << static_cast<int>(wave);
    }
    const Buffer sweep = Render({Wave::Sine, 100, 400, 1, flat, 1}, kRate);
    const std::span<const float> all(sweep);
    const size_t early = Crossings(all.first(kRate / 10)), late = Crossings(all.last(kRate / 10));
    // The sweep moves by equal ratios, not equal steps: 100 * 4^0.05 is about 107 Hz in the middle
    // of the first tenth, and two crossings a cycle give about 21.5.
    EXPECT_NEAR(static_cast<float>(early), 21.5f, 2);  // about 107 Hz over a tenth of a second
    EXPECT_NEAR(static_cast<float>(late), 74.7f, 2);   // about 373 Hz
}

TEST(SynthTest, FiltersPassTheirSideOfTheCutoff) {
    const auto after = [](float hertz, auto filter) {
        Buffer samples = Sine(hertz, 0.5f);
        filter(std::span<float>(samples));
        // Looks only at the last quarter of a second, after the filter's response to the sudden
        // start has died down.
        return Peak(std::span<const float>(samples).last(kRate / 4));
    };
    const auto low = [](std::span<float> s) { LowPass(s, 200, kRate); };
    const auto high = [](std::span<float> s) { HighPass(s, 500, kRate); };
    const auto ringing = [](std::span<float> s) { ResonantLowPass(s, 500, 0.9f, kRate); };
    EXPECT_GT(after(50, low), 0.9f);
    EXPECT_LT(after(2000, low), 0.15f);
    EXPECT_GT(after(3000, high), 0.7f);
    EXPECT_LT(after(30, high), 0.1f);
    EXPECT_GT(after(500, ringing), 1.5f);  // resonance lifts the cutoff
    EXPECT_LT(after(2000, ringing), 0.2f);
    // A cutoff near the top of the band with little resonance stays finite and passes a low tone.
    const auto bright = [](std::span<float> s) { ResonantLowPass(s, 5200, 0.2f, kRate); };
    EXPECT_NEAR(after(300, bright), 1.0f, 0.1f);
}

TEST(SynthTest, EchoRepeatsAndMixGrows) {
    Buffer click(10, 0.0f);
    click[0] = 1;
    Echo(click, 0.01f, 0.5f, 2, kRate);
    // The delay of 0.01 s is 80 samples, and two repeats lengthen the 10 samples by 160.
    ASSERT_EQ(click.size(), 170u);
    EXPECT_EQ(click[80], 0.5f);
    // Each repeat halves the one before it. Halves are exact in binary, so plain equality works.
    EXPECT_EQ(click[160], 0.25f);
    EXPECT_EQ(click[40], 0.0f);

    Buffer into{1, 1};
    Mix(into, std::vector<float>{1, 2}, 0.5f, 1);
    // Mixed in from index 1 at half gain: 1 + 0.5 = 1.5, then 2 * 0.5 = 1 in a new third sample.
    EXPECT_EQ(into, (Buffer{1, 1.5f, 1}));
}

TEST(SynthTest, NotesAndSongs) {
    // A sharp and the flat of the note above give the same pitch. A name that is no note, lacks
    // its octave or has two digits for it gives 0.
    const std::pair<std::string_view, float> notes[] = {{"A4", 440},       {"A3", 220},       {"C4", 261.626f},
                                                        {"A#4", 466.164f}, {"Bb4", 466.164f}, {"x", 0},
                                                        {"H4", 0},         {"C", 0},          {"C10", 0}};
    for (const auto& [note, hertz] : notes) EXPECT_NEAR(NoteFrequency(note), hertz, 0.01f) << note;

    // 150 beats a minute at 4 steps a beat is 0.1 s a step; the song has 8 + 8 + 8 steps and loops seamlessly.
    const Buffer song = RenderSong(TwoTrackSong(), kRate);
    // 24 steps make 2.4 s exactly; a note's fade does not lengthen the song.
    EXPECT_EQ(song.size(), static_cast<size_t>(2.4f * kRate));
    // The second pattern's Bb3 has faded by 1 s, and its F#4 begins at 1.2 s.
    const std::span<const float> all(song);
    EXPECT_GT(Peak(all.subspan(0, kRate / 10)), 0.1f);
    // Bb3 is let go at 0.9 s and its 0.08 s fade ends at 0.98 s. The window stops 8 samples, or 1
    // ms, before F#4 begins.
    EXPECT_LT(Peak(all.subspan(kRate, kRate / 5 - 8)), 1e-6f);
    EXPECT_GT(Peak(all.subspan(static_cast<size_t>(1.2f * kRate), kRate / 10)), 0.1f);
}

}  // namespace
}  // namespace Engine::Synth
