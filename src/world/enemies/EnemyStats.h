#pragma once

#include "platform/Namespace.h"

namespace Wavebreak {

/// The wave enemies' kinds. Each template sets its own; the kind picks the stat ranges and nothing else.
enum class eEnemyType { Default, Cat, Cop, DJ, Parasite, Glasses, SilentHook, Erectus, Large, LargeGlasses };

/// A closed range of whole numbers.
struct StatRange {
    int min = 0, max = 0;
};

/// What a kind draws its stats from: maximum health, damage of one hit, and speed in metres a second.
struct EnemyStatRanges {
    StatRange health, damage, speed;
};

/// An enemy's stats once drawn and scaled.
struct EnemyStats {
    int maxHealth = 0;
    int damage = 0;
    float speed = 0;
};

EnemyStatRanges StatRangesOf(eEnemyType type);

/// Draws each stat uniformly from its range, then scales health and damage by the difficulty of `gameLevel`
/// (rounded half to even); the speed stays as drawn.
EnemyStats DrawStats(eEnemyType type, int gameLevel);

/// Scales a drawn value by a difficulty multiplier in single precision, rounded half to even.
int ScaleByDifficulty(int value, float multiplier);

}  // namespace Wavebreak
