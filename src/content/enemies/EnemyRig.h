#pragma once

#include <memory>
#include <vector>

#include "content/enemies/EnemyClips.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "world/enemies/EnemyStats.h"

namespace Wavebreak {

/// What every enemy of one kind shares: the skeleton built from its body, its baked clips and its graph.
struct EnemyRig {
    std::shared_ptr<const Engine::Skeleton> skeleton;
    EnemyClips clips;
    std::shared_ptr<Engine::AnimatorController> graph;
};

/// The rig of a kind, built on first use and kept.
const EnemyRig& EnemyRigOf(eEnemyType type);

/// Fills an enemy template's root: the particle and reward-text children, the bones, the skinned model with its
/// animator, the health bar, the capsule and body, the voice, and the enemy's behaviour.
void BuildEnemy(Engine::Object& root, eEnemyType type);

/// The bones, the skinned model and the animator on `root`.
Engine::Animator& DressEnemyModel(Engine::Object& root, eEnemyType type);

/// The model alone, standing idle: bones, skinned mesh and animator, for showing a kind without its behaviour.
Engine::Object& SpawnEnemyModel(Engine::Scene& scene, eEnemyType type, Engine::Vec3 position);

/// The template name of a kind: "Enemy " and its look's name.
std::string EnemyTemplateName(eEnemyType type);

/// Registers one template per kind and returns them in `eEnemyType` order, for a spawner's list.
std::vector<Engine::Template> RegisterEnemyTemplates();

}  // namespace Wavebreak
