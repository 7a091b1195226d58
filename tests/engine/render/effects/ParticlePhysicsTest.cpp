/*
 * Fires particles at real box colliders in a PhysicsWorld and checks what stops them, who is told
 * and where they come to rest. Turret() gives a system that emits nothing until Emit() is called,
 * and each test steps one frame before that call. Components of type Hits on the target and the
 * turret record the collision messages that arrive while frames run.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace Engine {
namespace {

constexpr float kFrame = 1 / 60.0f;
constexpr int kTargetLayer = 9;

class Hits : public Component, public ParticleCollisionHandler {
public:
    // One entry for each message, not for each particle, while `particles` adds up the counts the
    // messages carry.
    std::vector<Object*> others;
    int particles = 0;
    void OnParticleCollision(const ParticleCollision& collision) override {
        others.push_back(&collision.other);
        particles += collision.particles;
    }
};

class ParticlePhysics : public ::testing::Test {
protected:
    Object& Box(const char* name, Vec3 position, Vec3 size, int layer = 0) {
        Object& object = Scenes::Active().CreateObject(name);
        object.layer = layer;
        object.transform.SetPosition(position);
        object.Add<BoxCollider>(size);
        return object;
    }

    /// Shoots along +z from one metre up, each particle dying at its first hit.
    ParticleSystem& Turret() {
        Object& object = Scenes::Active().CreateObject("Turret");
        object.SetActive(false);
        object.transform.SetPosition({0, 1, 0});
        auto& system = object.Add<ParticleSystem>();
        system.main.playOnAwake = false;
        system.main.startSpeed = 20;
        system.main.startLifetime = 1;
        system.main.simulationSpace = ParticleMain::Space::World;
        // Without a shape, particles start at the emitter's position and fly straight, so a target
        // in line with it is sure to be in the way.
        system.shape.enabled = false;
        system.collision.enabled = true;
        system.collision.radius = 0.1f;
        system.collision.lifetimeLoss = 1;
        system.collision.sendCollisionMessages = true;
        object.SetActive(true);
        return system;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(kFrame);
    }

    // Members are built in this order and destroyed in reverse, so the physics world exists only
    // while the runtime does.
    Runtime runtime;
    PhysicsWorld physics;
};

TEST_F(ParticlePhysics, HitsOnAColliderReachBothObjects) {
    Object& target = Box("Hero", {0, 1, 5}, {1, 2, 1}, kTargetLayer);
    auto& targetHits = target.Add<Hits>();
    ParticleSystem& turret = Turret();
    auto& turretHits = turret.Owner().Add<Hits>();
    Frames(1);
    turret.Emit(2);
    // The box's front is at z = 4.5, reached after about 0.22 s at 20 m/s. 30 frames are 0.5 s,
    // half the lifetime, so the particles are gone because they hit and not from age.
    Frames(30);
    EXPECT_EQ(turret.ParticleCount(), 0);
    // Both particles hit in the same frame, and the target gets one message that counts 2.
    ASSERT_EQ(targetHits.others, std::vector<Object*>{&turret.Owner()});
    EXPECT_EQ(targetHits.particles, 2);
    EXPECT_EQ(turretHits.others, std::vector<Object*>{&target});
}

TEST_F(ParticlePhysics, LayerMaskAndTriggersDecideWhatStopsParticles) {
    Object& ghost = Box("Ghost", {0, 1, 3}, {2, 2, 0.5f});
    ghost.Get<BoxCollider>()->SetTrigger(true);
    auto& ghostHits = ghost.Add<Hits>();
    Object& target = Box("Hero", {0, 1, 6}, {2, 2, 1}, kTargetLayer);
    auto& targetHits = target.Add<Hits>();
    ParticleSystem& turret = Turret();
    // Every layer but the target's stays in the mask.
    turret.collision.layerMask = ~Layers::Bit(kTargetLayer);
    Frames(1);
    turret.Emit(1);
    // In 1 s a particle covers up to 20 m, well past both boxes.
    Frames(60);
    EXPECT_TRUE(ghostHits.others.empty()) << "triggers are passed through by default";
    EXPECT_TRUE(targetHits.others.empty()) << "the hero's layer is masked out";

    turret.collision.hitTriggers = true;
    turret.Emit(1);
    Frames(30);
    EXPECT_EQ(ghostHits.particles, 1);
}

TEST_F(ParticlePhysics, ParticlesFallWithThePhysicsGravityAndRestOnTheGround) {
    // One metre high and centred at -0.5, so its top is at y = 0.
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    physics.SetGravity({0, -20, 0});
    ParticleSystem& drop = Turret();
    drop.main.startSpeed = 0;
    drop.main.startLifetime = 10;
    drop.main.gravityModifier = 1;
    // Turret() sets a loss of 1, which would remove the particle at its first touch of the ground.
    drop.collision.lifetimeLoss = 0;
    drop.collision.bounce = 0;
    drop.collision.sendCollisionMessages = false;
    Frames(1);
    drop.Emit(1);
    Frames(15);
    // 15 frames are 0.25 s, so the fall is 0.5 * 20 * 0.0625 = 0.625 and y is 0.375. The tolerance
    // allows for moving in steps.
    EXPECT_NEAR(drop.Particles()[0].position.y, 1 - 0.5f * 20 * 0.25f * 0.25f, 0.1f);
    Frames(120);
    // The centre rests one radius, 0.1, above the ground, plus a small gap. The lifetime of 10 s
    // keeps the particle there to be read.
    EXPECT_NEAR(drop.Particles()[0].position.y, 0.105f, 0.01f) << "resting on the ground, not through it";
}

}  // namespace
}  // namespace Engine
