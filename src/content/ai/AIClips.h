#pragma once

#include <memory>

#include "engine/animation/AnimatorController.h"

namespace Engine {
struct Skeleton;
}

namespace Wavebreak {

/// The clips of a kit AI enemy, baked on its own skeleton and named by the override keys of its graph, so that a
/// template can put its own clips under those keys. Walks and runs carry root motion; the hands clips drive only
/// the upper body.
struct AIClips {
    Engine::ClipPtr idle, walk, run, attack, find, damage, death, crouchIdle, strafeLeft, strafeRight, backward;
    Engine::ClipPtr jumpStart, jumpEnd, grenade, handsIdle, handsAttack, handsReload;
};

AIClips BuildAIClips(const Engine::Skeleton& skeleton);

/// The kit AI enemy's two-layer graph: the body on layer 0 with the states the AI reads, the hands on layer 1.
/// The transitions are this game's own; the AI only sets the parameters.
std::shared_ptr<Engine::AnimatorController> AIEnemyGraph(const AIClips& clips);

}  // namespace Wavebreak
