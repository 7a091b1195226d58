/*
 * Checks the source's own clock: when clips, loops and one-shots start, advance, pause and end.
 * Tests call Play or PlayOneShot and then advance the audio system by quarter-second frames. A
 * sound starts on the first frame after the call and stays at time 0 there, so n frames move it by
 * n - 1 quarters. The last test instead lets the runtime drive a second audio system.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

ClipRef Quiet(float seconds) {
    // At 1000 samples a second, 0.5 s becomes 500 samples, all of them zero.
    return std::make_shared<AudioClip>("quiet", 1, 1000, std::vector<int16_t>(static_cast<size_t>(seconds * 1000)));
}

// Sources on a scene, advanced by hand a quarter second at a time. Tests run with the null sound driver, so the
// device path runs too.
class AudioSourceTest : public testing::Test {
protected:
    // A quarter has an exact binary form, so sums of frames land on the clip ends without
    // rounding.
    static constexpr float kFrame = 0.25f;

    // Set up while hidden, as a template is, then shown.
    AudioSource& MakeSource(ClipRef clip = Quiet(1), bool playOnEnable = false) {
        // The clip and playOnEnable have to be in place before the object is shown, because
        // showing it is what starts the clip.
        Object& object = scene.CreateObject("speaker");
        object.SetActive(false);
        auto& source = object.Add<AudioSource>();
        source.clip = std::move(clip);
        source.playOnEnable = playOnEnable;
        object.SetActive(true);
        return source;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) audio.Update(kFrame);
    }
    // The pause is shared by all sources and outlives the fixture, so a test that ended while
    // paused would silence the next.
    void TearDown() override { AudioListener::SetPaused(false); }

    Runtime runtime;
    Scene scene{"sound", 0};
    AudioSystem audio{false};
};

TEST_F(AudioSourceTest, AClipPlaysFromTheNextFrameAtItsLivePitchAndEnds) {
    AudioSource& source = MakeSource();
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    Frames(1);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0);
    Frames(1);
    EXPECT_FLOAT_EQ(source.Time(), 0.25f);
    // Pitch takes effect in midplay: the next frame adds 0.25 * 2, so 0.25 becomes 0.75.
    source.pitch = 2;
    Frames(1);
    EXPECT_FLOAT_EQ(source.Time(), 0.75f);
    Frames(1);
    // The next step would reach 1.25 in a 1 s clip, so the sound ends and its time returns to 0.
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0);
}

TEST_F(AudioSourceTest, ALoopWrapsUntilStoppedAndPlayRestarts) {
    AudioSource& source = MakeSource();
    source.loop = true;
    source.Play();
    Frames(6);
    EXPECT_TRUE(source.IsPlaying());
    // Five of the six frames advance it to 1.25 s, which wraps to 0.25.
    EXPECT_FLOAT_EQ(source.Time(), 0.25f);
    source.Play();
    EXPECT_EQ(source.Time(), 0);
    source.Stop();
    Frames(1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheClip) {
    AudioSource& source = MakeSource(Quiet(2));
    source.Play();
    source.PlayOneShot(Quiet(0.5f), 0.3f);
    Frames(1);
    // Starts one frame after the first one-shot, so it also ends one frame later.
    source.PlayOneShot(Quiet(0.5f));
    EXPECT_EQ(source.OneShotCount(), 2);
    Frames(2);
    EXPECT_EQ(source.OneShotCount(), 1);  // the first has ended, the second still sounds
    Frames(1);
    EXPECT_EQ(source.OneShotCount(), 0);
    // Four frames have passed since Play and the first one counts for nothing: 3 * 0.25.
    EXPECT_FLOAT_EQ(source.Time(), 0.75f);  // the clip went on undisturbed

    source.Stop();
    source.PlayOneShot(Quiet(0.5f));
    // The clip is stopped, so a one-shot alone makes the source count as playing.
    EXPECT_TRUE(source.IsPlaying());
    source.PlayOneShot(nullptr);
    // A null clip adds no one-shot.
    EXPECT_EQ(source.OneShotCount(), 1);
}

TEST_F(AudioSourceTest, PausingStopsTimeForTheSourceOrForEverySource) {
    AudioSource& source = MakeSource();
    source.Play();
    source.PlayOneShot(Quiet(1));
    Frames(2);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    // Four frames would end both sounds if time still ran for them.
    Frames(4);
    source.UnPause();
    EXPECT_FLOAT_EQ(source.Time(), 0.25f);
    EXPECT_EQ(source.OneShotCount(), 1);

    AudioListener::SetPaused(true);
    Frames(4);
    EXPECT_FLOAT_EQ(source.Time(), 0.25f);
    AudioListener::SetPaused(false);
    Frames(1);
    // The paused frames added nothing, so one live frame moves 0.25 to 0.5.
    EXPECT_FLOAT_EQ(source.Time(), 0.5f);
}

TEST_F(AudioSourceTest, HidingStopsASourceAndShowingPlaysItsClipAgain) {
    AudioSource& source = MakeSource(Quiet(1), true);
    Frames(2);
    EXPECT_TRUE(source.IsPlaying());  // played when shown
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();  // not live: ignored
    Frames(1);
    EXPECT_FALSE(source.IsPlaying());
    source.Owner().SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    // The clip starts over instead of going on from where it was hidden.
    EXPECT_EQ(source.Time(), 0);
}

TEST_F(AudioSourceTest, MoreSoundsThanDeviceVoicesKeepTheirTime) {
    const char* driver = std::getenv("ALSOFT_DRIVERS");
    // With the null driver chosen a device must open; under any other setting the test does not
    // insist on one.
    if (driver && std::string_view(driver) == "null") {
        EXPECT_TRUE(audio.HasDevice());  // so the device's voices are exercised too
    }
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 40; ++i) sources.push_back(&MakeSource());
    for (AudioSource* source : sources) source->PlayOneShot(Quiet(0.5f));
    // The first frame starts the sounds and the second brings them to 0.25 s of 0.5 s, with or
    // without a device voice.
    Frames(2);
    for (AudioSource* source : sources) EXPECT_EQ(source->OneShotCount(), 1);
    Frames(1);
    for (AudioSource* source : sources) EXPECT_EQ(source->OneShotCount(), 0);
    // The voices came back: a new round still plays.
    for (AudioSource* source : sources) source->PlayOneShot(Quiet(0.5f));
    Frames(1);
    for (AudioSource* source : sources) EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, TheRuntimeAdvancesSoundInRealTimeEvenWhenTheGameIsStopped) {
    // With its default argument this system is advanced by runtime.Step, unlike the fixture's.
    AudioSystem joined;
    AudioSource& source = MakeSource(Quiet(10), true);
    runtime.Step(0.1f);
    // The time scale is global, so it is set back to 1 below for the tests that follow.
    Time::SetTimeScale(0);
    runtime.Step(0.5f);
    runtime.Step(0.5f);
    Time::SetTimeScale(1);
    // The frame it played in counts for nothing; the hand-driven system here adds nothing either.
    EXPECT_NEAR(source.Time(), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace Engine
