/*
 * Checks how a Voice moves through its clip and how SpatialGain weakens sound with distance. The
 * clips are silent mono at 1000 samples a second, so a length in seconds is exact.
 */
#include <gtest/gtest.h>

#include "engine/audio/Voice.h"

namespace Engine {
namespace {

ClipRef Silence(float seconds) {
    return std::make_shared<AudioClip>("quiet", 1, 1000, std::vector<int16_t>(static_cast<size_t>(seconds * 1000)));
}

Voice Started(float seconds, bool loop) {
    Voice voice;
    voice.clip = Silence(seconds);
    voice.loop = loop;
    // A fresh voice spends its first Advance at time 0, so each test makes one such call before
    // time moves.
    voice.playing = voice.fresh = true;
    return voice;
}

TEST(VoiceTest, AVoiceRunsFromTheFrameAfterItStartsAtItsPitch) {
    Voice voice = Started(1, false);
    voice.Advance(0.25f, 1);
    EXPECT_EQ(voice.time, 0);
    voice.Advance(0.25f, 2);
    EXPECT_FLOAT_EQ(voice.time, 0.5f);
    voice.paused = true;
    voice.Advance(0.25f, 1);
    EXPECT_FLOAT_EQ(voice.time, 0.5f);
    voice.paused = false;
    voice.Advance(0.25f, 1);
    EXPECT_FLOAT_EQ(voice.time, 0.75f);
    voice.Advance(0.25f, 1);
    EXPECT_FALSE(voice.playing);
    EXPECT_EQ(voice.time, 0);
}

TEST(VoiceTest, ALoopWrapsAndAnEmptyClipEndsAtOnce) {
    Voice loop = Started(1, true);
    loop.Advance(0, 1);
    loop.Advance(2.5f, 1);
    EXPECT_TRUE(loop.playing);
    EXPECT_FLOAT_EQ(loop.time, 0.5f);

    // Even with looping on, a clip of zero length has to end, as there is nothing to wrap around.
    Voice empty = Started(0, true);
    empty.Advance(0, 1);
    empty.Advance(0.01f, 1);
    EXPECT_FALSE(empty.playing);
}

TEST(VoiceTest, DistanceFadesOnlyWhatIsSpatial) {
    // With range 1 to 10 the gain is 1/distance, held at 0.1 beyond 10. Blend mixes that with full
    // volume: distance 4 at 0.5 gives 0.5 + 0.5 * 0.25 = 0.625.
    const struct {
        float distance, blend, gain;
    } cases[] = {
        {0, 1, 1}, {1, 1, 1}, {4, 1, 0.25f}, {50, 1, 0.1f}, {1000, 1, 0.1f}, {4, 0, 1}, {4, 0.5f, 0.625f},
    };
    for (const auto& at : cases)
        EXPECT_FLOAT_EQ(SpatialGain(at.distance, 1, 10, at.blend), at.gain) << at.distance << " " << at.blend;
}

}  // namespace
}  // namespace Engine
