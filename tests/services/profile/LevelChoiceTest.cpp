/*
 * Checks which scene a press of play leads to and what a player without a case is told. The scene
 * depends on the pass, the skin and PreviousMap, which keeps its value between calls: with a pass,
 * 0 starts at random and 1 leads to a desert.
 */
#include "services/profile/LevelChoice.h"

#include <gtest/gtest.h>

#include "engine/scene/Runtime.h"
#include "services/overlays/Loading.h"

namespace Wavebreak::LevelChoice {
namespace {

class LevelChoiceTest : public testing::Test {
protected:
    // PreviousMap outlives a test, so it is reset on both sides.
    void SetUp() override { PreviousMap = 0; }
    void TearDown() override { PreviousMap = 0; }
};

TEST_F(LevelChoiceTest, WithoutAPassEveryPlayIsTheCity) {
    for (int press = 0; press < 5; ++press) EXPECT_EQ(SceneForPlay(false, 11), kCityScene);
    EXPECT_EQ(PreviousMap, 0);
}

TEST_F(LevelChoiceTest, WithAPassTheLevelsTakeTurnsFromARandomStart) {
    int cityStarts = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        // Each round gets a runtime with another seed for its random start; after that the two
        // levels must alternate.
        Engine::Runtime runtime({.seed = seed});
        PreviousMap = 0;
        const int first = SceneForPlay(true, 0);
        ASSERT_TRUE(first == kCityScene || first == kDesertScene);
        cityStarts += first == kCityScene;
        int previous = first;
        for (int press = 0; press < 4; ++press) {
            const int next = SceneForPlay(true, 0);
            EXPECT_NE(next, previous);
            previous = next;
        }
    }
    // A fair start gives about 20 cities in 40 with a deviation near 3.2, so 6 to 34 leaves wide
    // room.
    EXPECT_GT(cityStarts, 5);
    EXPECT_LT(cityStarts, 35);
}

TEST_F(LevelChoiceTest, TitansHaveTheirOwnDesert) {
    // 11 and 23 lead to the titan desert, while 9 and 26 on either side do not; -3 and 40 get the
    // ordinary desert too.
    const std::pair<int, int> cases[] = {{11, kDesertTitanScene}, {23, kDesertTitanScene}, {26, kDesertScene},
                                         {9, kDesertScene},       {40, kDesertScene},      {-3, kDesertScene}};
    for (const auto& [skin, desert] : cases) {
        PreviousMap = 1;
        EXPECT_EQ(SceneForPlay(true, skin), desert) << skin;
    }
    // 7 is neither 0 nor 1 and leads to the city, which is then stored as 1.
    PreviousMap = 7;
    EXPECT_EQ(SceneForPlay(true, 11), kCityScene);
    EXPECT_EQ(PreviousMap, 1);
}

TEST_F(LevelChoiceTest, TheCaseButtonTellsAPlayerWithoutAPassAboutTheTicket) {
    const auto translate = [](std::string_view key) { return "[" + std::string(key) + "]"; };
    EXPECT_EQ(NoCaseMessage(true, translate), "[CasesCanFound]");
    EXPECT_EQ(NoCaseMessage(false, translate), "[CasesCanFound]\n[YouCanFoundTicket]");
}

}  // namespace
}  // namespace Wavebreak::LevelChoice
