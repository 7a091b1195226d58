/*
 * Pins down the hero's number rules by direct calls, with cases picked at halves, below zero and
 * at unlisted names, where rounding or a default decides the result.
 */
#include "world/player/HeroRules.h"

#include <gtest/gtest.h>

namespace Wavebreak {
namespace {

TEST(HeroRules, FullHealthRoundsHalvesToEven) {
    EXPECT_EQ(HeroRules::MaxHealth(0.625f, 1), 62) << "62.5 goes to the even neighbour";
    EXPECT_EQ(HeroRules::MaxHealth(0.635f, 1), 64) << "63.5 goes to 64";
    EXPECT_EQ(HeroRules::MaxHealth(1, 1.03f), 103);
}

TEST(HeroRules, HealAddsHalfTheMissingHealthInWholePoints) {
    struct Case {
        int health, max, healed;
    };
    // From 37, half of the missing 63 is 31.5, and 68.5 ends as 68. From 99 the half point is
    // lost, so nothing is gained; from -40, half of 140 brings 30.
    for (const Case c : {Case{37, 100, 68}, Case{99, 100, 99}, Case{0, 100, 50}, Case{-40, 100, 30}})
        EXPECT_EQ(HeroRules::Healed(c.health, c.max), c.healed) << c.health;
}

TEST(HeroRules, TheDeleteKeyHalvesTowardZero) {
    EXPECT_EQ(HeroRules::Halved(1), 0);
    // -1.5 becomes -1; rounding down would give -2.
    EXPECT_EQ(HeroRules::Halved(-3), -1);
    EXPECT_EQ(HeroRules::Halved(101), 50);
}

TEST(HeroRules, OnlyTheDesertsSetTheFollowCamerasFarPlane) {
    EXPECT_EQ(HeroRules::SceneFarClip("DesertScene"), 200);
    EXPECT_EQ(HeroRules::SceneFarClip("DesertTitan"), 1000);
    // Zero is the answer for a scene that sets no far plane.
    EXPECT_EQ(HeroRules::SceneFarClip("Game"), 0);
}

}  // namespace
}  // namespace Wavebreak
