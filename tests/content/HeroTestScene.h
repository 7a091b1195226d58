#pragma once

#include "content/characters/Hero.h"
#include "content/kit/InputAsset.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "kit/controller/Controller.h"

namespace Wavebreak {

/// The layer the kit puts characters on, in the tests' layer table.
inline constexpr int kTestCharacterLayer = 9;

/// A square floor of `size` metres with its top at y = 0, the character layer that does not collide with itself,
/// and the input settings asset.
inline void BuildHeroFloor(Engine::PhysicsWorld& world, float size) {
    Engine::Layers::Define(kTestCharacterLayer, "Character");
    world.IgnoreLayerCollision(kTestCharacterLayer, kTestCharacterLayer);
    RegisterInputAsset();
    Engine::Object& floor = Engine::Scenes::Active().CreateObject("Floor");
    floor.transform.SetPosition({0, -0.5f, 0});
    floor.Add<Engine::BoxCollider>(Engine::Vec3{size, 1, size});
}

/// The kit's character controller on a spawned hero, with the hero graph and its key bones.
inline Halvorn::Brask::Scripts::Controller& AddHeroController(Engine::Object& hero) {
    using Engine::HumanBone;
    auto& animator = *hero.Get<Engine::Animator>();
    auto& controller = hero.Add<Halvorn::Brask::Scripts::Controller>();
    controller.characterAnimatorController = HeroRigOf(0).graph;
    controller.BodyObjects.Hips = &animator.GetBoneTransform(HumanBone::Hips)->Owner();
    controller.BodyObjects.TopBody = &animator.GetBoneTransform(HumanBone::Spine)->Owner();
    controller.BodyObjects.Head = &animator.GetBoneTransform(HumanBone::Head)->Owner();
    return controller;
}

}  // namespace Wavebreak
