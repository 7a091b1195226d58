#pragma once

#include "content/camera/HeroCamera.h"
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

}  // namespace Wavebreak
