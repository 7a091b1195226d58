/*
 * Assembles a boss kind's skeleton, clips, graph and mesh on the first request and answers later
 * ones from a static map.
 */
#include "content/bosses/BossRig.h"

#include <map>

#include "content/characters/HumanoidSkeleton.h"
#include "engine/render/Mesh.h"

namespace Wavebreak {

using namespace Engine;

const BossRig& BossRigOf(BossKind kind) {
    // Map nodes stay put when another kind is added, so references already handed out remain
    // valid.
    static std::map<BossKind, BossRig> rigs;
    auto found = rigs.find(kind);
    if (found != rigs.end()) return found->second;
    const EnemyLook& look = BossLookOf(kind);
    // The skeleton comes first: clips and mesh are made against it.
    BossRig made;
    made.rig.skeleton = HumanoidSkeleton(look.body);
    made.rig.clips = BuildEnemyClips(*made.rig.skeleton);
    made.roar = BakeClip(BossRoarRecipe(), *made.rig.skeleton);
    made.summon = BakeClip(BossSummonRecipe(), *made.rig.skeleton);
    made.rig.graph = BossAnimatorGraph(made.rig.clips, made.roar, made.summon);
    made.mesh = std::make_shared<Mesh>(BuildEnemyMesh(look, *made.rig.skeleton));
    return rigs.emplace(kind, std::move(made)).first->second;
}

}  // namespace Wavebreak
