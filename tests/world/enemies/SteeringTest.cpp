#include <gtest/gtest.h>

#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "world/enemies/Steering.h"

namespace Wavebreak {
namespace {

constexpr float kFrame = 1.0f / 60;

/// Real walls around a body standing at the origin facing +z, with its rays at knee height.
class SteeringTest : public testing::Test {
protected:
    void Wall(Vec3 centre, Vec3 size, float yaw = 0) {
        Object& wall = Scenes::Active().CreateObject("Wall");
        wall.transform.SetPositionAndRotation(centre, Euler(0, yaw, 0));
        wall.Add<BoxCollider>(size);
        Physics::SyncTransforms();
    }
    /// The signed turn of the new heading from +z, degrees, positive toward +x.
    static float TurnOf(const Quat& rotation) { return SignedAngle(kForward, rotation * kForward, kUp); }

    Runtime runtime;
    PhysicsWorld world;
    int activeRays = 0;
};

TEST_F(SteeringTest, WithNothingInTheWayItTurnsTowardTheTarget) {
    const Quat turned = Steering::Steer(activeRays, Vec3{0}, kIdentity, {10, 0, 0}, 0.5f, kFrame);
    EXPECT_EQ(activeRays, 0);
    EXPECT_GT(TurnOf(turned), 1) << "toward +x";
}

// A wall slanted across the way, with the target behind it, turns the body toward the open side, away from the
// wall's face; the counter keeps what the rays found, short of full.
TEST_F(SteeringTest, ItTurnsAwayFromAWallInTheWay) {
    for (float slant : {-30.0f, 30.0f}) {
        activeRays = 0;
        runtime.Step(kFrame);
        Wall({0, 1, 1.4f}, {8, 2, 0.2f}, slant);
        const Quat turned = Steering::Steer(activeRays, Vec3{0}, kIdentity, {0, 0, 10}, 0.5f, kFrame);
        EXPECT_GT(activeRays, 0) << slant;
        EXPECT_LT(activeRays, Steering::kRayCount) << slant;
        // The wall's face turned by +slant points back toward -x for a positive slant, so the body turns that way.
        EXPECT_LT(TurnOf(turned) * slant, 0) << slant;
        for (Object* root : Scenes::Active().Roots()) Destroy(*root);
    }
}

// In a dead end all seven rays hit in one frame, and the body faces backwards at once.
TEST_F(SteeringTest, AtADeadEndItTurnsAroundInOneFrame) {
    runtime.Step(kFrame);
    Wall({0, 1, 1.2f}, {2, 2, 0.2f});
    Wall({-0.8f, 1, 0}, {0.2f, 2, 3});
    Wall({0.8f, 1, 0}, {0.2f, 2, 3});
    const Quat turned = Steering::Steer(activeRays, Vec3{0}, kIdentity, {0, 0, 10}, 0.5f, kFrame);
    EXPECT_EQ(activeRays, Steering::kRayCount);
    EXPECT_NEAR(Dot(turned * kForward, -kForward), 1, 1e-4f);
    // Once out of the corridor's mouth the counter runs down one a missing ray.
    activeRays = Steering::kRayCount;
    const Quat away = Steering::Steer(activeRays, Vec3{0, 0, -5}, turned, {0, 0, -20}, 0.5f, kFrame);
    EXPECT_EQ(activeRays, 0);
    EXPECT_GT(Dot(away * kForward, -kForward), 0.99f);
}

}  // namespace
}  // namespace Wavebreak
