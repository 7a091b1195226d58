/*
 * Drops a ragdoll onto a ground box and checks that control of the bones passes from the animator
 * to the physics bodies and back. The fixture adds a physics world and a one-state standing
 * animation to the animator fixture. Build comes first and leaves the bodies following the
 * animation; SetActive then switches who drives the bones.
 */
#include <gtest/gtest.h>

#include "Rig.h"
#include "engine/animation/Ragdoll.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConeJoint.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine::Testing {
namespace {

class RagdollTest : public AnimatorTest {
protected:
    PhysicsWorld world;

    void SetUp() override {
        // One unit high and centred at -0.5, the box has its top at y = 0, the level the hips are
        // checked against.
        Active().CreateObject("Ground").Add<BoxCollider>(Vec3{20, 1, 20}, Vec3{0, -0.5f, 0});
        auto graph = std::make_shared<AnimatorController>();
        LayerDef base;
        base.states = {State("Stand", MarkerClip("stand", 0))};
        graph->layers = {base};
        Animate(graph);
    }
    float Gap(HumanBone a, HumanBone b) { return Distance(BoneOf(a).Position(), BoneOf(b).Position()); }
    // The loop counts in sixtieths while Step runs with its default argument, so the two must
    // agree for `seconds` to hold.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) Step();
    }
};

TEST_F(RagdollTest, OnTheBodiesTakeTheBonesDownHeldTogetherAndOffTheAnimationHasThemBack) {
    Ragdoll& ragdoll = character.Add<Ragdoll>();
    ASSERT_EQ(ragdoll.Build(), Ragdoll::kPartCount);
    Run(0.5f);
    EXPECT_NEAR(BoneOf(HumanBone::Hips).Position().y, 1, 1e-5f);
    EXPECT_TRUE(ragdoll.Body(0)->isKinematic);

    // Measured while the animation still drives the bones, as the reference for the joints after
    // the fall.
    const float forearm = Gap(HumanBone::LeftLowerArm, HumanBone::LeftUpperArm);
    const float shin = Gap(HumanBone::RightLowerLeg, HumanBone::RightUpperLeg);
    ragdoll.SetActive(true);
    Run(2);
    EXPECT_FALSE(character.Get<Animator>()->Enabled());
    EXPECT_LT(BoneOf(HumanBone::Hips).Position().y, 0.5f);
    EXPECT_GT(BoneOf(HumanBone::Hips).Position().y, 0.0f);  // on the ground, not through it
    // Starts at 1 because body 0 is the root, which hangs from no other part.
    for (int part = 1; part < Ragdoll::kPartCount; ++part)
        EXPECT_TRUE(ragdoll.Body(part)->Get<ConeJoint>()->Attached()) << part;
    EXPECT_NEAR(Gap(HumanBone::LeftLowerArm, HumanBone::LeftUpperArm), forearm, 0.03f);
    EXPECT_NEAR(Gap(HumanBone::RightLowerLeg, HumanBone::RightUpperLeg), shin, 0.03f);
    // Spine to chest and chest to head are 0.3 m each, so 0.6 m in the upright pose.
    EXPECT_NEAR(Gap(HumanBone::Head, HumanBone::Spine), 0.6f, 0.05f);

    ragdoll.SetActive(false);
    Run(0.2f);
    EXPECT_TRUE(character.Get<Animator>()->Enabled());
    EXPECT_NEAR(Distance(BoneOf(HumanBone::Hips).Position(), Vec3{0, 1, 0}), 0, 1e-4f);
    // The offsets from hips to hand add up to x = -0.2 - 0.3 - 0.3 and y = 1 + 0.1 + 0.3 + 0.2.
    EXPECT_NEAR(Distance(BoneOf(HumanBone::LeftHand).Position(), Vec3{-0.8f, 1.6f, 0}), 0, 1e-4f);
    EXPECT_FALSE(ragdoll.Body(4)->Get<ConeJoint>()->Attached());
    // And again: a second fall starts from the animated pose.
    ragdoll.SetActive(true);
    Run(1);
    EXPECT_LT(BoneOf(HumanBone::Hips).Position().y, 0.5f);
}

}  // namespace
}  // namespace Engine::Testing
