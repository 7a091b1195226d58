/*
 * Builds the weapon-carrying layers of a hero's animation graph as plain data: small helpers make
 * conditions, transitions and states, and two functions assemble them into a layer for the upper
 * body and a layer for the hands. Both layers share the Idle, Walk and Run states and the `Carry`
 * rules that move between them, but the upper body adds reloading and attacking. Transitions name
 * their target state by string, so renaming a state means changing each transition that leads to
 * it.
 */
#include "content/characters/HeroGraphParts.h"

namespace Wavebreak::HeroGraphParts {

using namespace Engine;

namespace {

constexpr float kQuick = 0.1f;
constexpr float kSwitch = 0.25f;

/// Transitions among the carrying states by "Move" and "Sprint".
std::vector<Transition> Carry(const char* from, std::vector<Transition> first) {
    const std::string self = from;
    // The three condition sets exclude each other and cover each mix of the two flags: "Sprint"
    // without "Move" still means Idle. The state's own entry is left out so that it never blends
    // into itself.
    if (self != "Idle") first.push_back(To("Idle", {Not("Move")}, kSwitch));
    if (self != "Run") first.push_back(To("Run", {If("Move"), If("Sprint")}, kSwitch));
    if (self != "Walk") first.push_back(To("Walk", {If("Move"), Not("Sprint")}, kSwitch));
    return first;
}

/// The weapon's run and idle play at the paces the weapon sets while it aims.
StateDef Paced(StateDef state, const char* speed) {
    state.speedParameter = speed;
    return state;
}
constexpr const char* kRunPace = "RunAnimationMultiplier";
constexpr const char* kIdlePace = "AimAnimationSpeed";

// Two transitions to one state act as an "or": a reload request or a "Hand State" of 0 is enough.
// `Reload` leaves only when neither holds, so it doesn't fall straight back in.
std::vector<Transition> ToReload() {
    return {To("Reload", {If("Reload")}, kQuick), To("Reload", {Is("Hand State", 0)}, kQuick)};
}

}  // namespace

Condition If(std::string parameter) {
    return {std::move(parameter), ConditionMode::If};
}
Condition Not(std::string parameter) {
    return {std::move(parameter), ConditionMode::IfNot};
}
Condition Is(std::string parameter, float value) {
    return {std::move(parameter), ConditionMode::Equals, value};
}
Condition IsNot(std::string parameter, float value) {
    return {std::move(parameter), ConditionMode::NotEqual, value};
}

Transition To(std::string state, std::vector<Condition> conditions, float duration) {
    Transition transition;
    transition.to = std::move(state);
    transition.conditions = std::move(conditions);
    transition.duration = duration;
    return transition;
}

Transition AtExit(std::string state, float exitTime, std::vector<Condition> conditions, float duration) {
    Transition transition = To(std::move(state), std::move(conditions), duration);
    transition.hasExitTime = true;
    transition.exitTime = exitTime;
    return transition;
}

StateDef Play(std::string name, ClipPtr clip, std::vector<Transition> transitions) {
    StateDef state;
    state.name = std::move(name);
    state.motion.clip = std::move(clip);
    state.transitions = std::move(transitions);
    return state;
}

LayerDef UpperBodyLayer(const HeroClips& clips) {
    LayerDef layer;
    layer.name = "Upper Body";
    layer.defaultWeight = 0;
    layer.mask = {"Spine"};
    layer.ikPass = true;
    StateDef reload =
        Play("Reload", clips.weaponReload, {AtExit("Idle", 1, {Not("Reload"), IsNot("Hand State", 0)}, kQuick)});
    reload.speedParameter = "AnimatorMultiplier";
    // Attack has no exit time, so it ends when its flag drops, while Take Weapon waits for exit
    // time 1. No transition in this layer leads into either of them.
    layer.states = {
        Paced(Play("Idle", clips.weaponIdle, Carry("Idle", ToReload())), kIdlePace),
        Play("Walk", clips.weaponWalk, Carry("Walk", ToReload())),
        Paced(Play("Run", clips.weaponRun, Carry("Run", ToReload())), kRunPace),
        Play("Take Weapon", clips.takeWeapon, {AtExit("Idle", 1, {}, kQuick)}),
        Play("Attack", clips.weaponAttack, {To("Idle", {Not("Attack")}, kQuick)}),
        reload,
    };
    return layer;
}

// With `withTake` the layer gains both the IK pass and the Take Weapon state. `Carry` gets an
// empty list here because there is no Reload state to go to.
LayerDef HandsLayer(const HeroClips& clips, std::string name, bool withTake) {
    LayerDef layer;
    layer.name = std::move(name);
    layer.defaultWeight = 0;
    layer.mask = {"LeftShoulder", "RightShoulder"};
    layer.events = false;
    layer.ikPass = withTake;
    layer.states = {Paced(Play("Idle", clips.weaponIdle, Carry("Idle", {})), kIdlePace),
                    Play("Walk", clips.weaponWalk, Carry("Walk", {})),
                    Paced(Play("Run", clips.weaponRun, Carry("Run", {})), kRunPace)};
    if (withTake) layer.states.push_back(Play("Take Weapon", clips.takeWeapon, {AtExit("Idle", 1, {}, kQuick)}));
    return layer;
}

}  // namespace Wavebreak::HeroGraphParts
