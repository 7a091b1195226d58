/*
 * Runs a two-layer controller on the shared rig and checks how its layers, overrides, blend trees
 * and speed reach the bones. The graph has to be finished before Animate, which compiles it and
 * adds the animator; each test then changes weights, parameters or clips and advances time with
 * Step. Each clip holds the spine at its own x, so Marker() tells which clips are in the pose and
 * in what share. GetCurrentStateInfo shows the state machine's side, which moves on even where the
 * pose shows nothing of it.
 */
#include <gtest/gtest.h>

#include "Rig.h"

namespace Engine::Testing {
namespace {

/// A base layer idling, and an upper-body layer over the chest that attacks on a trigger and returns at its end.
std::shared_ptr<AnimatorController> Layered(std::shared_ptr<AnimationClip> walk) {
    auto graph = std::make_shared<AnimatorController>();
    graph->parameters = {{"Attack", ParameterType::Trigger}, {"Speed", ParameterType::Float}};
    LayerDef base;
    // A null walk is allowed here as long as the caller fills the motion in some other way before
    // Animate, as the blend tree test does.
    base.states = {State("Walk", std::move(walk))};
    LayerDef upper;
    upper.name = "Upper";
    upper.defaultWeight = 0;
    upper.mask = {"Spine"};
    // The attack lasts 2 s and does not loop, so a 0.2 s step moves its normalised time by 0.1.
    upper.states = {State("Idle", MarkerClip("upperIdle", 5)), State("Attack", MarkerClip("attack", 7, 2, false))};
    upper.states[0].transitions = {To("Attack", {{"Attack", ConditionMode::If}})};
    upper.states[1].transitions = {AtExit("Idle", 1)};
    graph->layers = {base, upper};
    return graph;
}

using Layers = AnimatorTest;

// The first step only takes the transition, so five steps of 0.2 s leave 0.8 s played of 2 s,
// which is 0.4.
TEST_F(Layers, ALayerAtWeightZeroKeepsRunningUnseen) {
    Animator& animator = Animate(Layered(MarkerClip("_WeaponWalk", 1)));
    animator.SetTrigger("Attack");
    for (int i = 0; i < 5; ++i) Step(0.2f);
    EXPECT_TRUE(animator.GetCurrentStateInfo(1).IsName("Attack"));
    EXPECT_NEAR(animator.GetCurrentStateInfo(1).normalizedTime, 0.4f, 1e-5f);
    EXPECT_FLOAT_EQ(Marker(), 1);
    animator.SetLayerWeight(1, 0.5f);
    Step(0.2f);
    // Half of the base's 1 and half of the attack's 7 give 4.
    EXPECT_NEAR(Marker(), 4, 1e-5f);
    // The attack still ends on time and the layer goes back to its idle.
    for (int i = 0; i < 5; ++i) Step(0.2f);
    EXPECT_TRUE(animator.GetCurrentStateInfo(1).IsName("Idle"));
}

TEST_F(Layers, AMaskKeepsALayerOffOtherBones) {
    auto graph = Layered(MarkerClip("walk", 1));
    // The upper layer's clip also moves the left leg, which its mask leaves out.
    BoneTrack leg;
    leg.bone = "LeftUpperLeg";
    leg.rotations = {{0, AngleAxis(40, kRight)}};
    // The state holds its clip as const, but MarkerClip made it non-const, so casting that away
    // and adding a track is well defined.
    auto idle = std::const_pointer_cast<AnimationClip>(graph->layers[1].states[0].motion.clip);
    idle->tracks.push_back(leg);
    Animator& animator = Animate(graph);
    animator.SetLayerWeight(1, 1);
    Step();
    EXPECT_FLOAT_EQ(Marker(), 5);
    // The base clip has no leg track either, so any turn found here would have leaked through the
    // mask.
    EXPECT_NEAR(Angle(BoneOf(HumanBone::LeftUpperLeg).LocalRotation(), kIdentity), 0, 1e-3f);
}

TEST_F(Layers, AnOverrideByBaseClipNameTakesOverWithoutARestart) {
    Animator& animator = Animate(Layered(MarkerClip("_WeaponWalk", 1)));
    for (int i = 0; i < 5; ++i) Step(0.05f);
    const float before = animator.GetCurrentStateInfo(0).normalizedTime;
    ClipOverrides list = animator.GetOverrides();
    // One pair for each clip in the graph: the walk, the upper idle and the attack.
    ASSERT_EQ(list.pairs.size(), 3u);
    // Names match by exact case. Had this entry matched as well, the marker could read 9 instead
    // of 6.
    list.Set("_weaponwalk", MarkerClip("wrong case", 9));
    list.Set("_WeaponWalk", MarkerClip("rifleWalk", 6, 2));
    animator.ApplyOverrides(list);
    Step(0.1f);
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Walk"));
    // Same normalised time, now advancing at the new clip's 2 s length.
    EXPECT_NEAR(animator.GetCurrentStateInfo(0).normalizedTime, before + 0.05f, 1e-5f);
    EXPECT_FLOAT_EQ(Marker(), 6);
    EXPECT_EQ(animator.GetOverride("_WeaponWalk")->name, "rifleWalk");
    // A null override brings the controller's own clip back, so the marker returns to 1.
    animator.SetOverride("_WeaponWalk", nullptr);
    Step(0.1f);
    EXPECT_FLOAT_EQ(Marker(), 1);
}

TEST_F(Layers, ABlendTreeMixesByItsParameterAndCurvesDriveFloats) {
    auto graph = Layered(nullptr);
    graph->parameters.push_back({"FootWeight", ParameterType::Float});
    // This refers into the graph itself, so the edits below change the state that Animate
    // compiles.
    Motion& blend = graph->layers[0].states[0].motion;
    blend.kind = Motion::Kind::Blend1D;
    blend.parameterX = "Speed";
    auto run = MarkerClip("run", 4, 0.5f);
    run->curves.push_back({"FootWeight", Curve::Linear(0, 0, 0.5f, 1)});
    blend.children = {{MarkerClip("walk", 0, 1)}, {run, 1}};
    Animator& animator = Animate(graph);
    animator.SetFloat("Speed", 0.25f);
    Step(0.1f);
    EXPECT_NEAR(Marker(), 1, 1e-5f);
    // Speed 0.25 lies a quarter of the way from walk to run: the marker is 0.25 * 4 = 1 and the
    // length 0.75 * 1 + 0.25 * 0.5 = 0.875 s.
    EXPECT_NEAR(animator.GetCurrentStateInfo(0).length, 0.875f, 1e-5f);
    animator.SetFloat("Speed", 1);
    Step(0.1f);
    EXPECT_NEAR(Marker(), 4, 1e-5f);
    // The run clip's curve, at its own time: 0.1 s of 0.875 s, then 0.1 s of 0.5 s, through a 0.5 s clip.
    const float normalized = 0.1f / 0.875f + 0.1f / 0.5f;
    // The curve climbs from 0 to 1 over the whole clip, so its value equals the normalised time,
    // here about 0.314.
    EXPECT_NEAR(animator.GetFloat("FootWeight"), normalized, 1e-4f);
}

TEST_F(Layers, SpeedZeroFreezesAndADisabledAnimatorLeavesTheBones) {
    Animator& animator = Animate(Layered(MarkerClip("walk", 1)));
    Step(0.25f);
    animator.speed = 0;
    Step(0.25f);
    EXPECT_NEAR(animator.GetCurrentStateInfo(0).normalizedTime, 0.25f, 1e-5f);
    animator.SetEnabled(false);
    // Index 1 is the spine, the bone Marker() reads. A running animator would write over this 8.
    boneObjects[1]->transform.SetLocalPosition({8, 0, 0});
    Step(0.25f);
    EXPECT_FLOAT_EQ(Marker(), 8);
    animator.SetEnabled(true);
    Step(0.25f);
    // Speed is still 0 here, so a frozen animator goes on writing its held pose once enabled.
    EXPECT_FLOAT_EQ(Marker(), 1);
}

}  // namespace
}  // namespace Engine::Testing
