/*
 * Compares the balance formulas with a table of expected values, then pins the places where
 * rounding, the lower bound of one and very large levels matter.
 */
#include "services/profile/BalanceCalculations.h"

#include <gtest/gtest.h>

namespace Wavebreak::BalanceCalculations {
namespace {

struct Row {
    int level;
    float upgrade;
    int cost;
    int experience;
    float difficulty;
    float difficultyAtLeastOne;
    int advert;
};

// The published balance table; floats are compared to the value a float sum gives, not to the printed decimal.
constexpr Row kTable[] = {
    {0, 0.98f, 25, 0, 0.62f, 1.0f, 20},
    {1, 1.00f, 60, 50, 0.65f, 1.0f, 45},
    {2, 1.03f, 105, 100, 0.69f, 1.0f, 75},
    {3, 1.06f, 155, 150, 0.74f, 1.0f, 115},
    {5, 1.12f, 280, 300, 0.84f, 1.0f, 205},
    {10, 1.31f, 665, 650, 1.14f, 1.14f, 490},
    {20, 1.77f, 1680, 1700, 1.90f, 1.90f, 1245},
    {50, 3.49f, 5905, 5900, 4.81f, 4.81f, 4370},
    {100, 6.97f, 15325, 15300, 10.81f, 10.81f, 11340},
};

TEST(BalanceCalculationsTest, MatchesTheBalanceTable) {
    for (const Row& row : kTable) {
        SCOPED_TRACE(row.level);
        EXPECT_NEAR(GetPlayerUpgradeMultiply(row.level), row.upgrade, 1e-6f);
        EXPECT_EQ(GetPlayerUpgradeCost(row.level), row.cost);
        EXPECT_EQ(GetNeedExp(row.level), row.experience);
        // Close to 10.81 neighbouring floats are about 9.5e-7 apart, so at level 100 this
        // tolerance allows one step at most.
        EXPECT_NEAR(GetDifficultyMultiply(row.level, false), row.difficulty, 1e-6f);
        EXPECT_NEAR(GetDifficultyMultiply(row.level, true), row.difficultyAtLeastOne, 1e-6f);
        EXPECT_EQ(GetAdsMultiply(row.level), row.advert);
    }
}

TEST(BalanceCalculationsTest, FloatSumsAreExact) {
    EXPECT_EQ(GetPlayerUpgradeMultiply(1), 1.0f);
    // Written as the sum because 0.98f need not be the same float.
    EXPECT_EQ(GetPlayerUpgradeMultiply(0), 0.01f + 0.97f);
}

TEST(BalanceCalculationsTest, DifficultyFirstPassesOneAtLevelEight) {
    // The table skips from level 5 to level 10, so the crossing is fixed here.
    EXPECT_LE(GetDifficultyMultiply(7, false), 1.0f);
    EXPECT_EQ(GetDifficultyMultiply(7, true), 1.0f);
    EXPECT_NEAR(GetDifficultyMultiply(8, false), 1.01f, 1e-6f);
}

TEST(BalanceCalculationsTest, RoundToQRoundsUpOnlyAboveTheWholeHalf) {
    // The remainder is compared with half the step cut to a whole number, 2 for a step of 5: 27.5
    // leaves 2.5 and goes up, 27.0 leaves 2 and goes down. For -7.5 the remainder is -2.5, not
    // above 2, so it is taken off and gives -5.
    EXPECT_EQ(RoundToQ(27.5f, 5), 30);
    EXPECT_EQ(RoundToQ(27.0f, 5), 25);
    EXPECT_EQ(RoundToQ(75.0f, 50), 50);
    EXPECT_EQ(RoundToQ(75.5f, 50), 100);
    EXPECT_EQ(RoundToQ(-7.5f, 5), -5);
}

TEST(BalanceCalculationsTest, HugeLevelsSaturateInsteadOfOverflowing) {
    // Converting a floating-point value beyond the range of int is undefined in C++, so the limit
    // has to come first.
    EXPECT_EQ(GetPlayerUpgradeCost(2'000'000'000), std::numeric_limits<int>::max());
    EXPECT_GT(GetNeedExp(100'000), 0);
}

}  // namespace
}  // namespace Wavebreak::BalanceCalculations
