/*
 * Makes the texture of each listed kind at 32 by 32 pixels and checks its alpha: solid near the
 * middle, almost clear at two opposite corners, so a quad shows no square edge.
 */
#include "engine/render/effects/EffectTextures.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(EffectTextures, EachIsCoveredInTheMiddleClearAtTheCornersAndRepeatable) {
    using Kind = EffectTextures::Kind;
    for (Kind kind :
         {Kind::SoftRound, Kind::SmokePuff, Kind::SparkStreak, Kind::BulletHole, Kind::BloodSplat, Kind::Scorch}) {
        Pixels pixels = EffectTextures::Make(kind, 32);
        ASSERT_EQ(pixels.width, 32);
        ASSERT_EQ(pixels.rgba.size(), 32u * 32u * 4u);
        EXPECT_GT(pixels.At(16, 16).a, 0.5f) << static_cast<int>(kind);
        EXPECT_LT(pixels.At(0, 0).a, 0.05f) << static_cast<int>(kind);
        EXPECT_LT(pixels.At(31, 31).a, 0.05f) << static_cast<int>(kind);
        // A second call must give identical pixels, so any randomness in the pattern has to be
        // seeded the same way.
        EXPECT_EQ(pixels.rgba, EffectTextures::Make(kind, 32).rgba) << static_cast<int>(kind);
    }
    EXPECT_NE(EffectTextures::Make(Kind::BloodSplat).rgba, EffectTextures::Make(Kind::Scorch).rgba);
    // A requested size of 1 is raised to 4.
    EXPECT_EQ(EffectTextures::Make(Kind::SoftRound, 1).width, 4);
}

}  // namespace
}  // namespace Engine
