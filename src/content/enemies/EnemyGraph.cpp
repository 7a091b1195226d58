/*
 * Turns the enemy clips into a state machine that gameplay steers through five parameters. Small
 * helpers build conditions, transitions and states; the base layer picks a gait or an attack, and
 * the flinch layer adds its recoil on top without interrupting either. States are linked by name,
 * so a renamed state must be renamed in the transitions that lead to it. Compile comes last, once
 * parameters and layers are filled in.
 */
#include "content/enemies/EnemyGraph.h"

#include <string>

namespace Wavebreak {

using namespace Engine;

namespace {

constexpr float kBlend = 0.2f;
constexpr float kSnap = 0.08f;
constexpr float kFlinchIn = 0.05f;

Condition SpeedAbove(float value) {
    return {"Speed", ConditionMode::Greater, value};
}

Condition SpeedBelow(float value) {
    return {"Speed", ConditionMode::Less, value};
}

Transition To(std::string state, std::vector<Condition> conditions, float duration = kBlend) {
    return {.to = std::move(state), .conditions = std::move(conditions), .duration = duration};
}

StateDef State(std::string name, ClipPtr clip, std::vector<Transition> transitions, std::string pace = {}) {
    StateDef state;
    state.name = std::move(name);
    state.motion.clip = std::move(clip);
    state.speedParameter = std::move(pace);
    state.transitions = std::move(transitions);
    return state;
}

LayerDef BaseLayer(const EnemyClips& clips) {
    LayerDef layer;
    layer.name = "Base Layer";
    // The run starts above 4.6 but ends below 4.3, so at 4.45 the enemy keeps the gait it has and
    // doesn't flicker between the two. A speed of 5 meets both of Idle's conditions; the run is
    // listed first.
    layer.states = {
        State("Idle", clips.idle, {To("Run", {SpeedAbove(kEnemyRunFrom)}), To("Walk", {SpeedAbove(kEnemyStandBelow)})}),
        State("Walk", clips.walk, {To("Idle", {SpeedBelow(kEnemyStandBelow)}), To("Run", {SpeedAbove(kEnemyRunFrom)})},
              "WalkStride"),
        State("Run", clips.run, {To("Idle", {SpeedBelow(kEnemyStandBelow)}), To("Walk", {SpeedBelow(kEnemyWalkFrom)})},
              "RunStride"),
    };
    for (size_t i = 0; i < clips.attacks.size(); ++i) {
        const std::string name = "Attack" + std::to_string(i + 1);
        // With no conditions, the exit time is what holds the attack until its clip has played.
        Transition done = To("Idle", {}, kBlend);
        done.hasExitTime = true;
        layer.states.push_back(State(name, clips.attacks[i], {done}));
        // Clip 0 answers to State 1, which leaves 0, the parameter's starting value, to mean no
        // attack.
        layer.anyState.push_back(To(name, {{"State", ConditionMode::Equals, static_cast<float>(i + 1)}}, kSnap));
    }
    return layer;
}

LayerDef FlinchLayer(const EnemyClips& clips) {
    LayerDef layer;
    layer.name = "Flinch";
    layer.blending = LayerBlending::Additive;
    layer.mask = {"Spine"};
    layer.events = false;
    Transition settle = To("Still", {}, kBlend);
    settle.hasExitTime = true;
    layer.states = {State("Still", clips.still, {}), State("Flinch", clips.flinch, {settle})};
    Transition hit = To("Flinch", {{"Hit", ConditionMode::If}}, kFlinchIn);
    // A second hit during a flinch starts it again.
    hit.canTransitionToSelf = true;
    layer.anyState.push_back(hit);
    return layer;
}

}  // namespace

std::shared_ptr<AnimatorController> EnemyAnimatorGraph(const EnemyClips& clips) {
    auto graph = std::make_shared<AnimatorController>();
    graph->name = "Enemy";
    graph->parameters = {{"State", ParameterType::Int, 0},
                         {"Speed", ParameterType::Float, 0},
                         {"WalkStride", ParameterType::Float, 1},
                         {"RunStride", ParameterType::Float, 1},
                         {"Hit", ParameterType::Trigger, 0}};
    graph->layers = {BaseLayer(clips), FlinchLayer(clips)};
    graph->Compile();
    return graph;
}

}  // namespace Wavebreak
