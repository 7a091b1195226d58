#pragma once

#include <memory>

#include "content/enemies/EnemyClips.h"
#include "content/enemies/EnemyLooks.h"
#include "content/enemies/EnemyRig.h"
#include "engine/animation/AnimatorController.h"

namespace Wavebreak {

/// The bosses built here, each with its own body and clips.
enum class BossKind { Brute, Scientist };

/// What every boss of one kind shares: the skeleton from its look, a wave enemy's idle, chase and three attacks baked
/// on it, a roar for the intro and the summoning pose, the graph over them, and the skinned mesh.
struct BossRig {
    EnemyRig rig;
    Engine::ClipPtr roar, summon;
    std::shared_ptr<Engine::Mesh> mesh;
};

/// The Brute: a horned giant in riveted iron plates with glowing eyes and spiked fists, twice a man's height.
EnemyLook BruteLook();
/// The Scientist: a stooped, long-armed figure half again a man's height in a stained lab coat, with goggles, a wild
/// white mane and a tank of glowing brew on its back.
EnemyLook ScientistLook();
const EnemyLook& BossLookOf(BossKind kind);

ClipRecipe BossRoarRecipe();
ClipRecipe BossSummonRecipe();

/// The boss graph's states for the integer "State": 1 the roar, 2 the summoning pose (held while it reads 2),
/// 4 to 6 the attacks, played through and back to standing; otherwise "Idle", "Walk" and "Run" by the ground speed
/// "Speed" as a wave enemy's.
std::shared_ptr<Engine::AnimatorController> BossAnimatorGraph(const EnemyClips& body, Engine::ClipPtr roar,
                                                              Engine::ClipPtr summon);

/// The rig of a kind, built on first use and kept.
const BossRig& BossRigOf(BossKind kind);

/// Fills a boss template's root with what every boss has: the particle and reward-text children sized to `look`, the
/// bones of `rig`'s skeleton, `mesh` skinned on them with an animator over `rig`'s graph, the health bar, the capsule
/// on the boss layer, the voice and the gait. The caller adds the boss's behaviour. A boss with clips and states of
/// its own builds its own rig and passes it here.
void BuildBossBody(Engine::Object& root, const EnemyLook& look, const EnemyRig& rig,
                   const std::shared_ptr<Engine::Mesh>& mesh);
/// The same for one of the bosses built here, on its kept rig.
void BuildBossBody(Engine::Object& root, BossKind kind);

}  // namespace Wavebreak
