#pragma once

#include <memory>

#include "content/bosses/ShooterBossLooks.h"
#include "content/enemies/EnemyRig.h"

namespace Engine {
class Mesh;
}

namespace Wavebreak {

/// The animator "State" values a shooting boss's graph answers to: its intro pose and its attack.
struct BossActStates {
    int demo = 0;
    int attack = 0;
};

/// What every boss of one kind shares: a wave enemy's idle, walk and run baked on its own skeleton, its intro taunt
/// and its attack (which raises the boss's shot events), the graph over them and the skinned mesh.
struct ShooterBossRig {
    EnemyRig rig;
    Engine::ClipPtr taunt, attack;
    std::shared_ptr<Engine::Mesh> mesh;
};

/// Where an attack clip's shot events fall, as shares of its length.
inline constexpr float kSpitAt = 0.5f;
inline constexpr float kBeamAt = 0.3f;
inline constexpr float kGunsAt = 0.62f;
inline constexpr float kVolleyAt = 0.5f;

/// Arms flung wide and up, the head thrown back: held through the intro.
ClipRecipe BossTauntRecipe();
/// The skull's head thrust forward to spit; the giant's braced stance with the arms out; the soldier's crouch behind
/// its turrets. The first two last one second, the length of a guarded boss's attack phase; the soldier's loops
/// more slowly, since it holds its shooting pose for the rest of the fight.
ClipRecipe SkullSpitRecipe();
ClipRecipe GManBarrageRecipe();
ClipRecipe LeetVolleyRecipe();

/// The graph in two layers:
/// - 0 "Base Layer": "Idle", "Walk" and "Run" chosen by the ground speed "Speed", as a wave enemy's.
/// - 1 "Act", additive over the spine and up: "Still", "Taunt" while "State" holds `states.demo`, and the looping
///   "Attack" (which sends the events) while it holds `states.attack`; back to "Still" when it changes.
/// So the legs keep walking while the upper body taunts or shoots.
std::shared_ptr<Engine::AnimatorController> ShooterBossGraph(const EnemyClips& body, Engine::ClipPtr taunt,
                                                             Engine::ClipPtr attack, BossActStates states);

/// The rig of a boss, built on first use and kept.
const ShooterBossRig& ShooterBossRigOf(ShooterBoss boss);

}  // namespace Wavebreak
