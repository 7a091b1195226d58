/*
 * Runs the first hero on a floor with its character controller, then walks it by an injected key
 * and makes it jump, comparing positions before and after.
 */
#include <gtest/gtest.h>

#include "HeroControllerInput.h"
#include "HeroTestScene.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/scene/Runtime.h"

namespace Wavebreak {

namespace {

using namespace Engine;
using Halvorn::Brask::Scripts::Controller;

/// The first hero on a floor with the kit's character controller on it.
class HeroController : public testing::Test {
protected:
    void SetUp() override {
        BuildHeroFloor(world, kFloorSize);
        controller = &AddHeroController(SpawnHero(Scenes::Active(), 0, {0, 0.02f, 0}));
        // A third of a second for the controller to find the floor before a test reads its state.
        Frames(20);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(1.0f / 60);
    }
    Vec3 Position() const { return controller->GetTransform().Position(); }

    static constexpr float kFloorSize = 60;
    // The runtime must precede the keyboard, whose input device attaches to the runtime alive when
    // it is built.
    Runtime runtime;
    PhysicsWorld world;
    AnimationSystem animation;
    TestKeyboard keyboard;
    Controller* controller = nullptr;
};

TEST_F(HeroController, StandsWalksForwardByItsAnimationAndJumps) {
    EXPECT_GT(controller->defaultHeight, 0.5f) << "the hips were measured above the floor";
    EXPECT_TRUE(controller->GetAnimator()->GetBool("OnFloor"));
    const Vec3 start = Position();
    // The key counts as held until it is released, so all 120 frames walk.
    keyboard.PressForward(true);
    Frames(120);
    keyboard.PressForward(false);
    const Vec3 walked = Position() - start;
    EXPECT_GT(walked.z, 2) << "two seconds of walking";
    EXPECT_NEAR(Position().y, start.y, 0.1f);
    // A second to come to rest, so that the jump starts from standing.
    Frames(60);
    controller->Jump();
    EXPECT_TRUE(controller->isJump);
    // Four seconds cover the whole jump, so the flag must have cleared and the hero must be back
    // at its starting height.
    Frames(240);
    EXPECT_FALSE(controller->isJump);
    EXPECT_NEAR(Position().y, start.y, 0.1f);
}

}  // namespace
}  // namespace Wavebreak
