#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "services/profile/PlayerUpdate.h"
#include "services/profile/PreferenceStore.h"
#include "world/Finish.h"
#include "world/enemies/Enemy.h"
#include "world/enemies/IEnemyTarget.h"

namespace Wavebreak::EnemyTests {

inline constexpr int kCharacterLayer = 9;
inline constexpr float kFrame = 1.0f / 60;

/// The hero as the enemies see it: a capsule on the "Character" layer that notes every hit.
class TestHero : public Component, public IEnemyTarget {
public:
    bool down = false;
    bool invisible = false;
    std::vector<int> hits;

    bool IsDead() const override { return down; }
    bool IsInInvis() const override { return invisible; }
    void GetDamage(int damage, Object&) override { hits.push_back(damage); }
    Halvorn::Brask::Scripts::Controller* KitCharacter() const override { return nullptr; }
};

/// A wave enemy with only what its rules need: a capsule and its behaviour.
inline Template PlainEnemy(eEnemyType type = eEnemyType::Default) {
    return {"Plain Enemy", [type](Object& root) {
                root.Add<CapsuleCollider>(0.4f, 1.8f, Axis::Y, Vec3{0, 0.9f, 0});
                root.Add<Enemy>().type = type;
            }};
}

/// A runtime with physics, an empty device and profile, and a fresh run.
class EnemyWorld : public testing::Test {
protected:
    void SetUp() override {
        InstallPreferences(&store);
        PlayerUpdate::ClearProfile();
        PlayerUpdate::GameLvl = 0;
        Finish::ResetRunTotals();
        Layers::Define(kCharacterLayer, "Character");
    }
    void TearDown() override {
        InstallPreferences(nullptr);
        PlayerUpdate::ClearProfile();
        Finish::ResetRunTotals();
    }

    /// Makes the named scene the active one.
    void Enter(const std::string& name) {
        Scenes::Register(90, name, [](Scene&) {});
        Scenes::Load(name);
        Frames(1);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(kFrame);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    TestHero& Hero(Vec3 at) {
        Object& hero = Scenes::Active().CreateObject("Hero");
        hero.layer = kCharacterLayer;
        hero.transform.SetPosition(at);
        hero.Add<CapsuleCollider>(0.4f, 1.8f, Axis::Y, Vec3{0, 0.9f, 0});
        return hero.Add<TestHero>();
    }
    Enemy& MakeEnemy(Vec3 at, eEnemyType type = eEnemyType::Default) {
        return *Scenes::Active().Instantiate(PlainEnemy(type), at).Get<Enemy>();
    }

    Runtime runtime;
    PhysicsWorld world;
    MemoryPreferences store;
};

}  // namespace Wavebreak::EnemyTests
