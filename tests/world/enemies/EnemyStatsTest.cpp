/*
 * Checks how enemy stats are drawn and scaled against a table of expected ranges. The first test
 * calls DrawStats many times and compares the lowest and highest results with the scaled ends of
 * each range, the second pins the rounding that this scaling relies on, and the third makes
 * enemies in a scene and checks their speed under different skins.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "EnemyFixture.h"
#include "services/profile/BalanceCalculations.h"
#include "world/enemies/EnemyStats.h"

namespace Wavebreak::EnemyTests {
namespace {

// The ranges are unscaled: the tests apply the level's multiplier or the skin's factor to them.
struct KindCase {
    eEnemyType type;
    StatRange health, damage, speed;
};

constexpr KindCase kKinds[] = {
    {eEnemyType::Default, {50, 150}, {1, 9}, {4, 6}},     {eEnemyType::Cat, {50, 150}, {1, 9}, {4, 6}},
    {eEnemyType::Cop, {50, 150}, {1, 9}, {4, 6}},         {eEnemyType::DJ, {50, 150}, {1, 9}, {4, 6}},
    {eEnemyType::Glasses, {50, 150}, {1, 9}, {4, 6}},     {eEnemyType::Parasite, {10, 30}, {1, 3}, {7, 9}},
    {eEnemyType::SilentHook, {90, 200}, {4, 15}, {3, 5}}, {eEnemyType::Erectus, {90, 200}, {4, 15}, {3, 5}},
    {eEnemyType::Large, {100, 200}, {6, 16}, {2, 4}},     {eEnemyType::LargeGlasses, {100, 200}, {6, 16}, {2, 4}},
};

/// Where many draws of one stat fell.
struct Spread {
    // The start values lie far outside the stats drawn here, so the first Add sets both ends.
    int low = 1 << 30, high = -(1 << 30);
    void Add(int value) {
        low = std::min(low, value);
        high = std::max(high, value);
    }
};

// Each kind draws from its closed ranges, both ends reached, with health and damage scaled by the level's
// difficulty and the speed left as drawn.
TEST(EnemyStatsTest, EachKindDrawsFromItsRangesScaledByTheLevel) {
    // The widest range, 90 to 200, has 111 values; if the draws are even, the chance that 4000 of
    // them miss a given end is about e to the minus 36.
    constexpr int kDraws = 4000;
    for (const KindCase& kind : kKinds)
        for (int level : {0, 8, 30}) {
            const float m = BalanceCalculations::GetDifficultyMultiply(level, false);
            Spread health, damage, speed;
            for (int i = 0; i < kDraws; ++i) {
                const EnemyStats stats = DrawStats(kind.type, level);
                health.Add(stats.maxHealth);
                damage.Add(stats.damage);
                speed.Add(static_cast<int>(stats.speed));
            }
            const auto label = ::testing::Message() << "kind " << static_cast<int>(kind.type) << " level " << level;
            EXPECT_EQ(health.low, ScaleByDifficulty(kind.health.min, m)) << label;
            EXPECT_EQ(health.high, ScaleByDifficulty(kind.health.max, m)) << label;
            EXPECT_EQ(damage.low, ScaleByDifficulty(kind.damage.min, m)) << label;
            EXPECT_EQ(damage.high, ScaleByDifficulty(kind.damage.max, m)) << label;
            EXPECT_EQ(speed.low, kind.speed.min) << label;
            EXPECT_EQ(speed.high, kind.speed.max) << label;
        }
}

TEST(EnemyStatsTest, TheLowestLevelWeakensAndRoundsHalvesToEven) {
    // 93 out of 150 puts the multiplier at level 0 near 0.62. The next two lines hit exact halves:
    // 2.5 goes down to 2 and 3.5 up to 4.
    EXPECT_EQ(ScaleByDifficulty(150, BalanceCalculations::GetDifficultyMultiply(0, false)), 93);
    EXPECT_EQ(ScaleByDifficulty(5, 0.5f), 2);
    EXPECT_EQ(ScaleByDifficulty(7, 0.5f), 4);
}

class EnemySpeedTest : public EnemyWorld {};

// Titan skins double every kind's speed; skin 26 is no titan here.
TEST_F(EnemySpeedTest, TitansFaceEnemiesOfTwiceTheSpeed) {
    Enter("Arena");
    for (const auto& [skin, factor] : {std::pair{0, 1}, {10, 2}, {12, 2}, {23, 2}, {25, 2}, {26, 1}}) {
        PlayerUpdate::SetSelectedSkin(skin);
        for (const KindCase& kind : kKinds) {
            // A single draw can only be held to its range, not to the ends: a Parasite under skin
            // 10 must land between 14 and 18.
            const float speed = MakeEnemy({0, 0, 0}, kind.type).movementSpeed;
            EXPECT_GE(speed, static_cast<float>(kind.speed.min * factor)) << skin;
            EXPECT_LE(speed, static_cast<float>(kind.speed.max * factor)) << skin;
        }
    }
}

}  // namespace
}  // namespace Wavebreak::EnemyTests
