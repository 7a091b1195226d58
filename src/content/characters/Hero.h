#pragma once

#include <memory>

#include "content/characters/HeroClips.h"
#include "engine/animation/AnimatorController.h"
#include "engine/math/Vector.h"

namespace Engine {
class Object;
class Scene;
}  // namespace Engine

namespace Wavebreak {

/// What every hero of one look shares: the skeleton built from its body, its baked clips and its graph.
struct HeroRig {
    std::shared_ptr<const Engine::Skeleton> skeleton;
    HeroClips clips;
    std::shared_ptr<Engine::AnimatorController> graph;
};

/// The rig of a skin (an index into `HeroLooks()`, clamped into range), built on first use and kept.
const HeroRig& HeroRigOf(int skin);

/// A hero of a skin in the scene: an object named "Hero" with its bone objects, the skinned model and an animator
/// on the hero graph, standing at `position`.
Engine::Object& SpawnHero(Engine::Scene& scene, int skin, Engine::Vec3 position);

}  // namespace Wavebreak
