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

/// The rig of a skin (an index into `HeroLooks()`, clamped into range), built on first use and kept; skins of one
/// body share it.
const HeroRig& HeroRigOf(int skin);

/// A hero of a skin in the scene: an object named "Hero" with its bone objects, the skinned model and an animator
/// on the hero graph, standing at `position`.
Engine::Object& SpawnHero(Engine::Scene& scene, int skin, Engine::Vec3 position);
/// The same on an object of the caller's: its bone objects, the skinned model and the animator.
void DressHero(Engine::Object& hero, int skin);

/// One hero model per skin under `parent`, in skin order and named after its look, for the pages that show the
/// heroes: each stands idle at the parent's place and facing, hidden until a page shows it.
void AddHeroModels(Engine::Scene& scene, Engine::Object& parent);

}  // namespace Wavebreak
