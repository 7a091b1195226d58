/*
 * Builds the animator's base layer, the state machine for the whole body: standing and walking,
 * crouching, the air, and attacks. Each group of states comes from its own function, and
 * `BaseLayer` joins them into one list. Transitions name their target state as a string, so
 * renaming a state means changing every transition that leads to it. Their order within a state
 * matters too: narrower conditions stand before wider ones that would also hold.
 */
#include "content/characters/HeroGraphParts.h"

#include <utility>

namespace Wavebreak::HeroGraphParts {

using namespace Engine;

namespace {

constexpr float kQuick = 0.1f;
constexpr float kStep = 0.2f;
constexpr float kSettle = 0.3f;
const char* const kAllDirections = "Movement in All Directions";

/// Leaving the ground without a jump, and jumping, from any standing state.
void AddAirExits(std::vector<Transition>& out, const char* jumpState) {
    // `Not("Jump")` keeps the two exits apart: a hero who leaves the floor by jumping goes to the
    // jump state, not into the fall.
    out.push_back(To("Start Falling", {Not("OnFloor"), Not("Jump")}, kStep));
    out.push_back(To(jumpState, {If("Jump")}, kQuick));
}

/// From a standing state into the walking states; the all-directions walk wins while aiming or asked for.
void AddWalkEntries(std::vector<Transition>& out) {
    // All conditions of one transition must hold, so "asked for or aiming" takes two of them. They
    // stand before the sprint, which makes an aiming hero walk even with `Sprint` set. The last
    // entry asks only for `Move` and would hide the others if it came earlier.
    out.push_back(To("Walk", {If("Move"), If(kAllDirections)}, kStep));
    out.push_back(To("Walk", {If("Move"), If("Aim")}, kStep));
    out.push_back(To("Run_Forward", {If("Move"), If("Sprint")}, kStep));
    out.push_back(To("Walk_Forward", {If("Move")}, kStep));
}

void AddThrows(std::vector<Transition>& out, const char* throwState) {
    out.push_back(To(throwState, {If("LaunchGrenade")}, kQuick));
}

/// The landing states, chosen by whether the hero keeps moving.
void AddLandings(std::vector<Transition>& out, const std::vector<Condition>& landed) {
    std::vector<Condition> moving = landed;
    moving.push_back(If("Move"));
    // The moving landing goes first because the plain conditions hold for a moving hero as well.
    out.push_back(To("Jump_Land_Walk Loop", moving, kQuick));
    out.push_back(To("Jump_Land_Hard", landed, kQuick));
}

StateDef Moving(std::string name, Motion motion, std::vector<Transition> transitions) {
    StateDef state;
    state.name = std::move(name);
    state.motion = std::move(motion);
    // The spelling is part of the parameter's name, so it has to stay the same wherever the
    // parameter is set.
    state.speedParameter = "Speed Devider";
    state.transitions = std::move(transitions);
    return state;
}

Motion ClipMotion(ClipPtr clip) {
    Motion motion;
    motion.clip = std::move(clip);
    return motion;
}

/// Idle in the middle, walking forward and back and stepping to either side around it.
Motion AllDirections(const HeroClips& clips) {
    Motion motion;
    motion.kind = Motion::Kind::Blend2D;
    motion.parameterX = "Horizontal";
    motion.parameterY = "Vertical";
    const auto child = [](ClipPtr clip, float x, float y) {
        BlendChild c;
        c.clip = std::move(clip);
        c.position = {x, y};
        return c;
    };
    motion.children = {child(clips.idle, 0, 0), child(clips.walk, 0, 1), child(clips.walkBackward, 0, -1),
                       child(clips.strafeLeft, -1, 0), child(clips.strafeRight, 1, 0)};
    return motion;
}

std::vector<StateDef> StandingStates(const HeroClips& clips) {
    std::vector<Transition> idle;
    AddAirExits(idle, "Jumple_Idle");
    AddThrows(idle, "Grenade_Throw");
    // Crouching is tested before the walk entries, so `Crouch` with `Move` leads into the crouched
    // walk and not the upright one.
    idle.push_back(To("Crouch_Walk_Forward", {If("Crouch"), If("Move")}, kStep));
    idle.push_back(To("Crouch_Idle", {If("Crouch")}, kStep));
    AddWalkEntries(idle);

    std::vector<Transition> forward;
    AddAirExits(forward, "Jump_Movemement_L");
    AddThrows(forward, "Grenade_Throw");
    forward.push_back(To("Crouch_Walk_Forward", {If("Crouch")}, kStep));
    forward.push_back(To("Walk", {If(kAllDirections)}, kStep));
    forward.push_back(To("Walk", {If("Aim")}, kStep));
    forward.push_back(To("Main Idle", {Not("Move")}, kStep));
    // Walking and running share every exit but the last, where `Sprint` switches between the two.
    // Changes to `forward` after this point would reach neither copy.
    std::vector<Transition> walk = forward, run = forward;
    walk.push_back(To("Run_Forward", {If("Sprint")}, kStep));
    run.push_back(To("Walk_Forward", {Not("Sprint")}, kStep));

    std::vector<Transition> all;
    AddAirExits(all, "Jump_Movemement_L");
    // A hero still moving goes on from `Crouch_Idle` to the crouched walk by that state's own
    // `Move` transition.
    all.push_back(To("Crouch_Idle", {If("Crouch")}, kStep));
    all.push_back(To("Main Idle", {Not("Move")}, kStep));
    // Both reasons for the all-directions walk must be gone before it is left for a forward gait;
    // otherwise that gait's own exits would lead straight back.
    all.push_back(To("Run_Forward", {If("Sprint"), Not(kAllDirections), Not("Aim")}, kStep));
    all.push_back(To("Walk_Forward", {Not(kAllDirections), Not("Aim")}, kStep));

    return {Play("Main Idle", clips.idle, idle), Moving("Walk_Forward", ClipMotion(clips.walk), walk),
            Moving("Run_Forward", ClipMotion(clips.run), run), Moving("Walk", AllDirections(clips), all)};
}

std::vector<StateDef> CrouchStates(const HeroClips& clips) {
    // The two crouch idles play the same clip and share these exits; they differ only in the
    // switch that `Aim` makes between them.
    const auto crouchIdle = [](const char* aimTo, Condition aim) {
        return std::vector<Transition>{
            To("Crouch_Grenade_Throw", {If("LaunchGrenade")}, kQuick), To("Crouch->Idle", {Not("Crouch")}, kStep),
            To("Crouch_Walk_Forward", {If("Move")}, kStep), To(aimTo, {std::move(aim)}, kStep)};
    };
    // No crouch state leads directly into the air states; the hero is back in a standing state
    // first. The throw returns only once `LaunchGrenade` is cleared, since `Crouch_Idle` would
    // otherwise start it again.
    return {
        Play("Crouch_Idle", clips.crouchIdle, crouchIdle("Crouch_Aim_Idle", If("Aim"))),
        Play("Crouch_Aim_Idle", clips.crouchIdle, crouchIdle("Crouch_Idle", Not("Aim"))),
        Moving("Crouch_Walk_Forward", ClipMotion(clips.crouchWalk),
               {To("Crouch_Grenade_Throw", {If("LaunchGrenade")}, kQuick), To("Walk_Forward", {Not("Crouch")}, kStep),
                To("Crouch_Idle", {Not("Move")}, kStep)}),
        Play("Crouch->Idle", clips.crouchToIdle,
             {To("Walk_Forward", {If("Move")}, kStep), AtExit("Main Idle", 1, {}, kQuick)}),
        Play("Crouch_Grenade_Throw", clips.grenadeCrouch, {AtExit("Crouch_Idle", 1, {Not("LaunchGrenade")}, kSettle)}),
    };
}

std::vector<StateDef> AirStates(const HeroClips& clips) {
    std::vector<Transition> jumpIdle, jumpMoving, start, falling;
    // A jump begins with the hero on the floor, so `OnFloor` alone would end it at once; `Jump`
    // has to be cleared as well. The falling states below need only `OnFloor`.
    AddLandings(jumpIdle, {If("OnFloor"), Not("Jump")});
    jumpIdle.push_back(AtExit("Falling Loop", 1, {}, kSettle));
    AddLandings(jumpMoving, {If("OnFloor"), Not("Jump")});
    jumpMoving.push_back(AtExit("Falling Loop", 1, {}, kSettle));
    AddLandings(start, {If("OnFloor")});
    start.push_back(AtExit("Falling Loop", 1, {}, kStep));
    // The fall has no timed exit and lasts until the hero is on the floor.
    AddLandings(falling, {If("OnFloor")});
    return {
        Play("Jumple_Idle", clips.jumpUp, jumpIdle),
        Play("Jump_Movemement_L", clips.jumpMoving, jumpMoving),
        Play("Start Falling", clips.startFalling, start),
        Play("Falling Loop", clips.fall, falling),
        Play("Jump_Land_Hard", clips.land,
             {AtExit("Walk_Forward", 0.4f, {If("Move")}, kSettle), AtExit("Main Idle", 1, {}, kStep)}),
        Play("Jump_Land_Walk Loop", clips.landMoving,
             {AtExit("Run_Forward", 0.6f, {If("Sprint")}, kStep), AtExit("Walk_Forward", 0.6f, {}, kStep)}),
    };
}

// No transition of this layer leads to `Melee`, so it has to be entered from outside.
// `Grenade_Throw` waits for `LaunchGrenade` to clear, or `Main Idle` would throw again.
std::vector<StateDef> AttackStates(const HeroClips& clips) {
    return {
        Play("Melee", clips.melee, {AtExit("Main Idle", 1, {}, kStep)}),
        Play("Grenade_Throw", clips.grenade, {AtExit("Main Idle", 1, {Not("LaunchGrenade")}, kSettle)}),
    };
}

}  // namespace

LayerDef BaseLayer(const HeroClips& clips) {
    LayerDef layer;
    layer.name = "Base Layer";
    layer.ikPass = true;
    // `part` is a copy because the elements of a braced list are const; moving states out of them
    // directly would not be possible. The standing states must stay first, as index 0 is the
    // default state and has to be `Main Idle`.
    for (auto part : {StandingStates(clips), CrouchStates(clips), AirStates(clips), AttackStates(clips)})
        for (StateDef& state : part) layer.states.push_back(std::move(state));
    layer.defaultState = 0;
    return layer;
}

}  // namespace Wavebreak::HeroGraphParts
