#include <gtest/gtest.h>

#include "HeroControllerInput.h"

#include "content/characters/Hero.h"
#include "content/kit/InputAsset.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "kit/controller/Controller.h"

namespace Wavebreak {

namespace {

using namespace Engine;
using Halvorn::Brask::Scripts::Controller;

/// The first hero on a floor with the kit's character controller on it.
class HeroController : public testing::Test {
protected:
    void SetUp() override {
        Layers::Define(kCharacterLayer, "Character");
        world.IgnoreLayerCollision(kCharacterLayer, kCharacterLayer);
        RegisterInputAsset();
        Object& floor = Scenes::Active().CreateObject("Floor");
        floor.transform.SetPosition({0, -0.5f, 0});
        floor.Add<BoxCollider>(Vec3{60, 1, 60});
        Object& hero = SpawnHero(Scenes::Active(), 0, {0, 0.02f, 0});
        auto& animator = *hero.Get<Animator>();
        controller = &hero.Add<Controller>();
        controller->characterAnimatorController = HeroRigOf(0).graph;
        controller->BodyObjects.Hips = &animator.GetBoneTransform(HumanBone::Hips)->Owner();
        controller->BodyObjects.TopBody = &animator.GetBoneTransform(HumanBone::Spine)->Owner();
        controller->BodyObjects.Head = &animator.GetBoneTransform(HumanBone::Head)->Owner();
        Frames(20);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(1.0f / 60);
    }
    Vec3 Position() const { return controller->GetTransform().Position(); }

    static constexpr int kCharacterLayer = 9;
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
    keyboard.PressForward(true);
    Frames(120);
    keyboard.PressForward(false);
    const Vec3 walked = Position() - start;
    EXPECT_GT(walked.z, 2) << "two seconds of walking";
    EXPECT_NEAR(Position().y, start.y, 0.1f);
    Frames(60);
    controller->Jump();
    EXPECT_TRUE(controller->isJump);
    Frames(240);
    EXPECT_FALSE(controller->isJump);
    EXPECT_NEAR(Position().y, start.y, 0.1f);
}

}  // namespace
}  // namespace Wavebreak
