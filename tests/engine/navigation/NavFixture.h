#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Engine::Testing {

inline constexpr float kFrame = 1.0f / 60.0f;

/// A 20 m square floor at y 0 with a 4 m hole at x -7..-3, z 4..8, and a wall along z 0 from x -10 to 6, so that
/// the only way between the halves is the 4 m gap at x 6..10. It brings its own runtime.
struct NavLevel {
    Runtime runtime;
    NavigationSystem navigation;
    Scene& scene = Scenes::Active();
    Object& level = scene.CreateObject("Level");
    Object* wall = nullptr;

    NavLevel() {
        Slab(Vec3{0, 0, -3}, Vec2{20, 14});
        Slab(Vec3{0, 0, 9}, Vec2{20, 2});
        Slab(Vec3{-8.5f, 0, 6}, Vec2{3, 4});
        Slab(Vec3{3.5f, 0, 6}, Vec2{13, 4});
        wall = &Block(Vec3{-2, 1, 0}, Vec3{16, 2, 0.4f});
    }

    /// A box whose centre is at `center`.
    Object& Block(Vec3 center, Vec3 size, Object* parent = nullptr) {
        Object& o = scene.CreateObject("Block", parent ? parent : &level);
        o.transform.SetPosition(center);
        o.Add<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::Box(size)), nullptr);
        return o;
    }
    /// Floor whose top lies at `top.y`.
    Object& Slab(Vec3 top, Vec2 size, Object* parent = nullptr) {
        return Block(top - Vec3{0, 0.1f, 0}, Vec3{size.x, 0.2f, size.y}, parent);
    }

    NavMeshSurface& Surface(int agentType = 0, float radius = 0.5f) {
        auto& s = level.Add<NavMeshSurface>();
        s.settings.agentTypeId = agentType;
        s.settings.agentRadius = radius;
        s.collectObjects = NavCollectObjects::Children;
        EXPECT_TRUE(s.BuildNavMesh());
        return s;
    }

    NavMeshAgent& Agent(Vec3 at, int agentType = 0) {
        Object& o = scene.CreateObject("Agent");
        o.transform.SetPosition(at);
        auto& agent = o.Add<NavMeshAgent>();
        agent.agentTypeId = agentType;
        return agent;
    }

    /// Steps frames until `done` holds or `seconds` pass; true when it held.
    template <class Done>
    bool StepUntil(Done done, float seconds) {
        for (float t = 0; t < seconds; t += kFrame) {
            runtime.Step(kFrame);
            if (done()) return true;
        }
        return false;
    }

    static float PathLength(const NavMeshPath& path) {
        float total = 0;
        for (size_t i = 1; i < path.corners.size(); ++i) total += Distance(path.corners[i - 1], path.corners[i]);
        return total;
    }
};

class NavFixture : public ::testing::Test, public NavLevel {};

}  // namespace Engine::Testing
