#include "content/enemies/EnemyClips.h"

namespace Wavebreak {

using namespace Engine;

namespace {

/// An attack clip with its hit and its all-clear for the next attack.
ClipPtr WithAttackEvents(const ClipPtr& baked, float impact) {
    auto clip = std::make_shared<AnimationClip>(*baked);
    clip->events.push_back({impact * clip->length, "Damage"});
    clip->events.push_back({kNextAttackAt * clip->length, "NewAttack"});
    clip->SortEvents();
    return clip;
}

/// A stride clip for a body that its own steering moves at an even pace: the clip's travel is taken at its average
/// speed by that movement, and what the feet need beyond it (the stride's surges and lulls) stays in the hips, so
/// the standing foot keeps its place while the body glides.
ClipPtr InPlace(const ClipPtr& baked) {
    auto clip = std::make_shared<AnimationClip>(*baked);
    clip->rootMotion = false;
    for (BoneTrack& track : clip->tracks) {
        if (track.positions.size() < 2 || track.bone != "Hips") continue;
        const Vec3 first = track.positions.front().value, last = track.positions.back().value;
        const Vec3 pace = Vec3{last.x - first.x, 0, last.z - first.z} / clip->length;
        for (TrackKey<Vec3>& key : track.positions) key.value -= first * Vec3{1, 0, 1} + pace * key.time;
    }
    return clip;
}

}  // namespace

EnemyClips BuildEnemyClips(const Skeleton& skeleton) {
    EnemyClips clips;
    clips.idle = BakeClip(EnemyIdleRecipe(), skeleton);
    clips.walk = InPlace(BakeClip(EnemyWalkRecipe(), skeleton));
    clips.run = InPlace(BakeClip(EnemyRunRecipe(), skeleton));
    clips.flinch = BakeClip(EnemyFlinchRecipe(), skeleton);
    // The flinch layer's rest: no tracks, so it adds nothing to the pose below.
    clips.still = std::make_shared<AnimationClip>("Enemy Still", 1.0f, true);
    const std::array<ClipRecipe, 3> attacks = EnemyAttackRecipes();
    for (size_t i = 0; i < attacks.size(); ++i)
        clips.attacks[i] = WithAttackEvents(BakeClip(attacks[i], skeleton), kAttackImpact[i]);
    return clips;
}

}  // namespace Wavebreak
