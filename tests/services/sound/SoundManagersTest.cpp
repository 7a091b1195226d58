/*
 * Runs the sound managers on real scene objects and reads the effect from their audio sources:
 * volume, pitch, loop flag, clip and the list of one-shots. Volumes come from preferences on a 0
 * to 100 scale and reach the source as 0 to 1. Behaviour that takes time, such as the reload pitch
 * and the music fade, is driven by stepping the runtime by hand, so a test decides how much time
 * passes.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "services/profile/PlayerUpdate.h"
#include "services/profile/PreferenceStore.h"
#include "services/sound/EnemySoundManager.h"
#include "services/sound/MusicManager.h"
#include "services/sound/PlayerSoundManager.h"
#include "services/sound/UiSoundManager.h"
#include "services/sound/WeaponSoundManager.h"

namespace Wavebreak {
namespace {

// The clip holds 1000 samples for a second of sound, all zero, so Clip(0.5f) has 500.
SoundClip Clip(float seconds) {
    return std::make_shared<AudioClip>("clip", 1, 1000, std::vector<int16_t>(static_cast<size_t>(seconds * 1000)));
}

class SoundManagersTest : public testing::Test {
protected:
    void SetUp() override {
        // The store has to be installed before SetSounds, which writes the volume into it.
        InstallPreferences(&preferences);
        PlayerUpdate::SetSounds(100);
    }
    // The installed pointer refers to a member of this fixture, so it is withdrawn before that
    // member is destroyed.
    void TearDown() override { InstallPreferences(nullptr); }

    /// A manager on an object of its own that carries a source, set up while hidden as a template is.
    template <class Manager>
    Manager& Make(const char* name, auto configure) {
        Object& object = Scenes::Active().CreateObject(name);
        // The object stays inactive until configure has filled in the clips, so the manager does
        // not start up half set.
        object.SetActive(false);
        auto& source = object.Add<AudioSource>();
        // Cleared before activation, so that playback seen in a test comes from the manager and
        // not from the source itself.
        source.playOnEnable = false;
        auto& manager = object.Add<Manager>();
        configure(manager);
        object.SetActive(true);
        return manager;
    }
    AudioSource& Speaker() {
        auto& source = Scenes::Active().CreateObject("speaker").Add<AudioSource>();
        source.playOnEnable = false;
        return source;
    }
    void Frames(int count, float seconds) {
        for (int i = 0; i < count; ++i) runtime.Step(seconds);
    }

    Runtime runtime;
    MemoryPreferences preferences;
};

TEST_F(SoundManagersTest, OneManagerOfAKindIsKeptAcrossScenes) {
    auto& first = Make<UiSoundManager>("UiSounds", [](UiSoundManager&) {});
    auto& second = Make<UiSoundManager>("UiSounds", [](UiSoundManager&) {});
    EXPECT_EQ(UiSoundManager::Instance.Get(), &first);
    // No frame is stepped in between, so the second manager gives way as soon as it is activated.
    EXPECT_TRUE(second.Owner().IsDestroyed());
    EXPECT_EQ(&first.Owner().OwnerScene(), &Scenes::Kept());
}

TEST_F(SoundManagersTest, EffectsPlayOnceAtTheEffectVolume) {
    auto& ui = Make<UiSoundManager>("UiSounds", [](UiSoundManager& manager) {
        for (auto& tap : manager._tapSounds) tap = Clip(0.5f);
        manager._buySound = Clip(0.5f);
    });
    AudioSource& source = *ui.Owner().Get<AudioSource>();
    PlayerUpdate::SetSounds(35);
    ui.PlayTapSound();
    ui.PlayBuySound();
    // A missing clip adds no one-shot, which is why the count below is 2 after three calls.
    ui.PlayCaseRewardSound();  // no clip: silent
    ASSERT_EQ(source.OneShotCount(), 2);
    EXPECT_FLOAT_EQ(source.OneShots()[0].volumeScale, 0.35f);
    EXPECT_EQ(source.OneShots()[1].clip, ui._buySound);

    PlayerUpdate::SetSounds(0);
    ui.PlayRouletteSound();
    // The roulette uses the first tap clip. At volume 0 the one-shot is still issued, with scale
    // 0, so it appears at index 2.
    EXPECT_EQ(source.OneShots()[2].clip, ui._tapSounds.front());
    EXPECT_EQ(source.OneShots()[2].volumeScale, 0.0f);
}

TEST_F(SoundManagersTest, EnemyVoicesIdleQuietlyAndDieAtTheirOwnPitch) {
    auto& enemies = Make<EnemySoundManager>("EnemySounds", [](EnemySoundManager& manager) {
        manager._zonkleSound = Clip(1);
        manager._hitSounds = {Clip(0.1f), Clip(0.1f), Clip(0.1f)};
        manager._deathSounds = {Clip(0.1f), Clip(0.1f)};
    });
    AudioSource& enemy = Speaker();
    PlayerUpdate::SetSounds(60);
    enemies.PlayZonkleSound(&enemy);
    // A setting of 60 is an effect volume of 0.6, and the idle voice plays at a third of it, 0.2.
    EXPECT_FLOAT_EQ(enemy.volume, 0.2f);
    EXPECT_TRUE(enemy.loop);
    EXPECT_TRUE(enemy.IsPlaying());
    // The idle pitch may fall anywhere in this range, so the test checks the bounds and later
    // compares with the value it got.
    EXPECT_GE(enemy.pitch, 0.75f);
    EXPECT_LE(enemy.pitch, 1.11f);

    const float idlePitch = enemy.pitch;
    enemies.PlayHitSound(&enemy);
    EXPECT_EQ(enemy.pitch, idlePitch);
    enemies.PlayDeathSound(&enemy);
    // A hit keeps the idle pitch, but a death puts it back to 1, so the death clip is not played
    // at the enemy's idle pitch.
    EXPECT_EQ(enemy.pitch, 1.0f);
    EXPECT_EQ(enemy.OneShotCount(), 2);
    enemies.PlaySound(Clip(0.1f));
    // PlaySound is given no source and plays on the enemy used last, raising its count from 2 to
    // 3.
    EXPECT_EQ(enemy.OneShotCount(), 3);
}

TEST_F(SoundManagersTest, AReloadLastsExactlyTheReloadAndThePitchReturnsAfter) {
    Object& gun = Scenes::Active().CreateObject("gun");
    gun.SetActive(false);
    auto& source = gun.Add<AudioSource>();
    source.playOnEnable = false;
    auto& sounds = gun.Add<WeaponSoundManager>();
    sounds._reloadSound = Clip(2);
    gun.SetActive(true);

    sounds.PlayReloadSound(1);
    // The pitch is clip length over reload time: a 2 second clip in a 1 second reload plays at 2.
    EXPECT_FLOAT_EQ(source.pitch, 2.0f);
    EXPECT_EQ(source.OneShotCount(), 1);
    // Ten frames of 0.1 add up to the reload's 1 second and the pitch still holds; it is back to 1
    // within the next two frames.
    Frames(10, 0.1f);
    EXPECT_FLOAT_EQ(source.pitch, 2.0f);
    Frames(2, 0.1f);
    EXPECT_FLOAT_EQ(source.pitch, 1.0f);
}

TEST_F(SoundManagersTest, TheMenuMusicFadesInToTheMusicVolume) {
    preferences.SetFloat("MUSIC", 50);
    auto& music = Make<MusicManager>("Music", [](MusicManager& manager) { manager._menuMusic = Clip(5); });
    AudioSource& source = *music.Owner().Get<AudioSource>();
    Frames(1, 0.01f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.clip, music._menuMusic);
    Frames(9, 0.01f);
    // Ten frames of 0.01 have passed, 0.1 seconds in all, and the volume is near 0.1, so the fade
    // gains about 1 a second.
    EXPECT_NEAR(source.volume, 0.1f, 0.015f);
    Frames(60, 0.01f);
    EXPECT_GE(source.volume, 0.5f);
    // After 70 frames an unlimited fade would stand near 0.7; it stops at the stored 50 percent,
    // and the margin allows one frame's step of overshoot.
    EXPECT_LT(source.volume, 0.5f + 0.011f);

    // A change by the player skips the fade: it takes effect without a frame and is stored on the
    // 0 to 100 scale.
    music.ChangeMusicVolume(20);
    EXPECT_FLOAT_EQ(source.volume, 0.2f);
    EXPECT_EQ(preferences.GetFloat("MUSIC"), 20.0f);
}

TEST_F(SoundManagersTest, MissingMusicVolumeStartsFull) {
    Make<MusicManager>("Music", [](MusicManager&) {});
    EXPECT_EQ(preferences.GetFloat("MUSIC"), 100.0f);
}

TEST_F(SoundManagersTest, ALoopedPerkSoundStopsCleanly) {
    auto& player = Make<PlayerSoundManager>("PlayerSounds", [](PlayerSoundManager&) {});
    AudioSource& perk = Speaker();
    PlayerUpdate::SetSounds(50);
    const SoundClip flight = Clip(1);
    player.PlayLoopSound(&perk, flight);
    EXPECT_TRUE(perk.IsPlaying());
    EXPECT_TRUE(perk.loop);
    EXPECT_FLOAT_EQ(perk.volume, 0.5f);
    player.StopLoopSound(&perk);
    EXPECT_FALSE(perk.IsPlaying());
    // Stopping also drops the clip and restores loop and volume, so the source carries nothing
    // over to its next use.
    EXPECT_EQ(perk.clip, nullptr);
    EXPECT_FALSE(perk.loop);
    EXPECT_EQ(perk.volume, 1.0f);
}

}  // namespace
}  // namespace Wavebreak
