#include <gtest/gtest.h>

#include "world/enemies/EnemyWaves.h"

namespace Wavebreak {
namespace {

// The waits and batch sizes by scene, skin and level; each row states the wait in seconds and the exclusive upper
// bound of a batch.
TEST(EnemyWavesTest, WaitsAndBatchesFollowTheSceneTheSkinAndTheLevel) {
    struct Case {
        const char* scene;
        bool titan;
        int level, wait, bound;
    };
    for (const Case& c : {Case{"Game", false, 0, 16, 1}, Case{"Game", false, 3, 13, 4}, Case{"Game", false, 12, 8, 6},
                          Case{"DesertScene", false, 10, 6, 4}, Case{"DesertTitan", false, 9, 6, 10},
                          Case{"Game", true, 3, 2, 8}, Case{"DesertScene", true, 0, 2, 8}}) {
        EXPECT_EQ(EnemyWaves::WaitSeconds(c.scene, c.titan, c.level), c.wait) << c.scene << " " << c.level;
        EXPECT_EQ(EnemyWaves::BatchBound(c.scene, c.titan, c.level), c.bound) << c.scene << " " << c.level;
    }
}

// Skin 26 is a titan for the waves but not for the spawn distance; the clean-up reaches 100 m in the city or for a
// titan, 60 m in the desert whatever the skin.
TEST(EnemyWavesTest, TheTwoTitanTestsAndTheClearDistances) {
    for (int skin : {10, 12, 23, 25}) EXPECT_TRUE(EnemyWaves::IsWaveTitan(skin) && EnemyWaves::IsSpawnTitan(skin));
    for (int skin : {0, 9, 13, 22}) EXPECT_FALSE(EnemyWaves::IsWaveTitan(skin) || EnemyWaves::IsSpawnTitan(skin));
    EXPECT_TRUE(EnemyWaves::IsWaveTitan(26));
    EXPECT_FALSE(EnemyWaves::IsSpawnTitan(26));
    EXPECT_EQ(EnemyWaves::TitanCap("Game"), 12);
    EXPECT_EQ(EnemyWaves::TitanCap("DesertTitan"), 15);
    EXPECT_EQ(EnemyWaves::ClearDistance("Game", true), 100);
    EXPECT_EQ(EnemyWaves::ClearDistance("DesertTitan", true), 100);
    EXPECT_EQ(EnemyWaves::ClearDistance("DesertScene", false), 60);
    EXPECT_EQ(EnemyWaves::ClearDistance("DesertScene", true), 60);
    EXPECT_FALSE(EnemyWaves::ClearsFarEnemies("Game", false));
    EXPECT_TRUE(EnemyWaves::ClearsFarEnemies("DesertScene", false));
}

}  // namespace
}  // namespace Wavebreak
