/*
 * Tests the state machine: when exit times count as reached, how triggers and bools start
 * transitions, and how fades mix two poses. Two graphs serve most tests: Locomotion cuts between
 * states on parameters and clip ends, while Fades blends over half a second. Tests set parameters,
 * advance with Step, then read the state by name and the pose through Marker(). A step that takes
 * a transition enters the new state at time 0, and the state starts to advance on the step after.
 */
#include <gtest/gtest.h>

#include "Rig.h"

namespace Engine::Testing {
namespace {

Condition If(std::string parameter) {
    return {std::move(parameter), ConditionMode::If};
}
Condition IfNot(std::string parameter) {
    return {std::move(parameter), ConditionMode::IfNot};
}

/// Idle, Jump and Run on one layer: a trigger jumps, a bool runs, both come back at their clip's end.
std::shared_ptr<AnimatorController> Locomotion() {
    auto graph = std::make_shared<AnimatorController>();
    graph->name = "Locomotion";
    graph->parameters = {{"Jump", ParameterType::Trigger}, {"Run", ParameterType::Bool}};
    LayerDef base;
    base.name = "Base";
    base.states = {State("Idle", MarkerClip("idle", 0)), State("Jump", MarkerClip("jump", 1, 0.5f, false)),
                   State("Run", MarkerClip("run", 2, 0.5f))};
    // From Idle either parameter leaves at once, as neither transition has an exit time.
    base.states[0].transitions = {To("Jump", {If("Jump")}), To("Run", {If("Run")})};
    base.states[1].transitions = {AtExit("Idle", 1)};
    Transition back = AtExit("Idle", 1);
    // Run ends only when its clip reaches the end and the bool is off, so clearing the bool does
    // not cut the clip short.
    back.conditions = {IfNot("Run")};
    base.states[2].transitions = {back};
    graph->layers = {base};
    return graph;
}

// Times are normalised and count cycles, so 1.5 is halfway through the second loop.
TEST(ExitTime, LoopsCrossOnceEachCycleAndOthersHoldFromThenOn) {
    struct Case {
        float previous, now, exit;
        bool loops, reached;
    };
    // In a loop an exit below 1 is reached when a step passes it in any cycle: 1.4 to 1.5 reaches
    // 0.5 again, 0.6 to 0.9 does not, and an exit of 0 is met on crossing 1. A step that does not
    // move reaches nothing. An exit of 1 stays reached afterwards, even in a loop, as 1.5 to 1.7
    // shows. Without looping, every exit stays reached once passed. The negative start lies
    // between -0.5 and 0.5, so it crosses no half.
    const Case cases[] = {
        {0.4f, 0.6f, 0.5f, true, true},   {0.6f, 0.9f, 0.5f, true, false}, {1.4f, 1.5f, 0.5f, true, true},
        {0.0f, 0.0f, 0.0f, true, false},  {0.9f, 1.1f, 0.0f, true, true},  {0.9f, 1.0f, 1.0f, true, true},
        {1.5f, 1.7f, 1.0f, true, true},   {0.6f, 0.9f, 0.5f, false, true}, {0.2f, 0.4f, 0.5f, false, false},
        {-0.2f, 0.1f, 0.5f, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StateMachine::ReachedExitTime(c.previous, c.now, c.exit, c.loops), c.reached)
            << c.previous << " -> " << c.now << " exit " << c.exit << (c.loops ? " looping" : "");
}

using Parameters = AnimatorTest;

TEST_F(Parameters, ATriggerWaitsForATransitionThatUsesItAndIsConsumedByIt) {
    Animator& animator = Animate(Locomotion());
    animator.SetBool("Run", true);
    Step();
    ASSERT_TRUE(animator.GetCurrentStateInfo(0).IsName("Run"));
    // No transition from Run tests the trigger, so it waits.
    animator.SetTrigger("Jump");
    Step();
    // GetBool on a trigger tells whether it is still pending.
    EXPECT_TRUE(animator.GetBool("Jump"));
    animator.SetBool("Run", false);
    // The way leads through Idle: Run plays to its end, then Idle's transition uses the waiting
    // trigger. The count of 40 keeps a failure from looping for ever.
    for (int i = 0; i < 40 && !animator.GetCurrentStateInfo(0).IsName("Jump"); ++i) Step();
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Jump"));
    EXPECT_FALSE(animator.GetBool("Jump"));
    // Once back in Idle it does not jump again.
    for (int i = 0; i < 40 && !animator.GetCurrentStateInfo(0).IsName("Idle"); ++i) Step();
    ASSERT_TRUE(animator.GetCurrentStateInfo(0).IsName("Idle"));
    // One more step gives a trigger that was left set the chance to fire again.
    Step();
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Idle"));
    animator.SetTrigger("Jump");
    // A reset before the next step withdraws the trigger, so no transition sees it.
    animator.ResetTrigger("Jump");
    Step();
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Idle"));
}

// The bool only has to be true during the step that tests it. Clearing it afterwards does not undo
// the move to Run, which lasts until its clip ends.
TEST_F(Parameters, ABoolHeldForOneFrameStartsATransition) {
    Animator& animator = Animate(Locomotion());
    Step();
    animator.SetBool("Run", true);
    Step();
    animator.SetBool("Run", false);
    Step();
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Run"));
    EXPECT_FLOAT_EQ(Marker(), 2);
    for (int i = 0; i < 40; ++i) Step();
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Idle"));
}

TEST_F(Parameters, ReadBackAndUnknownNamesAreHarmless) {
    auto graph = Locomotion();
    // The third value is the parameter's starting value, which can be read before any step.
    graph->parameters.push_back({"Speed", ParameterType::Float, 0.5f});
    graph->parameters.push_back({"Mode", ParameterType::Int, 2});
    Animator& animator = Animate(graph);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.5f);
    EXPECT_EQ(animator.GetInteger("Mode"), 2);
    animator.SetFloat("Speed", 3);
    animator.SetInteger("Mode", -4);
    animator.SetBool("Run", true);
    animator.SetFloat("Missing", 1);
    animator.SetInteger("Speed", 9);  // wrong type: ignored
    // Still 3, not 9: the integer setter left the float parameter alone.
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 3);
    EXPECT_EQ(animator.GetInteger("Mode"), -4);
    EXPECT_TRUE(animator.GetBool("Run"));
    // Setting an unknown name does not create it, and reading one gives 0.
    EXPECT_FLOAT_EQ(animator.GetFloat("Missing"), 0);
}

TEST_F(Parameters, AnAnyStateTransitionLeavesWhateverPlaysButNotItself) {
    auto graph = Locomotion();
    graph->parameters.push_back({"Hit", ParameterType::Trigger});
    graph->layers[0].states.push_back(State("Hit", MarkerClip("hit", 4, 0.5f, false)));
    graph->layers[0].states.back().transitions = {AtExit("Idle", 1)};
    graph->layers[0].anyState = {To("Hit", {If("Hit")})};
    Animator& animator = Animate(graph);
    animator.SetBool("Run", true);
    Step(0.1f);
    animator.SetTrigger("Hit");
    Step(0.1f);
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Hit"));
    EXPECT_FLOAT_EQ(Marker(), 4);
    Step(0.1f);
    animator.SetTrigger("Hit");  // already hit: no restart
    Step(0.1f);
    // The first step after the trigger enters Hit at 0, and the next two add 0.2 s of a 0.5 s
    // clip. A restart would have brought this back to 0.
    EXPECT_NEAR(animator.GetCurrentStateInfo(0).normalizedTime, 0.4f, 1e-5f);
    // The refused transition does not use up its trigger.
    EXPECT_TRUE(animator.GetBool("Hit"));
}

/// A and B fade over 0.5 s once A is half through; Hold starts a fade to C from wherever the pose is.
std::shared_ptr<AnimatorController> Fades() {
    auto graph = std::make_shared<AnimatorController>();
    graph->parameters = {{"Go", ParameterType::Trigger}};
    LayerDef base;
    base.states = {State("A", MarkerClip("a", 0)), State("B", MarkerClip("b", 1)), State("C", MarkerClip("c", 3))};
    // The first 0.5 is a share of A's clip, the second a duration in seconds.
    base.states[0].transitions = {AtExit("B", 0.5f, 0.5f)};
    base.states[1].transitions = {To("C", {If("Go")}, 0.5f)};
    graph->layers = {base};
    return graph;
}

TEST_F(Parameters, AnExitTimeTransitionCrossFadesOverItsDuration) {
    Animator& animator = Animate(Fades());
    // An eighth has an exact binary form, so four steps add up to exactly 0.5 and the fade starts
    // on the expected step.
    constexpr float kStep = 0.125f;
    for (int i = 0; i < 3; ++i) Step(kStep);
    EXPECT_FALSE(animator.IsInTransition(0));
    Step(kStep);  // A reaches 0.5
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetNextStateInfo(0).IsName("B"));
    // The step that starts the fade shows it at weight 0.
    EXPECT_FLOAT_EQ(Marker(), 0);
    // Each step adds 0.125 / 0.5 = 0.25. A holds 0 and B holds 1, so the marker equals B's weight.
    const float expected[] = {0.25f, 0.5f, 0.75f};
    for (float weight : expected) {
        Step(kStep);
        EXPECT_NEAR(Marker(), weight, 1e-5f);
        EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("A"));
    }
    Step(kStep);
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("B"));
    EXPECT_FLOAT_EQ(Marker(), 1);
    // B started at 0 when the fade began and has run the fade's 0.5 s.
    EXPECT_NEAR(animator.GetCurrentStateInfo(0).normalizedTime, 0.5f, 1e-5f);
}

TEST_F(Parameters, ANewerTransitionInterruptsAFadeFromWhereThePoseIs) {
    Animator& animator = Animate(Fades());
    constexpr float kStep = 0.125f;
    // Four steps reach the exit time, and two more bring the fade to one half.
    for (int i = 0; i < 6; ++i) Step(kStep);  // halfway from A to B
    ASSERT_NEAR(Marker(), 0.5f, 1e-5f);
    // The transition on Go belongs to B, which is still only the next state, so a fade's target
    // can already start a new one.
    animator.SetTrigger("Go");
    Step(kStep);
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetNextStateInfo(0).IsName("C"));
    EXPECT_NEAR(Marker(), 0.5f, 1e-5f);  // no jump: the fade leaves the frozen pose
    Step(kStep);
    // A quarter of the way from the frozen 0.5 to C's 3, which is 1.125.
    EXPECT_NEAR(Marker(), 0.5f + (3 - 0.5f) * 0.25f, 1e-5f);
    for (int i = 0; i < 3; ++i) Step(kStep);
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("C"));
    EXPECT_FLOAT_EQ(Marker(), 3);
}

TEST_F(Parameters, PlayAndCrossFadeByName) {
    Animator& animator = Animate(Fades());
    // The arguments are the layer and the normalised start time. Unlike a transition, Play lets
    // the very next step count: 0.25 + 0.1 of a 1 s clip gives 0.35.
    animator.Play("C", 0, 0.25f);
    Step(0.1f);
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("C"));
    EXPECT_NEAR(animator.GetCurrentStateInfo(0).normalizedTime, 0.35f, 1e-5f);
    animator.Play("C");  // already playing: goes on
    EXPECT_NEAR(animator.GetCurrentStateInfo(0).normalizedTime, 0.35f, 1e-5f);
    animator.CrossFade("A", 0.2f);
    Step(0.1f);
    EXPECT_TRUE(animator.GetNextStateInfo(0).IsName("A"));
    // Half of the 0.2 s fade has passed, so C's 3 and A's 0 mix to 1.5.
    EXPECT_NEAR(Marker(), 1.5f, 1e-5f);
    animator.Play("Nowhere");
    // An unknown state name leaves the running fade as it was.
    EXPECT_TRUE(animator.IsInTransition(0));
}

}  // namespace
}  // namespace Engine::Testing
