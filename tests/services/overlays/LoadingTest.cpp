/*
 * Runs the loading screen through changes between a menu scene and a level scene. ChangeScene
 * shows the screen at once, the load follows some frames later, and the screen and the first
 * runner are carried over into the new scene. SetUp loads the menu, whose Loading the tests then
 * reach through Loading::Instance.
 */
#include "services/overlays/Loading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "services/CoroutineRunner.h"

namespace Wavebreak {
namespace {

/// Counts the frames a routine on the kept runner lives through.
Routine CountFrames(int* frames) {
    // The count goes up before the first wait, so starting the routine already adds one. The
    // pointer has to stay valid for as long as frames are stepped.
    while (true) {
        ++*frames;
        co_await NextFrame{};
    }
}

/// A menu with its own loading screen, and a level without one, each with a runner, as the game's scenes carry them.
class LoadingTest : public testing::Test {
protected:
    void SetUp() override {
        for (const int index : {kMenuScene, kCityScene}) {
            Scenes::Register(index, index == kMenuScene ? "Menu" : "Game", [index](Scene& scene) {
                if (index == kMenuScene) scene.CreateObject("Loading").Add<Loading>();
                scene.CreateObject("Runner").Add<CoroutineRunner>();
                scene.CreateObject("Content");
            });
        }
        Scenes::Load(kMenuScene);
        runtime.Step(0.02f);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(0.02f);
    }

    Runtime runtime;
};

TEST_F(LoadingTest, ASceneChangeShowsTheScreenWaitsAndLoads) {
    Loading* loading = Loading::Instance.Get();
    ASSERT_TRUE(loading);
    EXPECT_FALSE(loading->Owner().ActiveSelf());
    loading->ChangeScene(kCityScene);
    EXPECT_TRUE(loading->Owner().ActiveSelf());
    // The load has to fall into the fifth or sixth frame: after four the menu is still active,
    // after six the level is.
    Frames(4);
    EXPECT_EQ(Scenes::Active().BuildIndex(), kMenuScene);
    Frames(2);
    EXPECT_EQ(Scenes::Active().BuildIndex(), kCityScene);
    // The level keeps the screen up until it is set up.
    EXPECT_EQ(Loading::Instance.Get(), loading);
    EXPECT_TRUE(loading->Owner().ActiveSelf());
    loading->DisableLoading();
    EXPECT_FALSE(loading->Owner().ActiveSelf());
}

TEST_F(LoadingTest, ReturningToTheMenuHidesTheScreenAsItsObjectsAreCreated) {
    Loading* loading = Loading::Instance.Get();
    loading->ChangeScene(kCityScene);
    Frames(6);
    loading->ChangeScene(kMenuScene);
    Frames(6);
    EXPECT_EQ(Scenes::Active().BuildIndex(), kMenuScene);
    EXPECT_FALSE(loading->Owner().ActiveSelf());
}

TEST_F(LoadingTest, RoutinesOnTheKeptRunnerLiveThroughSceneChanges) {
    int frames = 0;
    CoroutineRunner::Instance->StartRoutine(CountFrames(&frames));
    Loading::Instance->ChangeScene(kCityScene);
    Frames(10);
    EXPECT_EQ(Scenes::Active().BuildIndex(), kCityScene);
    // One count on starting and one for each of the ten frames make 11; a routine cut off by the
    // scene change would stop short.
    EXPECT_EQ(frames, 11);
    // The level's builder adds a runner too, yet just one may be left.
    EXPECT_EQ(Scenes::FindAllOf<CoroutineRunner>(true).size(), 1u);
}

TEST_F(LoadingTest, EachChangeShowsOneOfThePicturesWithTheSameChance) {
    Loading* loading = Loading::Instance.Get();
    Image& image = Scenes::Active().CreateObject("Picture", &loading->Owner()).Add<Image>();
    loading->_image = &image;
    for (int i = 0; i < 5; ++i) loading->_sprites.emplace_back(Vec2{1, 1}, [] { return nullptr; });
    std::map<int, int> shown;
    constexpr int kChanges = 5000;
    for (int change = 0; change < kChanges; ++change) {
        // No frame is stepped in this loop, so each call has to pick its picture at once.
        loading->ChangeScene(kCityScene);
        const auto picture = std::ranges::find(loading->_sprites, image.sprite);
        ASSERT_NE(picture, loading->_sprites.end());
        ++shown[static_cast<int>(picture - loading->_sprites.begin())];
    }
    // The loop below visits only pictures that were shown, so one that never came up is caught
    // here.
    ASSERT_EQ(shown.size(), 5u);
    constexpr int kEach = kChanges / 5;
    // Each picture is due 1000 times in 5000, with a standard deviation of about 28 (the root of
    // 5000 * 0.2 * 0.8). The 200 allowed is about seven times that, so chance alone hardly fails
    // the test.
    constexpr int kSpread = kChanges / 25;
    for (const auto& [picture, count] : shown) EXPECT_NEAR(count, kEach, kSpread) << picture;
}

}  // namespace
}  // namespace Wavebreak
