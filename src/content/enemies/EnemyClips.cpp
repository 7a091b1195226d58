#include "content/enemies/EnemyClips.h"

namespace Wavebreak {

using namespace Engine;

namespace {

/// An attack clip with its hit and its all-clear for the next attack.
ClipPtr WithAttackEvents(ClipPtr baked, float impact) {
    auto clip = std::make_shared<AnimationClip>(*baked);
    clip->events.push_back({impact * clip->length, "Damage"});
    clip->events.push_back({kNextAttackAt * clip->length, "NewAttack"});
    clip->SortEvents();
    return clip;
}

}  // namespace

EnemyClips BuildEnemyClips(const Skeleton& skeleton) {
    EnemyClips clips;
    clips.idle = BakeClip(EnemyIdleRecipe(), skeleton);
    clips.walk = BakeClip(EnemyWalkRecipe(), skeleton);
    clips.run = BakeClip(EnemyRunRecipe(), skeleton);
    clips.flinch = BakeClip(EnemyFlinchRecipe(), skeleton);
    // The flinch layer's rest: no tracks, so it adds nothing to the pose below.
    clips.still = std::make_shared<AnimationClip>("Enemy Still", 1.0f, true);
    const std::array<ClipRecipe, 3> attacks = EnemyAttackRecipes();
    for (size_t i = 0; i < attacks.size(); ++i)
        clips.attacks[i] = WithAttackEvents(BakeClip(attacks[i], skeleton), kAttackImpact[i]);
    return clips;
}

}  // namespace Wavebreak
