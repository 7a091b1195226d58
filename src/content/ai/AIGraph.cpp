/*
 * Builds the animation graph of the AI enemies from a set of baked clips. Small helpers make
 * conditions, transitions and states; BodyLayer and HandsLayer put them together, and AIEnemyGraph
 * declares the parameters and compiles the whole. States and parameters are tied together by plain
 * strings, so a name must be spelt the same wherever it is used.
 */
#include <string>

#include "content/ai/AIClips.h"

namespace Wavebreak {

using namespace Engine;

namespace {

constexpr float kBlend = 0.2f;
// A shorter blend for attacks and hits, which would look late at the usual 0.2 s.
constexpr float kSnap = 0.1f;

Condition On(const char* flag) {
    return {flag, ConditionMode::If};
}
Condition Off(const char* flag) {
    return {flag, ConditionMode::IfNot};
}

Transition To(std::string state, std::vector<Condition> conditions, float duration = kBlend) {
    return {.to = std::move(state), .conditions = std::move(conditions), .duration = duration};
}

// Has no conditions: the exit time alone lets the state go, once its clip has played.
Transition AtEnd(std::string state) {
    Transition t = To(std::move(state), {});
    t.hasExitTime = true;
    return t;
}

StateDef State(std::string name, ClipPtr clip, std::vector<Transition> transitions) {
    StateDef state;
    state.name = std::move(name);
    state.motion.clip = std::move(clip);
    state.transitions = std::move(transitions);
    return state;
}

/// Where a moving enemy goes next: covers, strafing, running or walking; a standing one rests in "Idle".
std::vector<Transition> FromMoving(const char* self) {
    // The first six conditions exclude each other, so any setting of the flags points to exactly
    // one moving or resting state. With Move and Run on and the other two off, only "Run" fits.
    // The state's own entry is left out, as it would keep holding and lead the state back into
    // itself.
    std::vector<Transition> out;
    const std::string me = self;
    if (me != "Idle") out.push_back(To("Idle", {Off("Move"), Off("Covers State")}));
    if (me != "Covers Idle State") out.push_back(To("Covers Idle State", {Off("Move"), On("Covers State")}));
    if (me != "Covers Movement") out.push_back(To("Covers Movement", {On("Move"), On("Covers State")}));
    if (me != "All-Sides Movement")
        out.push_back(To("All-Sides Movement", {On("Move"), On("AllSidesMovement"), Off("Covers State")}));
    if (me != "Run") out.push_back(To("Run", {On("Move"), On("Run"), Off("AllSidesMovement"), Off("Covers State")}));
    if (me != "Walk") out.push_back(To("Walk", {On("Move"), Off("Run"), Off("AllSidesMovement"), Off("Covers State")}));
    // Needs Melee as well as Attack, so an enemy that shoots keeps walking or standing with its
    // body.
    out.push_back(To("Attack", {On("Attack"), On("Melee")}, kSnap));
    out.push_back(To("Find", {On("Find")}));
    return out;
}

StateDef Strafe(const AIClips& clips) {
    StateDef state;
    state.name = "All-Sides Movement";
    state.motion.kind = Motion::Kind::Blend2D;
    state.motion.parameterX = "Horizontal";
    state.motion.parameterY = "Vertical";
    // The clips sit one unit from the centre along each axis, forward being (0, 1). A Horizontal
    // and Vertical of 0.7 each therefore mixes the walk with the right strafe.
    state.motion.children = {{clips.walk, 0, {0, 1}},
                             {clips.strafeLeft, 0, {-1, 0}},
                             {clips.strafeRight, 0, {1, 0}},
                             {clips.backward, 0, {0, -1}}};
    state.transitions = FromMoving("All-Sides Movement");
    return state;
}

LayerDef BodyLayer(const AIClips& clips) {
    LayerDef layer;
    layer.name = "Base Layer";
    // One-shot clips return to "Idle" at their end, while "Find" and the grenade reaction last
    // until their flag goes off. "Start Jump" and "Death Animation" have no transitions of their
    // own, so neither is left just because its clip is over.
    layer.states = {
        State("Idle", clips.idle, FromMoving("Idle")),
        State("Walk", clips.walk, FromMoving("Walk")),
        State("Run", clips.run, FromMoving("Run")),
        Strafe(clips),
        State("Covers Idle State", clips.crouchIdle, FromMoving("Covers Idle State")),
        State("Covers Movement", clips.walk, FromMoving("Covers Movement")),
        State("Attack", clips.attack, {AtEnd("Idle")}),
        State("Find", clips.find, {To("Idle", {Off("Find")})}),
        State("Damage Reaction", clips.damage, {AtEnd("Idle")}),
        State("Grenades Reaction", clips.grenade, {To("Idle", {Off("Grenade Reaction")})}),
        State("Start Jump", clips.jumpStart, {}),
        State("Jump End", clips.jumpEnd, {AtEnd("Idle")}),
        State("Death Animation", clips.death, {}),
    };
    // Offered from any state, so a hit can interrupt whatever the body is doing.
    Transition hurt = To("Damage Reaction", {On("Taking Damage")}, kSnap);
    layer.anyState.push_back(hurt);
    layer.anyState.push_back(To("Grenades Reaction", {On("Grenade Reaction")}));
    return layer;
}

LayerDef HandsLayer(const AIClips& clips) {
    LayerDef layer;
    layer.name = "Hands";
    layer.mask = {"LeftShoulder", "RightShoulder"};
    // Clips on this layer raise no events; the footfall and swing events sit in clips of the body
    // layer.
    layer.events = false;
    // Reloading starts and ends with its flag, not with the clip's length, and can cut an attack
    // short.
    layer.states = {
        State("Idle", clips.handsIdle, {To("Reload", {On("Reload")})}),
        State("Attack", clips.handsAttack, {AtEnd("Idle"), To("Reload", {On("Reload")})}),
        State("Reload", clips.handsReload, {To("Idle", {Off("Reload")})}),
    };
    return layer;
}

}  // namespace

std::shared_ptr<AnimatorController> AIEnemyGraph(const AIClips& clips) {
    auto graph = std::make_shared<AnimatorController>();
    graph->name = "AI Enemy";
    for (const char* flag : {"Move", "Run", "Attack", "Covers State", "AllSidesMovement", "Find", "Aim", "Reload",
                             "Melee", "Grenade Reaction"})
        graph->parameters.push_back({flag, ParameterType::Bool, 0});
    // A trigger and not a flag, since no transition waits for it to go off: the reaction ends with
    // its clip.
    graph->parameters.push_back({"Taking Damage", ParameterType::Trigger, 0});
    for (const char* value : {"AngleToTarget", "DistanceToTarget", "AttentionValue", "Angle", "Horizontal", "Vertical"})
        graph->parameters.push_back({value, ParameterType::Float, 0});
    graph->parameters.push_back({"SpeedOffset", ParameterType::Float, 1});
    // The order sets the layer numbers, the body being 0 and the hands 1.
    graph->layers = {BodyLayer(clips), HandsLayer(clips)};
    // Comes last, when all the parameters and layers are in place.
    graph->Compile();
    return graph;
}

}  // namespace Wavebreak
