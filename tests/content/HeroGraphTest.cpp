#include <gtest/gtest.h>

#include "content/characters/Hero.h"
#include "content/characters/HeroGraph.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Wavebreak {
namespace {

using namespace Engine;

/// A hero in an empty scene whose animator is stepped by hand.
class HeroGraph : public testing::Test {
protected:
    Runtime runtime;
    Object& hero = SpawnHero(Scenes::Active(), 0, {0, 0, 0});
    Animator& animator = *hero.Get<Animator>();

    void Play(float seconds) {
        for (float t = 0; t < seconds; t += kStep) animator.Evaluate(kStep);
    }
    std::string_view State(HeroLayer layer = HeroLayer::FullBody) {
        return animator.GetCurrentStateInfo(static_cast<int>(layer)).name;
    }
    static constexpr float kStep = 1.0f / 60;
};

// The graph resolves, and carries every parameter the character, the inventory and the hero set or read, with
// its type, and every override slot their weapons fill.
TEST_F(HeroGraph, NamesEveryParameterAndSlotTheGameUses) {
    AnimatorController graph = *HeroRigOf(0).graph;
    ASSERT_TRUE(graph.Compile()) << "every state, parameter and clip name resolves";
    ASSERT_EQ(graph.layers.size(), 4u);
    const std::pair<const char*, ParameterType> parameters[] = {
        {"Horizontal", ParameterType::Float},
        {"Vertical", ParameterType::Float},
        {"Angle", ParameterType::Float},
        {"Speed Devider", ParameterType::Float},
        {"CameraAngle", ParameterType::Float},
        {"FallingHeight", ParameterType::Float},
        {"RightFoot", ParameterType::Float},
        {"LeftFoot", ParameterType::Float},
        {"AnimatorMultiplier", ParameterType::Float},
        {"RunAnimationMultiplier", ParameterType::Float},
        {"AimAnimationSpeed", ParameterType::Float},
        {"State", ParameterType::Int},
        {"Hand State", ParameterType::Int},
        {"Move", ParameterType::Bool},
        {"Sprint", ParameterType::Bool},
        {"Crouch", ParameterType::Bool},
        {"Jump", ParameterType::Bool},
        {"OnFloor", ParameterType::Bool},
        {"OnFloorForward", ParameterType::Bool},
        {"Aim", ParameterType::Bool},
        {"Attack", ParameterType::Bool},
        {"Reload", ParameterType::Bool},
        {"TakeWeapon", ParameterType::Bool},
        {"Pause", ParameterType::Bool},
        {"HasWeaponTaken", ParameterType::Bool},
        {"CanWalkWithWeapon", ParameterType::Bool},
        {"NoWeapons", ParameterType::Bool},
        {"LaunchGrenade", ParameterType::Bool},
        {"Movement in All Directions", ParameterType::Bool},
        {"MoveButtonHasPressed", ParameterType::Bool},
        {"PressMoveAxis", ParameterType::Bool},
        {"BackwardRight", ParameterType::Bool},
    };
    for (const auto& [name, type] : parameters) EXPECT_TRUE(animator.HasParameter(name, type)) << name;
    for (const char* slot : {"_WeaponAttack", "_WeaponIdle", "_WeaponWalk", "_WeaponRun", "_WeaponReload",
                             "_TakeWeapon", "_GrenadeFullBody", "_GrenadeCrouchFullBody", "_FullbodyMeleeAttack"})
        EXPECT_GE(graph.FindSlot(slot), 0) << slot;
    for (const char* state : {"Take Weapon", "Idle", "Attack", "Reload"})
        EXPECT_GE(graph.FindState(1, state), 0) << state;
    for (const char* state : {"Take Weapon", "Idle"}) EXPECT_GE(graph.FindState(2, state), 0) << state;
}

// Locomotion follows the character's switches through walking, sprinting, crouching, jumping and landing.
TEST_F(HeroGraph, LocomotionFollowsTheSwitches) {
    struct Step {
        const char* parameter;
        bool value;
        float seconds;
        const char* state;
    };
    const Step steps[] = {
        {"Move", false, 0.3f, "Main Idle"},
        {"Move", true, 0.5f, "Walk_Forward"},
        {"Sprint", true, 0.5f, "Run_Forward"},
        {"Sprint", false, 0.5f, "Walk_Forward"},
        {"Crouch", true, 0.5f, "Crouch_Walk_Forward"},
        {"Move", false, 0.5f, "Crouch_Idle"},
        {"Aim", true, 0.5f, "Crouch_Aim_Idle"},
        {"Aim", false, 0.5f, "Crouch_Idle"},
        {"Crouch", false, 0.25f, "Crouch->Idle"},
        {"Crouch", false, 0.8f, "Main Idle"},
        {"Move", true, 0.3f, "Walk_Forward"},
        {"Movement in All Directions", true, 0.5f, "Walk"},
        {"Movement in All Directions", false, 0.5f, "Walk_Forward"},
        {"Move", false, 0.5f, "Main Idle"},
        {"OnFloor", false, 0.25f, "Start Falling"},
        {"OnFloor", false, 0.6f, "Falling Loop"},
        {"OnFloor", true, 0.2f, "Jump_Land_Hard"},
        {"OnFloor", true, 1.0f, "Main Idle"},
    };
    // A state reads as current once the cross-fade into it is over, so each step plays past its fade.
    for (const Step& step : steps) {
        animator.SetBool(step.parameter, step.value);
        Play(step.seconds);
        EXPECT_EQ(State(), step.state) << step.parameter << " = " << step.value;
    }
    animator.SetBool("Jump", true);
    animator.SetBool("OnFloor", false);
    Play(0.2f);
    EXPECT_EQ(State(), "Jumple_Idle");
    animator.SetBool("Jump", false);
    animator.SetBool("OnFloor", true);
    animator.SetBool("Move", true);
    Play(0.2f);
    EXPECT_EQ(State(), "Jump_Land_Walk Loop");
    Play(0.6f);
    EXPECT_EQ(State(), "Walk_Forward");
}

// Walking moves the hero by the clip's own travel, scaled by "Speed Devider".
TEST_F(HeroGraph, WalkingTravelsAtTheClipSpeedTimesTheSpeedParameter) {
    for (float multiplier : {1.0f, 1.5f}) {
        hero.transform.SetPosition({0, 0, 0});
        animator.SetFloat("Speed Devider", multiplier);
        animator.SetBool("Move", true);
        Play(1.0f);  // into the walk
        const Vec3 from = hero.transform.Position();
        Play(2.0f);
        const float speed = Distance(hero.transform.Position(), from) / 2.0f;
        EXPECT_NEAR(speed, kWalkSpeed * multiplier, 0.1f * multiplier) << multiplier;
        EXPECT_GT(hero.transform.Position().z, from.z);
        animator.SetBool("Move", false);
        Play(0.5f);
    }
}

/// Records the animation events the hero's object receives.
class Listener : public Component {
public:
    std::vector<std::string> heard;
    bool OnMessage(const Message& message) override {
        heard.emplace_back(message.name);
        return true;
    }
};

// A reload started by the hand state plays on the upper body at the asked speed, tells the hero when its clip
// ends, and gives way once the hand state is cleared; walking sends footsteps.
TEST_F(HeroGraph, ReloadRunsOnTheUpperBodyAndTellsItsEnd) {
    Listener& listener = hero.Add<Listener>();
    animator.SetLayerWeight(1, 1);
    animator.SetFloat("AnimatorMultiplier", kReloadLength / 2);  // a two-second reload
    animator.SetInteger("Hand State", 0);
    Play(0.2f);
    EXPECT_EQ(State(HeroLayer::UpperBody), "Reload");
    Play(1.5f);
    EXPECT_TRUE(std::find(listener.heard.begin(), listener.heard.end(), "DisableHandLayer") == listener.heard.end());
    Play(0.5f);
    EXPECT_TRUE(std::find(listener.heard.begin(), listener.heard.end(), "DisableHandLayer") != listener.heard.end());
    EXPECT_EQ(State(HeroLayer::UpperBody), "Reload") << "holds until the hand state is cleared";
    animator.SetInteger("Hand State", -1);
    Play(0.3f);
    EXPECT_EQ(State(HeroLayer::UpperBody), "Idle");

    listener.heard.clear();
    animator.SetBool("Move", true);
    Play(2.0f);
    const auto steps = std::count(listener.heard.begin(), listener.heard.end(), "PlayStepSound");
    EXPECT_GE(steps, 6);  // about four a second at a walk
    EXPECT_LE(steps, 10);
}

// The weapon's paces: the run plays at "RunAnimationMultiplier", and the idle of the upper body and the hands holds
// still at an "AimAnimationSpeed" of 0 while the whole body keeps breathing.
TEST_F(HeroGraph, TheWeaponSetsTheRunPaceAndHoldsTheAimedIdle) {
    for (int layer : {1, 2}) animator.SetLayerWeight(layer, 1);
    Play(0.5f);
    const auto time = [&](HeroLayer layer) {
        return animator.GetCurrentStateInfo(static_cast<int>(layer)).normalizedTime;
    };
    animator.SetFloat("AimAnimationSpeed", 0);
    const float upper = time(HeroLayer::UpperBody), hands = time(HeroLayer::Hands), body = time(HeroLayer::FullBody);
    Play(0.5f);
    EXPECT_EQ(time(HeroLayer::UpperBody), upper);
    EXPECT_EQ(time(HeroLayer::Hands), hands);
    EXPECT_GT(time(HeroLayer::FullBody), body);

    animator.SetBool("Move", true);
    animator.SetBool("Sprint", true);
    Play(0.5f);
    ASSERT_EQ(State(HeroLayer::UpperBody), "Run");
    float paced[2];
    for (int i = 0; i < 2; ++i) {
        animator.SetFloat("RunAnimationMultiplier", i == 0 ? 1.0f : 1.5f);
        const float start = time(HeroLayer::UpperBody);
        Play(0.2f);
        paced[i] = time(HeroLayer::UpperBody) - start;
    }
    EXPECT_NEAR(paced[1] / paced[0], 1.5f, 0.05f);
}

}  // namespace
}  // namespace Wavebreak
