#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/enemies/EnemySounds.h"
#include "engine/audio/AudioClip.h"
#include "services/sound/EnemySoundManager.h"

namespace Wavebreak {
namespace {

float Loudest(const AudioClip& clip, size_t from, size_t to) {
    float peak = 0;
    for (size_t frame = from; frame < std::min(to, clip.FrameCount()); ++frame)
        peak = std::max(peak, std::abs(clip.SampleAt(frame)));
    return peak;
}

// Every voice is heard and short enough for its moment, and the looping growl starts and ends quiet, so the loop
// has no click at its seam.
TEST(EnemySoundsTest, VoicesAreAudibleAndTheGrowlLoopsCleanly) {
    EnemySoundManager manager;
    FillEnemySounds(manager);
    struct Expected {
        SoundClip clip;
        float shortest, longest;
    };
    std::vector<Expected> clips{{manager._zonkleSound, 1.5f, 4}};
    for (const SoundClip& hit : manager._hitSounds) clips.push_back({hit, 0.05f, 0.4f});
    for (const SoundClip& death : manager._deathSounds) clips.push_back({death, 0.5f, 2});
    for (const auto& [clip, shortest, longest] : clips) {
        ASSERT_TRUE(clip);
        EXPECT_GT(Loudest(*clip, 0, clip->FrameCount()), 0.3f) << clip->Name();
        EXPECT_GE(clip->Length(), shortest) << clip->Name();
        EXPECT_LE(clip->Length(), longest) << clip->Name();
    }
    const AudioClip& growl = *manager._zonkleSound;
    const size_t edge = static_cast<size_t>(growl.SampleRate() / 100);
    EXPECT_LT(Loudest(growl, 0, edge), 0.05f);
    EXPECT_LT(Loudest(growl, growl.FrameCount() - edge, growl.FrameCount()), 0.05f);
}

}  // namespace
}  // namespace Wavebreak
