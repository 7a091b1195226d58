#include <gtest/gtest.h>

#include "Rig.h"
#include "engine/animation/TwoBoneIK.h"

namespace Engine::Testing {
namespace {

// An arm along +x: shoulder at the origin, elbow at 0.3, hand at 0.6, slightly bent forward so it has a plane.
const LimbPose kArm{{0, 0, 0}, {0.3f, 0, 0.02f}, {0.6f, 0, 0}};

TEST(TwoBoneIK, ReachesWhatItCanAndStretchesTowardWhatItCannot) {
    struct Case {
        Vec3 target;
        bool reachable;
    };
    const Case cases[] = {
        {{0.4f, 0.2f, 0}, true}, {{0, 0.5f, 0.1f}, true}, {{0.1f, -0.1f, 0.05f}, true},
        {{2, 1, 0}, false},      {{0, 0, -5}, false},
    };
    const float upper = Distance(kArm.upper, kArm.middle), lower = Distance(kArm.middle, kArm.end);
    for (const Case& c : cases) {
        const LimbPose solved = Apply(kArm, SolveTwoBone(kArm, c.target, Vec3{0}, 0, kForward));
        EXPECT_NEAR(Distance(solved.upper, solved.middle), upper, 1e-4f);
        EXPECT_NEAR(Distance(solved.middle, solved.end), lower, 1e-4f);
        if (c.reachable) {
            EXPECT_NEAR(Distance(solved.end, c.target), 0, 1e-3f) << c.target.x << "," << c.target.y;
        } else {
            // Straight, on the line to the target.
            EXPECT_NEAR(Distance(solved.upper, solved.end), upper + lower, 1e-3f);
            EXPECT_NEAR(Angle(solved.end - solved.upper, c.target - solved.upper), 0, 0.1f);
        }
    }
}

TEST(TwoBoneIK, TheHintChoosesWhereTheMiddleJointPoints) {
    const Vec3 target{0.4f, 0, 0};
    for (const Vec3 hint : {Vec3{0.2f, 1, 0}, Vec3{0.2f, -1, 0}, Vec3{0.2f, 0, -1}}) {
        const LimbPose solved = Apply(kArm, SolveTwoBone(kArm, target, hint, 1, kForward));
        EXPECT_NEAR(Distance(solved.end, target), 0, 1e-3f);
        const Vec3 bend = ProjectOnPlane(solved.middle - solved.upper, target - solved.upper);
        EXPECT_NEAR(Angle(bend, ProjectOnPlane(hint, target)), 0, 0.5f);
    }
    // Without weight the limb keeps bending the way it did.
    const LimbPose kept = Apply(kArm, SolveTwoBone(kArm, target, Vec3{0, 1, 0}, 0, kForward));
    EXPECT_GT(kept.middle.z, 0.05f);
}

/// Reaches for a point with the left hand, points the elbow down, looks at a point and bends a finger.
class Reacher : public Component {
public:
    Vec3 target{-0.3f, 1.9f, 0.3f};
    Vec3 seenHand{0};
    int layerSeen = -1;

protected:
    void OnAnimatorIK(int layer) override {
        Animator& animator = *Get<Animator>();
        layerSeen = layer;
        seenHand = animator.GetIKPosition(IKGoal::LeftHand);
        animator.SetIKPosition(IKGoal::LeftHand, target);
        animator.SetIKPositionWeight(IKGoal::LeftHand, 1);
        animator.SetIKRotation(IKGoal::LeftHand, AngleAxis(90, kForward));
        animator.SetIKRotationWeight(IKGoal::LeftHand, 1);
        animator.SetIKHintPosition(IKHint::LeftElbow, Vec3{-0.4f, 1.0f, 0});
        animator.SetIKHintPositionWeight(IKHint::LeftElbow, 1);
        animator.SetLookAtPosition(Vec3{5, 1.7f, 0});
        animator.SetLookAtWeight(1, 0, 1, 0);
        animator.SetBoneLocalRotation(HumanBone::LeftIndexProximal, AngleAxis(60, kForward));
    }
};

std::shared_ptr<AnimatorController> WithIK(ClipPtr clip) {
    auto graph = std::make_shared<AnimatorController>();
    LayerDef base;
    base.ikPass = true;
    base.states = {State("Idle", std::move(clip))};
    graph->layers = {base};
    return graph;
}

using IKPass = AnimatorTest;

TEST_F(IKPass, GoalsSetInTheCallbackMoveTheLimbHeadAndFingerAfterTheFreshPose) {
    // The clip raises the left arm, so a callback reading the bind pose would see the wrong hand.
    auto clip = MarkerClip("raise", 0);
    BoneTrack arm;
    arm.bone = "LeftUpperArm";
    arm.rotations = {{0, AngleAxis(-30, kForward)}};
    clip->tracks.push_back(arm);
    Reacher& reacher = character.Add<Reacher>();
    Animate(WithIK(clip));
    Step();
    const Vec3 shoulder = BoneOf(HumanBone::LeftUpperArm).Position();
    const Vec3 animatedHand = shoulder + AngleAxis(-30, kForward) * Vec3{-0.6f, 0, 0};
    EXPECT_EQ(reacher.layerSeen, 0);
    EXPECT_NEAR(Distance(reacher.seenHand, animatedHand), 0, 1e-4f);
    EXPECT_NEAR(Distance(BoneOf(HumanBone::LeftHand).Position(), reacher.target), 0, 1e-3f);
    EXPECT_NEAR(Angle(BoneOf(HumanBone::LeftHand).Rotation(), AngleAxis(90, kForward)), 0, 0.1f);
    // The elbow turned to the hint's side of the shoulder-to-hand line.
    const Vec3 line = reacher.target - shoulder;
    const Vec3 bend = ProjectOnPlane(BoneOf(HumanBone::LeftLowerArm).Position() - shoulder, line);
    EXPECT_NEAR(Angle(bend, ProjectOnPlane(Vec3{-0.4f, 1.0f, 0} - shoulder, line)), 0, 0.5f);
    const Vec3 facing = BoneOf(HumanBone::Head).Rotation() * kForward;
    EXPECT_NEAR(Angle(facing, Vec3{5, 1.7f, 0} - BoneOf(HumanBone::Head).Position()), 0, 0.1f);
    EXPECT_NEAR(Angle(BoneOf(HumanBone::LeftIndexProximal).LocalRotation(), AngleAxis(60, kForward)), 0, 0.1f);

    // Goals hold for one pass: once the callback sets none, the animation has the arm again.
    reacher.SetEnabled(false);
    Step();
    EXPECT_NEAR(Distance(BoneOf(HumanBone::LeftHand).Position(), animatedHand), 0, 1e-4f);
    EXPECT_NEAR(Angle(BoneOf(HumanBone::LeftIndexProximal).LocalRotation(), kIdentity), 0, 0.1f);
}

}  // namespace
}  // namespace Engine::Testing
