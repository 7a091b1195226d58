/*
 * Builds the animator graph of a shooting boss from clips that the caller has already baked. One
 * layer picks a leg motion from "Speed"; an additive layer above it picks an upper-body act from
 * "State". Two small helpers shape the states and transitions, and the public function declares
 * the parameters they refer to by name before it compiles the whole.
 */
#include <string>

#include "content/bosses/ShooterBossRig.h"
#include "content/enemies/EnemyGraph.h"

namespace Wavebreak {

using namespace Engine;

namespace {

constexpr float kBlend = 0.2f;
constexpr float kActIn = 0.1f;

StateDef State(std::string name, ClipPtr clip, std::vector<Transition> transitions, std::string pace = {}) {
    StateDef state;
    state.name = std::move(name);
    state.motion.clip = std::move(clip);
    state.speedParameter = std::move(pace);
    state.transitions = std::move(transitions);
    return state;
}

Transition To(std::string state, Condition condition, float duration) {
    return {.to = std::move(state), .conditions = {condition}, .duration = duration};
}

// Idle lists Run ahead of Walk because a high speed can satisfy both conditions. Run is entered
// above `kEnemyRunFrom` but falls back to Walk only below `kEnemyWalkFrom`, a threshold of its
// own.
LayerDef Legs(const EnemyClips& body) {
    const Condition walk{"Speed", ConditionMode::Greater, kEnemyStandBelow};
    const Condition stand{"Speed", ConditionMode::Less, kEnemyStandBelow};
    const Condition run{"Speed", ConditionMode::Greater, kEnemyRunFrom};
    const Condition slow{"Speed", ConditionMode::Less, kEnemyWalkFrom};
    LayerDef layer;
    layer.name = "Base Layer";
    layer.states = {
        State("Idle", body.idle, {To("Run", run, kBlend), To("Walk", walk, kBlend)}),
        State("Walk", body.walk, {To("Idle", stand, kBlend), To("Run", run, kBlend)}, "WalkStride"),
        State("Run", body.run, {To("Idle", stand, kBlend), To("Walk", slow, kBlend)}, "RunStride"),
    };
    return layer;
}

// An act starts from any state when "State" equals its value and fades to Still once the value
// changes. The demo and attack values must differ, or one value would call for both acts.
LayerDef Act(const EnemyClips& body, ClipPtr taunt, ClipPtr attack, BossActStates states) {
    const auto is = [](int value) { return Condition{"State", ConditionMode::Equals, static_cast<float>(value)}; };
    const auto isNot = [](int value) { return Condition{"State", ConditionMode::NotEqual, static_cast<float>(value)}; };
    LayerDef layer;
    layer.name = "Act";
    layer.blending = LayerBlending::Additive;
    layer.mask = {"Spine"};
    layer.states = {State("Still", body.still, {}),
                    State("Taunt", std::move(taunt), {To("Still", isNot(states.demo), kBlend)}),
                    State("Attack", std::move(attack), {To("Still", isNot(states.attack), kBlend)})};
    layer.anyState = {To("Taunt", is(states.demo), kActIn), To("Attack", is(states.attack), kActIn)};
    return layer;
}

}  // namespace

std::shared_ptr<AnimatorController> ShooterBossGraph(const EnemyClips& body, ClipPtr taunt, ClipPtr attack,
                                                     BossActStates states) {
    auto graph = std::make_shared<AnimatorController>();
    graph->name = "Shooter Boss";
    // These names must match the strings used in the conditions and as `speedParameter`. The two
    // strides pace their states, so they start at 1 rather than 0.
    graph->parameters = {{"State", ParameterType::Int, 0},
                         {"Speed", ParameterType::Float, 0},
                         {"WalkStride", ParameterType::Float, 1},
                         {"RunStride", ParameterType::Float, 1}};
    graph->layers = {Legs(body), Act(body, std::move(taunt), std::move(attack), states)};
    graph->Compile();
    return graph;
}

}  // namespace Wavebreak
