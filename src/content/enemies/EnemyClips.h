#pragma once

#include <array>

#include "content/characters/ClipBaking.h"

namespace Wavebreak {

/// The clips every wave enemy plays, baked on its own skeleton: a hunched idle, a shambling walk and a run that
/// plant their feet while the enemy's own movement carries it at their pace, three attacks whose
/// `Damage` event lands the hit and whose `NewAttack` event lets the next one start, and a flinch over the upper
/// body.
struct EnemyClips {
    Engine::ClipPtr idle, walk, run, flinch, still;
    std::array<Engine::ClipPtr, 3> attacks;
};

/// The ground speed the chase clips plant their feet at when played at their own pace, metres a second.
inline constexpr float kEnemyWalkSpeed = 3.5f;
inline constexpr float kEnemyRunSpeed = 6.5f;
/// Where an attack clip's hit lands, as a share of its length.
inline constexpr std::array<float, 3> kAttackImpact{0.45f, 0.42f, 0.5f};
inline constexpr float kNextAttackAt = 0.86f;

ClipRecipe EnemyIdleRecipe();
ClipRecipe EnemyWalkRecipe();
ClipRecipe EnemyRunRecipe();
/// The swipe, the lunge and the slam.
std::array<ClipRecipe, 3> EnemyAttackRecipes();
ClipRecipe EnemyFlinchRecipe();

EnemyClips BuildEnemyClips(const Engine::Skeleton& skeleton);

}  // namespace Wavebreak
