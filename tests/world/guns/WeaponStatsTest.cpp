/*
 * Checks the figures behind a weapon by plain calls, with no scene or physics. Draw fills a set of
 * stats at random, QualityScore turns such a set into a number from 0 to 100, and QualityColor
 * turns that number into a glow colour. The remaining checks cover the panel label, the pose index
 * and the rounding of damage.
 */
#include "world/guns/WeaponStats.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"

namespace Wavebreak {
namespace {

using WeaponStats::Stats;

// A figure at its best adds 25. The pistol's damage of 30 and magazine of 16 give 50, while 29 and
// 15, one short of each, add nothing at all rather than a fraction. The rifle has one of the two
// at its top, hence 25.
TEST(WeaponStats, WholeNumberSubScoresCountOnlyAtTheTopOfTheirRange) {
    // Fire and reload at their worst, so only damage and magazine score.
    EXPECT_FLOAT_EQ(WeaponStats::QualityScore(WeaponType::Pistol, {0.4f, 2, 30, 16}), 50);
    EXPECT_FLOAT_EQ(WeaponStats::QualityScore(WeaponType::Pistol, {0.4f, 2, 29, 15}), 0);
    EXPECT_FLOAT_EQ(WeaponStats::QualityScore(WeaponType::SniperRifle, {2, 5, 140, 4}), 25);
}

TEST(WeaponStats, QualityColoursTheGlowByBand) {
    const Stats best{0.1f, 1, 30, 16}, worst{0.4f, 2, 10, 8};
    EXPECT_NEAR(WeaponStats::QualityScore(WeaponType::Pistol, best), 100, 1e-4f);
    EXPECT_FLOAT_EQ(WeaponStats::QualityScore(WeaponType::Pistol, worst), 0);
    const Color gold{1, 0.92156863f, 0.015686275f, 1}, blue{0, 0, 1, 1}, magenta{1, 0, 1, 1};
    EXPECT_EQ(WeaponStats::QualityColor(100), gold);
    EXPECT_EQ(WeaponStats::QualityColor(0), blue);
    // Both ends of the middle band belong to magenta; a hundredth below is blue and a hundredth
    // above is gold.
    EXPECT_EQ(WeaponStats::QualityColor(33.33f), magenta);
    EXPECT_EQ(WeaponStats::QualityColor(66.66f), magenta);
    EXPECT_EQ(WeaponStats::QualityColor(33.32f), blue);
    EXPECT_EQ(WeaponStats::QualityColor(66.67f), gold);
    // The types run from 0 to 6, so 7 is no weapon and scores 0 even with the best figures.
    EXPECT_EQ(WeaponStats::QualityScore(static_cast<WeaponType>(7), best), 0);
}

TEST(WeaponStats, DrawsStayInTheirRangesOnTenthSteps) {
    // A fixed seed makes the 300 draws the same on each run, so a failure can be repeated.
    Random::Source().Seed(5);
    for (int i = 0; i < 300; ++i) {
        Stats s;
        ASSERT_TRUE(WeaponStats::Draw(WeaponType::Shotgun, s));
        EXPECT_GE(s.fireRate, 0.5f);
        EXPECT_LE(s.fireRate, 1.0f);
        // Ten times a whole tenth is a whole number; the tolerance is there because tenths have no
        // exact float form.
        EXPECT_NEAR(s.reloadTime * 10, std::round(s.reloadTime * 10), 1e-4f);
        EXPECT_GE(s.damage, 50);
        EXPECT_LE(s.damage, 100);
        EXPECT_GE(s.magazineSize, 2);
        EXPECT_LE(s.magazineSize, 6);
    }
    // A refused draw must leave the caller's stats as they were, which the nines make visible.
    Stats untouched{9, 9, 9, 9};
    EXPECT_FALSE(WeaponStats::Draw(static_cast<WeaponType>(-1), untouched));
    EXPECT_EQ(untouched.damage, 9);
}

TEST(WeaponStats, PanelAndPoseFigures) {
    // Both labels match ten divided by the interval as a whole number: 10 / 0.3 is 33.3, shown as
    // 33, and 10 / 0.4 is 25.
    EXPECT_EQ(WeaponStats::ShotsLabel(0.3f), 33);
    EXPECT_EQ(WeaponStats::ShotsLabel(0.4f), 25);
    EXPECT_EQ(WeaponStats::MoveAnimIndex(WeaponType::Uzi), 2);
    EXPECT_EQ(WeaponStats::MoveAnimIndex(WeaponType::AK74), 1);
    EXPECT_EQ(WeaponStats::MoveAnimIndex(WeaponType::M4), 1);
    EXPECT_EQ(WeaponStats::FinalDamage(5, 0.5f, 1), 2) << "2.5 goes to the even neighbour";
    // 3.5 goes up to 4 while 2.5 goes down to 2, which together rule out both cutting off and
    // rounding halves up.
    EXPECT_EQ(WeaponStats::FinalDamage(7, 0.5f, 1), 4);
}

}  // namespace
}  // namespace Wavebreak
