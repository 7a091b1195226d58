#include <gtest/gtest.h>

#include <cmath>

#include "HeroControllerInput.h"
#include "HeroTestScene.h"
#include "content/city/CityTemplates.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/scene/Runtime.h"

namespace Wavebreak {

namespace {

using namespace Engine;
using Halvorn::Brask::Scripts::Controller;

/// A pavement's kerb, as the city lays them: a box a kerb high standing on the road.
constexpr float kKerbHeight = 0.15f, kKerbWidth = 4, kKerbLength = 40, kKerbNear = 2;

class Kerb : public testing::Test {
protected:
    void SetUp() override { BuildHeroFloor(world, kFloorSize); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(1.0f / 60);
    }
    Object& LayKerb(float yawDegrees) {
        Object& kerb = Scenes::Active().CreateObject("Pavement");
        kerb.transform.SetPosition({0, kKerbHeight / 2, kKerbNear + kKerbWidth / 2});
        kerb.transform.SetRotation(Quat(Vec3{0, glm::radians(yawDegrees), 0}));
        kerb.Add<BoxCollider>(Vec3{kKerbLength, kKerbHeight, kKerbWidth});
        return kerb;
    }

    static constexpr float kFloorSize = 80;
    Runtime runtime;
    PhysicsWorld world;
    AnimationSystem animation;
    TestKeyboard keyboard;
};

// Walking, sprinting, up onto a pavement and off its far side onto the road, square to the kerb and slanting across
// it: the hero never sticks on the edge or sinks into the ground.
TEST_F(Kerb, TheHeroWalksUpOntoAPavementAndOffItWithoutSticking) {
    struct Case {
        float yaw;
        bool sprint;
    };
    for (const Case c : {Case{0, false}, Case{0, true}, Case{30, false}, Case{55, true}, Case{70, false}}) {
        SCOPED_TRACE(testing::Message() << "kerb turned " << c.yaw << " degrees, sprint " << c.sprint);
        Object& kerb = LayKerb(c.yaw);
        Controller& controller = AddHeroController(SpawnHero(Scenes::Active(), 0, {0, 0.02f, 0}));
        Frames(20);
        if (c.sprint) keyboard.Press("Left Shift", true);
        keyboard.PressForward(true);
        float lowest = 0;
        Vec3 before = controller.GetTransform().Position();
        int stuckFrames = 0;
        for (int frame = 0; frame < 600 && controller.GetTransform().Position().z < 14; ++frame) {
            Frames(1);
            const Vec3 at = controller.GetTransform().Position();
            lowest = std::min(lowest, at.y);
            stuckFrames = glm::length(Vec2{at.x - before.x, at.z - before.z}) < 0.001f ? stuckFrames + 1 : 0;
            before = at;
            ASSERT_LT(stuckFrames, 30) << "stuck at " << at.x << ", " << at.y << ", " << at.z;
        }
        keyboard.PressForward(false);
        if (c.sprint) keyboard.Press("Left Shift", false);
        EXPECT_GE(controller.GetTransform().Position().z, 14) << "crossed the pavement";
        EXPECT_GT(lowest, -0.05f) << "never sank into the road";
        Destroy(controller.Owner());
        Destroy(kerb);
        Frames(2);
    }
}

// Along a kerb's edge, half over it, as a path that hugs a pavement would go.
TEST_F(Kerb, TheHeroWalksAlongAKerbsEdgeWithoutSinking) {
    for (const float edge : {0.0f, 0.1f, 0.2f, 0.3f, -0.1f, -0.2f, -0.3f}) {
        SCOPED_TRACE(testing::Message() << "kerb edge " << edge << " m to the side");
        Object& kerb = Scenes::Active().CreateObject("Pavement");
        kerb.transform.SetPosition({edge + kKerbWidth / 2, kKerbHeight / 2, 10});
        kerb.Add<BoxCollider>(Vec3{kKerbWidth, kKerbHeight, kKerbLength});
        Controller& controller = AddHeroController(SpawnHero(Scenes::Active(), 0, {0, 0.3f, 0}));
        Frames(20);
        keyboard.PressForward(true);
        float lowest = 1;
        for (int frame = 0; frame < 300; ++frame) {
            Frames(1);
            lowest = std::min(lowest, controller.GetTransform().Position().y);
        }
        keyboard.PressForward(false);
        EXPECT_GT(controller.GetTransform().Position().z, 8) << "walked on along the kerb";
        EXPECT_GT(lowest, -0.05f) << "never sank into the road";
        Destroy(controller.Owner());
        Destroy(kerb);
        Frames(2);
    }
}

// Off the city's ring road: its outer pavement runs hundreds of metres; stepping off it onto the verge anywhere along
// it, the hero keeps to its line and stands on the grass, not sunk into it.
TEST_F(Kerb, OffTheRingRoadsOuterPavementOntoTheVerge) {
    constexpr float kOnThePavement = 276, kOnTheVerge = 282, kGrassTop = -0.02f;
    Scenes::Active().Instantiate(MiniBorderTemplates()[0], Vec3{0, 0, 0});
    for (const float x : {0.0f, 75.3f, -245.4f, 261.1f}) {
        SCOPED_TRACE(testing::Message() << "at x " << x);
        Controller& controller = AddHeroController(SpawnHero(Scenes::Active(), 0, {x, 0.3f, kOnThePavement}));
        Frames(20);
        keyboard.PressForward(true);
        float lowest = 1;
        for (int frame = 0; frame < 600 && controller.GetTransform().Position().z < kOnTheVerge; ++frame) {
            Frames(1);
            lowest = std::min(lowest, controller.GetTransform().Position().y);
        }
        keyboard.PressForward(false);
        const Vec3 at = controller.GetTransform().Position();
        EXPECT_GE(at.z, kOnTheVerge);
        EXPECT_NEAR(at.x, x, 0.1f) << "pushed aside";
        EXPECT_GT(lowest, kGrassTop - 0.05f) << "sank";
        Destroy(controller.Owner());
        Frames(2);
    }
}

}  // namespace
}  // namespace Wavebreak
