/*
 * Provides the shared ground, navigation mesh and character factories for tests of enemies in a
 * zone. SetUp builds the mesh first, because Player copies its area from the zone and Enemy is
 * pointed at that zone. Frames then advances the whole scene at a fixed 60 steps per second.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "kit/ai/AIArea.h"
#include "kit/ai/AIController.h"
#include "kit/controller/Controller.h"

namespace Halvorn::Brask::Scripts {

/// A 40 m square zone with its mesh built; enemies stand on it, players are plain listed characters that never run
/// their own frame.
class AIZoneFixture : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        Object& ground = Scenes::Active().CreateObject("Ground");
        ground.transform.SetPosition({0, -0.1f, 0});
        // The box is 0.2 thick and centred at -0.1, so its top lies at y = 0 and characters can be
        // placed at height zero.
        ground.Add<BoxCollider>(Vec3{40, 0.2f, 40});
        zone = &ground.Add<AIArea>();
        // The ground has a collider and no renderer, so the source must be set to colliders before
        // the build.
        zone->useGeometry = NavGeometry::PhysicsColliders;
        ASSERT_TRUE(zone->BuildNavMesh());
    }
    AIController& Enemy(Vec3 at, std::string name = "Enemy") {
        Object& body = Scenes::Active().CreateObject(std::move(name));
        body.transform.SetPosition(at);
        AIController& enemy = body.Add<AIController>();
        enemy.aiArea = zone;
        return enemy;
    }
    Controller& Player(Vec3 at) {
        Object& body = Scenes::Active().CreateObject("Hero");
        body.SetActive(false);
        body.transform.SetPosition(at);
        Controller& c = body.Add<Controller>();
        // An inactive controller does not work out its own place on the mesh, so these two facts
        // are filled in by hand.
        c.onNavMesh = true;
        c.currentNavMeshArea = zone->navigationArea;
        return c;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(kFrame);
    }

    // Members are constructed in this order and destroyed in reverse, so the runtime outlives the
    // physics and navigation that follow it.
    Runtime runtime;
    PhysicsWorld world;
    NavigationSystem navigation;
    AIArea* zone = nullptr;
};

}  // namespace Halvorn::Brask::Scripts
