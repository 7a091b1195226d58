/*
 * Hangs a bob 1 m to the side of a kinematic anchor and checks when the joint holds it. SetUp
 * configures the joint before the first step, and the tests then read Attached() and the distance
 * between the bodies after stepping.
 */
#include "PhysicsFixture.h"
#include "engine/physics/ConeJoint.h"
#include "engine/scene/Scene.h"

namespace Engine::Testing {
namespace {

class ConeJointTest : public PhysicsFixture {
protected:
    // These initialise in order after the base class's runtime and world, and the joint needs the
    // bob to exist.
    Rigidbody& anchor = Ball("Anchor", {0, 5, 0}, 0.1f);
    Rigidbody& bob = Ball("Bob", {1, 5, 0}, 0.1f);
    ConeJoint& joint = bob.Owner().Add<ConeJoint>();

    void SetUp() override {
        anchor.isKinematic = true;
        joint.connectedBody = anchor;
        joint.anchor = {-1, 0, 0};  // at the anchor ball's centre
        joint.axis = {-1, 0, 0};
        joint.swingLimit1 = joint.swingLimit2 = 120;
    }
};

TEST_F(ConeJointTest, ABodySwingsOnItsAnchorAndFallsOnceTheJointGoes) {
    float stretch = 0, lowest = 5;
    for (int frame = 0; frame < 40; ++frame) {  // down through the bottom of the swing
        Frames(1);
        stretch = std::max(stretch, std::abs(Distance(bob.Position(), anchor.Position()) - 1));
        lowest = std::min(lowest, bob.Position().y);
    }
    EXPECT_TRUE(joint.Attached());
    EXPECT_LT(stretch, 0.04f);
    // The arm is 1 m long, so the bottom of the swing is near y = 4.
    EXPECT_LT(lowest, 4.1f);

    joint.SetEnabled(false);
    Frames(30);
    EXPECT_FALSE(joint.Attached());
    EXPECT_GT(Distance(bob.Position(), anchor.Position()), 1.5f);
}

TEST_F(ConeJointTest, OnlyADynamicBodyIsHeldAndAGoneBodyLeavesTheJointDetached) {
    bob.isKinematic = true;
    Frames(5);
    EXPECT_FALSE(joint.Attached());
    bob.isKinematic = false;
    Frames(5);
    EXPECT_TRUE(joint.Attached());
    Destroy(anchor.Owner());
    Frames(30);
    EXPECT_FALSE(joint.Attached());
    // On a 1 m arm from y = 5 the bob could not sink this far, so it is falling freely.
    EXPECT_LT(bob.Position().y, 4);
}

}  // namespace
}  // namespace Engine::Testing
