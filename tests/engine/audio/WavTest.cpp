/*
 * Checks that WAV files written by Wav::Save read back unchanged, that other sample formats
 * convert to the right levels, and that bad input is refused with an exact reason. The parsing
 * tests build their bytes in memory with FileOf, while the round trip goes through a real file in
 * a temporary folder.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/audio/Wav.h"
#include "support/TemporaryFolder.h"

namespace Engine {
namespace {

// A minimal file around `data` in the given format.
std::vector<uint8_t> FileOf(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits,
                            const std::vector<uint8_t>& data) {
    std::vector<uint8_t> out;
    // Writes the low byte first, as RIFF requires: put(16, 4) gives 16, 0, 0, 0.
    const auto put = [&](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    const auto tag = [&](const char* text) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(text[i]));
    };
    tag("RIFF");
    put(36 + static_cast<uint32_t>(data.size()), 4);
    tag("WAVE");
    tag("LIST");  // a chunk the reader must skip, of odd size and so padded
    // The size counts the three letters only; the zero after them is padding that the reader has
    // to step over without being told.
    put(3, 4);
    out.insert(out.end(), {'a', 'b', 'c', 0});
    tag("fmt ");
    put(16, 4);
    put(format, 2);
    put(channels, 2);
    put(rate, 4);
    // Bytes per second, then bytes per frame: mono 24-bit at 8000 gives 24000 and 3.
    put(rate * channels * bits / 8, 4);
    put(channels * bits / 8u, 2);
    put(bits, 2);
    tag("data");
    put(static_cast<uint32_t>(data.size()), 4);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

TEST(WavTest, AClipSurvivesAFileRoundTrip) {
    // The values include both ends of the 16-bit range, where a conversion that scaled or clamped
    // would show.
    const std::vector<int16_t> samples = {0, 1, -1, 32767, -32768, 1234, -4321, 77};
    const AudioClip clip("step", 2, 22050, samples);
    TemporaryFolder folder;
    ASSERT_TRUE(Wav::Save(clip, folder / "step.wav"));
    std::string error;
    const auto loaded = Wav::Load(folder / "step.wav", &error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(loaded->Name(), "step");
    EXPECT_EQ(loaded->Channels(), 2);
    EXPECT_EQ(loaded->SampleRate(), 22050);
    // Eight samples in two channels make four frames, and the length is counted in frames.
    EXPECT_EQ(loaded->FrameCount(), 4u);
    EXPECT_FLOAT_EQ(loaded->Length(), 4.0f / 22050);
    EXPECT_TRUE(std::equal(samples.begin(), samples.end(), loaded->Samples().begin(), loaded->Samples().end()));
    EXPECT_EQ(Wav::Encode(*loaded), Wav::Encode(clip));
}

TEST(WavTest, OtherSampleFormatsReadAsTheirLevels) {
    float half = 0.5f;
    std::vector<uint8_t> floatData(4);
    std::memcpy(floatData.data(), &half, 4);
    // Format 1 is integer PCM and 3 is float. Eight-bit samples are unsigned around 128, so 192
    // gives 64 / 128 = 0.5; wider ones are signed and low byte first, so 0x400000 of 0x800000 is
    // also 0.5.
    const struct {
        uint16_t format, bits;
        std::vector<uint8_t> data;
        float level;
    } cases[] = {
        {1, 8, {192}, 0.5f},
        {1, 8, {0}, -1.0f},
        {1, 24, {0x00, 0x00, 0x40}, 0.5f},
        {1, 32, {0x00, 0x00, 0x00, 0xC0}, -0.5f},
        {3, 32, floatData, 0.5f},
    };
    for (const auto& wav : cases) {
        const auto clip = Wav::Parse(FileOf(wav.format, 1, 8000, wav.bits, wav.data), "x");
        ASSERT_TRUE(clip) << wav.bits;
        ASSERT_EQ(clip->FrameCount(), 1u);
        // The tolerance leaves room for the clip's 16-bit storage, where one step is about
        // 0.00003.
        EXPECT_NEAR(clip->SampleAt(0), wav.level, 1e-4f) << wav.bits;
    }
}

TEST(WavTest, DamagedOrUnsupportedFilesAreRefusedWithAReason) {
    // The header still promises four data bytes, but only two will follow it.
    std::vector<uint8_t> truncated = FileOf(1, 1, 8000, 16, {1, 2, 3, 4});
    truncated.pop_back();  // two bytes of the data chunk go missing
    truncated.pop_back();
    const std::pair<std::vector<uint8_t>, std::string> cases[] = {
        {{'R', 'I', 'F', 'F'}, "not a RIFF WAVE file"},
        {truncated, "a chunk runs past the end of the file"},
        {FileOf(1, 3, 8000, 16, {}), "an unsupported sample format"},
        {FileOf(1, 1, 8000, 12, {}), "an unsupported sample format"},
        {FileOf(2, 1, 8000, 16, {}), "an unsupported sample format"},
    };
    for (const auto& [bytes, reason] : cases) {
        std::string error;
        EXPECT_FALSE(Wav::Parse(bytes, "x", &error));
        EXPECT_EQ(error, reason);
    }
    std::string error;
    EXPECT_FALSE(Wav::Load("/nonexistent/x.wav", &error));
    EXPECT_NE(error.find("cannot open"), std::string::npos);
}

TEST(WavTest, FloatSamplesRoundToTheNearestStep) {
    // The results fit clamping to -1..1 and scaling by 32767: 0.5 gives 16383.5, which rounds away
    // from zero to 16384, and -2 gives -32767, not -32768. NaN becomes silence.
    const float samples[] = {0.5f, -0.5f, 2.0f, -2.0f, 0.25f, std::nanf("")};
    const AudioClip clip("f", 1, 8000, std::span<const float>(samples));
    EXPECT_EQ(std::vector<int16_t>(clip.Samples().begin(), clip.Samples().end()),
              (std::vector<int16_t>{16384, -16384, 32767, -32767, 8192, 0}));
}

}  // namespace
}  // namespace Engine
