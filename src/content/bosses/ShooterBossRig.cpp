/*
 * Assembles what all bosses of one kind share and caches it by kind. The look gives the skeleton,
 * the clips are baked on that skeleton, and the graph and mesh are made from the results. The
 * attack clip also receives the events that tell the boss's component when to fire.
 */
#include <map>

#include "content/bosses/ShooterBossRig.h"
#include "content/characters/HumanoidSkeleton.h"
#include "engine/render/Mesh.h"
#include "world/bosses/CamouflageLeet.h"
#include "world/bosses/GiantGMan.h"
#include "world/bosses/Skull.h"

namespace Wavebreak {

using namespace Engine;

namespace {

struct ShotEvent {
    float at;
    std::string_view name;
};

/// The attack baked on `skeleton` with the boss's shot events at their shares of its length.
ClipPtr WithShots(const ClipRecipe& recipe, const Skeleton& skeleton, std::initializer_list<ShotEvent> shots) {
    // The events go onto a copy of the baked clip. A share becomes a time through the clip's
    // length: 0.3 of a one-second attack is 0.3 s.
    auto clip = std::make_shared<AnimationClip>(*BakeClip(recipe, skeleton));
    for (const ShotEvent& shot : shots) clip->events.push_back({shot.at * clip->length, std::string(shot.name)});
    clip->SortEvents();
    return clip;
}

// Event names come from the boss classes themselves, so clip and listener cannot drift apart.
ClipPtr AttackOf(ShooterBoss boss, const Skeleton& skeleton) {
    switch (boss) {
        case ShooterBoss::Skull: return WithShots(SkullSpitRecipe(), skeleton, {{kSpitAt, Skull::kShotEvent}});
        case ShooterBoss::GiantGMan:
            return WithShots(GManBarrageRecipe(), skeleton,
                             {{kBeamAt, GiantGMan::kEyesEvent}, {kGunsAt, GiantGMan::kTurretsEvent}});
        case ShooterBoss::CamouflageLeet:
            return WithShots(LeetVolleyRecipe(), skeleton, {{kVolleyAt, CamouflageLeet::kTurretsEvent}});
    }
    return nullptr;
}

// CamouflageLeet has a state enum of its own; the other two use the one in `GuardedBoss`.
BossActStates StatesOf(ShooterBoss boss) {
    if (boss == ShooterBoss::CamouflageLeet)
        return {static_cast<int>(CamouflageLeet::eState::Demo), static_cast<int>(CamouflageLeet::eState::Shoot)};
    return {static_cast<int>(GuardedBoss::eState::Demo), static_cast<int>(GuardedBoss::eState::Attack)};
}

}  // namespace

const ShooterBossRig& ShooterBossRigOf(ShooterBoss boss) {
    // A map keeps its elements in place when others are added, so references handed out earlier
    // stay valid.
    static std::map<ShooterBoss, ShooterBossRig> rigs;
    auto found = rigs.find(boss);
    if (found != rigs.end()) return found->second;
    const EnemyLook& look = ShooterBossLookOf(boss);
    ShooterBossRig made;
    // The skeleton comes first, since every clip and the mesh below are built against it.
    made.rig.skeleton = HumanoidSkeleton(look.body);
    made.rig.clips = BuildEnemyClips(*made.rig.skeleton);
    made.taunt = BakeClip(BossTauntRecipe(), *made.rig.skeleton);
    made.attack = AttackOf(boss, *made.rig.skeleton);
    made.rig.graph = ShooterBossGraph(made.rig.clips, made.taunt, made.attack, StatesOf(boss));
    made.mesh = std::make_shared<Mesh>(BuildEnemyMesh(look, *made.rig.skeleton));
    return rigs.emplace(boss, std::move(made)).first->second;
}

}  // namespace Wavebreak
