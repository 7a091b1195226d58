#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "content/enemies/EnemyRig.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "kit/controller/Controller.h"
#include "services/profile/PlayerUpdate.h"
#include "services/profile/PreferenceStore.h"
#include "world/Finish.h"
#include "world/enemies/Enemy.h"
#include "world/enemies/IEnemyTarget.h"

namespace Wavebreak::EnemyFight {

using namespace Engine;

inline constexpr int kCharacterLayer = 9;
inline constexpr float kFrame = 1.0f / 60;

/// The hero as the enemies see it: every hit is noted, and handed on to the kit character when there is one.
class TargetHero : public Component, public IEnemyTarget {
public:
    std::vector<int> hits;
    Ref<Halvorn::Brask::Scripts::Controller> character;
    // Tests flip this in mid-fight to make the enemies lose the hero and find it again.
    bool invisible = false;

    // Stays false whatever the damage, so a fight runs for as long as the test steps it, even if
    // the kit character runs out of health.
    bool IsDead() const override { return false; }
    bool IsInInvis() const override { return invisible; }
    void GetDamage(int damage, Object&) override {
        hits.push_back(damage);
        // The reference is empty in tests that use a bare capsule as the hero. There the hit is
        // only recorded.
        if (character) character->Damage(static_cast<float>(damage));
    }
    Halvorn::Brask::Scripts::Controller* KitCharacter() const override { return character.Get(); }
};

/// Flat ground under a runtime with physics and animation, a fresh device and profile, and an empty run.
class EnemyFight : public testing::Test {
protected:
    void SetUp() override {
        InstallPreferences(&store);
        PlayerUpdate::ClearProfile();
        Finish::ResetRunTotals();
        Layers::Define(kCharacterLayer, "Character");
        // Bodies on the character layer pass through each other, so the physics does not push hero
        // and enemies apart.
        world.IgnoreLayerCollision(kCharacterLayer, kCharacterLayer);
        Object& floor = Scenes::Active().CreateObject("Floor");
        // The box is 1 high and centred at -0.5, which puts its top at y = 0, the height the tests
        // place characters at.
        floor.transform.SetPosition({0, -0.5f, 0});
        floor.Add<BoxCollider>(Vec3{200, 1, 200});
    }
    void TearDown() override {
        // Uninstalled while the store still exists, as members are destroyed only after TearDown.
        InstallPreferences(nullptr);
        PlayerUpdate::ClearProfile();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(kFrame);
    }
    // The enemy comes back without a target: the caller still has to pass one with SetData or
    // leave that to a spawner. The result is dereferenced unchecked, so it relies on BuildEnemy
    // putting an Enemy on the root.
    Enemy& Spawn(eEnemyType type, Vec3 at) {
        const Template source{EnemyTemplateName(type), [type](Object& root) { BuildEnemy(root, type); }};
        return *Scenes::Active().Instantiate(source, at).Get<Enemy>();
    }

    Runtime runtime;
    PhysicsWorld world;
    AnimationSystem animation;
    MemoryPreferences store;
};

}  // namespace Wavebreak::EnemyFight
