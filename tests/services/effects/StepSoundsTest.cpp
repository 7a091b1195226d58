/*
 * Drives injected keys and a pad axis through single frames and checks that StepSounds starts and
 * stops the looping source on the same object as the movement axes change.
 */
#include "services/effects/StepSounds.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace Wavebreak {
namespace {

TEST(StepSoundsTest, FootstepsPlayWhileEitherAxisIsHeldAndStopTheFrameBothAreLetGo) {
    Runtime runtime;
    Input input;
    Object& hero = Scenes::Active().CreateObject("Hero");
    hero.SetActive(false);
    auto& source = hero.Add<AudioSource>();
    source.clip = std::make_shared<AudioClip>("steps", 1, 1000, std::vector<int16_t>(500));
    source.loop = true;
    // With start on enable turned off, a playing source can be put down to StepSounds.
    source.playOnEnable = false;
    hero.Add<StepSounds>();
    hero.SetActive(true);

    const auto frame = [&] { runtime.Step(1.0f / 60); };
    frame();
    EXPECT_FALSE(source.IsPlaying());

    Input::InjectKey(Key::W, true);
    frame();
    EXPECT_TRUE(source.IsPlaying());
    Input::InjectKey(Key::D, true);
    // W goes up in the same frame as D goes down, so movement passes from one axis to the other
    // and the sound must go on.
    Input::InjectKey(Key::W, false);
    frame();
    frame();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(StepSounds::MovementAxes(), Vec2(1, 0));

    Input::InjectKey(Key::D, false);
    frame();
    EXPECT_FALSE(source.IsPlaying());

    Input::InjectPad("LeftY", -0.5f);
    frame();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(StepSounds::MovementAxes().y, -0.5f);
}

}  // namespace
}  // namespace Wavebreak
