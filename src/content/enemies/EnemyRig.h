#pragma once

#include <memory>
#include <vector>

#include "content/enemies/EnemyClips.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "world/enemies/EnemyStats.h"

namespace Engine {
class Mesh;
class Rigidbody;
}  // namespace Engine

namespace Wavebreak {

struct EnemyLook;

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

/// The bones of `rig`'s skeleton, `mesh` skinned on them and the animator with `rig`'s graph, on `root`: the
/// dressing of any body built from an enemy look.
Engine::Animator& DressModel(Engine::Object& root, const EnemyRig& rig, const std::shared_ptr<Engine::Mesh>& mesh);

/// The hit and death particle children and the hidden reward text, in this order, sized to `look`'s body.
void AddEnemyEffects(Engine::Object& root, const EnemyLook& look);
/// The health bar over `look`'s head, `width` metres wide.
void AddEnemyHealthBar(Engine::Object& root, const EnemyLook& look, float width);

/// The capsule standing on the ground around `look`'s body, `capsuleShare` of its height in radius, the voice, and
/// the rigid body, which the caller sets up.
Engine::Rigidbody& AddEnemyBody(Engine::Object& root, const EnemyLook& look, float capsuleShare);

/// The model alone, standing idle: bones, skinned mesh and animator, for showing a kind without its behaviour.
Engine::Object& SpawnEnemyModel(Engine::Scene& scene, eEnemyType type, Engine::Vec3 position);

/// The template name of a kind: "Enemy " and its look's name.
std::string EnemyTemplateName(eEnemyType type);

/// Registers one template per kind and returns them in `eEnemyType` order, for a spawner's list.
std::vector<Engine::Template> RegisterEnemyTemplates();

}  // namespace Wavebreak
