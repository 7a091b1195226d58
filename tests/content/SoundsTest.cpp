#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/sound/Sounds.h"
#include "engine/audio/AudioClip.h"
#include "services/sound/UiSoundManager.h"
#include "services/sound/WeaponSoundManager.h"

namespace Wavebreak {
namespace {

float Peak(const AudioClip& clip) {
    float peak = 0;
    for (size_t frame = 0; frame < clip.FrameCount(); ++frame) peak = std::max(peak, std::abs(clip.SampleAt(frame)));
    return peak;
}

// Every clip is heard, taps stay short enough to follow quick clicks, and the songs are long enough to loop
// unnoticed and come back to silence at the seam.
TEST(SoundsTest, ClipsAreAudibleAndSongsLoopCleanly) {
    UiSoundManager manager;
    Sounds::FillUiSounds(manager);
    struct Expected {
        SoundClip clip;
        float shortest, longest;
    };
    std::vector<Expected> clips{{Sounds::MenuSong(), 12, 40}, {Sounds::GameSong(), 8, 40}};
    for (const SoundClip& tap : manager._tapSounds) clips.push_back({tap, 0.02f, 0.15f});
    for (const SoundClip& clip : manager._powerUpSounds) clips.push_back({clip, 0.1f, 1.5f});
    for (const SoundClip& clip : manager._popUpSounds) clips.push_back({clip, 0.1f, 1.0f});
    clips.push_back({manager._buySound, 0.1f, 1.5f});
    clips.push_back({manager._caseRewardSound, 0.3f, 2.5f});
    // Shots are short enough for a machine gun's rate, reloads last about a reload.
    constexpr int kGuns = 7;
    std::vector<WeaponSoundManager> guns(kGuns);
    for (int gun = 0; gun < kGuns; ++gun) {
        ASSERT_TRUE(Sounds::FillWeaponSounds(guns[gun], gun));
        for (const SoundClip& shot : guns[gun]._shootSounds) clips.push_back({shot, 0.05f, 1.5f});
        clips.push_back({guns[gun]._reloadSound, 0.8f, 2.5f});
        clips.push_back({guns[gun]._emptySound, 0.005f, 0.2f});
        clips.push_back({guns[gun]._pickupSound, 0.05f, 0.4f});
    }
    EXPECT_FALSE(Sounds::FillWeaponSounds(guns[0], kGuns)) << "no gun has that number";
    for (const auto& [clip, shortest, longest] : clips) {
        ASSERT_TRUE(clip);
        EXPECT_GT(Peak(*clip), 0.3f) << clip->Name();
        EXPECT_GE(clip->Length(), shortest) << clip->Name();
        EXPECT_LE(clip->Length(), longest) << clip->Name();
    }
    for (const SoundClip& song : {Sounds::MenuSong(), Sounds::GameSong()})
        EXPECT_LT(std::abs(song->SampleAt(song->FrameCount() - 1)), 0.05f) << song->Name() << " clicks at its seam";
}

}  // namespace
}  // namespace Wavebreak
