/*
 * Reads voices back through OpenAL to check what the audio system sent to the device. Speaker sets
 * up a looping, fully spatial source, and each Update passes positions, gains and play states on
 * to its device voice. The tests query that voice by its id, and the fixture skips them when no
 * device could be opened.
 */
#include <gtest/gtest.h>

#include <AL/al.h>

#include <cstdlib>
#include <string_view>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

// What the sound device was told, read back from its voice. Needs a device: the tests run with the null driver.
class AudioDeviceTest : public testing::Test {
protected:
    void SetUp() override {
        if (!audio.HasDevice()) GTEST_SKIP() << "no sound device";
    }

    AudioSource& Speaker(Vec3 position) {
        Object& object = scene.CreateObject("speaker");
        object.transform.SetPosition(position);
        // Hidden while it is set up, so the source first goes live with its clip and distances in
        // place. Showing it also starts it, as no test calls Play at first.
        object.SetActive(false);
        auto& source = object.Add<AudioSource>();
        // One channel at 8000 Hz with 8000 samples is one second of sound.
        source.clip = std::make_shared<AudioClip>("hum", 1, 8000, std::vector<int16_t>(8000, 1000));
        source.loop = true;
        source.spatialBlend = 1;
        source.minDistance = 1;
        source.maxDistance = 10;
        object.SetActive(true);
        return source;
    }
    static ALint State(const Voice& voice) {
        // Stays 0, which is none of OpenAL's source states, if the query fails.
        ALint state = 0;
        alGetSourcei(voice.deviceVoice, AL_SOURCE_STATE, &state);
        return state;
    }

    Runtime runtime;
    Scene scene{"sound", 0};
    // Created with false, the system is advanced by the tests' own Update calls. Declared last, it
    // is destroyed before the scene and the runtime.
    AudioSystem audio{false};
};

TEST_F(AudioDeviceTest, ASpatialSoundIsPlacedAroundTheListenerAndFadedByDistance) {
    Object& ears = scene.CreateObject("camera");
    ears.transform.SetEulerAngles({0, 90, 0});  // facing +x, so +z lies on the left
    ears.Add<AudioListener>();
    AudioSource& left = Speaker({0, 0, 5});
    AudioSource& ahead = Speaker({2, 0, 0});
    ahead.volume = 0.5f;
    audio.Update(0.1f);

    ALfloat x, y, z, gain;
    // An id of 0 means that the source has no device voice.
    ASSERT_NE(left.MainVoice().deviceVoice, 0u);
    alGetSource3f(left.MainVoice().deviceVoice, AL_POSITION, &x, &y, &z);
    alGetSourcef(left.MainVoice().deviceVoice, AL_GAIN, &gain);
    // The device gets a direction of length 1; the distance of 5 shows only in the gain.
    EXPECT_NEAR(x, -1, 1e-4f);
    EXPECT_NEAR(z, 0, 1e-4f);
    // Gain falls as minDistance over distance: 1 / 5 = 0.2.
    EXPECT_NEAR(gain, 0.2f, 1e-4f);
    EXPECT_EQ(State(left.MainVoice()), AL_PLAYING);

    alGetSource3f(ahead.MainVoice().deviceVoice, AL_POSITION, &x, &y, &z);
    alGetSourcef(ahead.MainVoice().deviceVoice, AL_GAIN, &gain);
    EXPECT_NEAR(z, -1, 1e-4f);  // the device's forward is -z
    // The source's volume multiplies the fade: 0.5 * 1 / 2 = 0.25.
    EXPECT_NEAR(gain, 0.25f, 1e-4f);
}

TEST_F(AudioDeviceTest, PausingAndStoppingReachTheDeviceAndStoppedVoicesAreReused) {
    AudioSource& source = Speaker({0, 0, 0});
    audio.Update(0.1f);
    // Kept by value, so that the voice can still be queried after Stop.
    const uint32_t voice = source.MainVoice().deviceVoice;
    ASSERT_NE(voice, 0u);
    AudioListener::SetPaused(true);
    // The pause is a global flag that reaches the device with the next Update.
    audio.Update(0.1f);
    EXPECT_EQ(State(source.MainVoice()), AL_PAUSED);
    AudioListener::SetPaused(false);
    audio.Update(0.1f);
    EXPECT_EQ(State(source.MainVoice()), AL_PLAYING);

    source.Stop();
    ALint state = 0;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    // Checked before another Update, so Stop itself must have silenced the voice.
    EXPECT_NE(state, AL_PLAYING);
    source.Play();
    audio.Update(0.1f);
    EXPECT_EQ(source.MainVoice().deviceVoice, voice);  // the pool hands back the voice it was given
}

}  // namespace
}  // namespace Engine
