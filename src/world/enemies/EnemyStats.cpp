/*
 * Rolls an enemy's health, damage and speed from whole-number ranges picked by its kind, then
 * multiplies health and damage by the level's difficulty.
 */
#include "world/enemies/EnemyStats.h"

#include "engine/core/Random.h"
#include "engine/math/Math.h"
#include "services/profile/BalanceCalculations.h"

namespace Wavebreak {

namespace {

// The + 1 makes the closed range's top reachable, since the random call stops short of its upper
// bound: {7, 9} yields 7, 8 or 9.
int Draw(StatRange range) {
    return Random::Range(range.min, range.max + 1);
}

}  // namespace

EnemyStatRanges StatRangesOf(eEnemyType type) {
    switch (type) {
        case eEnemyType::Parasite: return {{10, 30}, {1, 3}, {7, 9}};
        case eEnemyType::SilentHook:
        case eEnemyType::Erectus: return {{90, 200}, {4, 15}, {3, 5}};
        case eEnemyType::Large:
        case eEnemyType::LargeGlasses: return {{100, 200}, {6, 16}, {2, 4}};
        // Default, Cat, Cop, DJ and Glasses land here.
        default: return {{50, 150}, {1, 9}, {4, 6}};
    }
}

int ScaleByDifficulty(int value, float multiplier) {
    // A damage of 3 at a multiplier of 1.5 gives 4.5 and so 4.
    return RoundToInt(multiplier * static_cast<float>(value));
}

EnemyStats DrawStats(eEnemyType type, int gameLevel) {
    const EnemyStatRanges ranges = StatRangesOf(type);
    EnemyStats stats;
    stats.maxHealth = Draw(ranges.health);
    stats.damage = Draw(ranges.damage);
    stats.speed = static_cast<float>(Draw(ranges.speed));
    const float multiplier = BalanceCalculations::GetDifficultyMultiply(gameLevel, false);
    stats.maxHealth = ScaleByDifficulty(stats.maxHealth, multiplier);
    stats.damage = ScaleByDifficulty(stats.damage, multiplier);
    return stats;
}

}  // namespace Wavebreak
