/*
 * Turns a set of baked clips into the state machine that a boss's animator runs. Small helpers
 * make the transitions, conditions and states, and the builder joins them into one layer:
 * locomotion driven by "Speed", and clips that an any-state transition starts when "State" reads
 * their number. Those clips lead back to "Idle", from where the speed takes over again. The layer
 * is filled before it is moved into the graph, and Compile runs last.
 */
#include <string>

#include "content/bosses/BossRig.h"
#include "content/enemies/EnemyGraph.h"

namespace Wavebreak {

using namespace Engine;

namespace {

constexpr float kBlend = 0.2f;
constexpr float kSnap = 0.08f;
/// The boss's attacks play slower than a wave enemy's, for their weight.
constexpr float kAttackPace = 0.8f;
// These numbers are a contract with whatever writes "State"; 3 starts no clip in this graph.
constexpr int kRoarState = 1;
constexpr int kSummonState = 2;
constexpr int kFirstAttackState = 4;

Transition To(std::string state, std::vector<Condition> conditions, float duration = kBlend) {
    return {.to = std::move(state), .conditions = std::move(conditions), .duration = duration};
}

// Carries no condition, so the exit time alone holds the transition back until the clip has
// played.
Transition WhenDone(std::string state) {
    Transition done = To(std::move(state), {});
    done.hasExitTime = true;
    return done;
}

Condition StateIs(int value) {
    return {"State", ConditionMode::Equals, static_cast<float>(value)};
}

StateDef Play(std::string name, ClipPtr clip, std::vector<Transition> transitions, std::string pace = {},
              float speed = 1) {
    StateDef state;
    state.name = std::move(name);
    state.motion.clip = std::move(clip);
    state.speed = speed;
    state.speedParameter = std::move(pace);
    state.transitions = std::move(transitions);
    return state;
}

// "Idle" lists "Run" before "Walk" because a running speed also passes the test for moving.
std::vector<StateDef> Locomotion(const EnemyClips& body) {
    const Condition faster{"Speed", ConditionMode::Greater, kEnemyRunFrom};
    const Condition moving{"Speed", ConditionMode::Greater, kEnemyStandBelow};
    const Condition standing{"Speed", ConditionMode::Less, kEnemyStandBelow};
    const Condition slower{"Speed", ConditionMode::Less, kEnemyWalkFrom};
    return {Play("Idle", body.idle, {To("Run", {faster}), To("Walk", {moving})}),
            Play("Walk", body.walk, {To("Idle", {standing}), To("Run", {faster})}, "WalkStride"),
            Play("Run", body.run, {To("Idle", {standing}), To("Walk", {slower})}, "RunStride")};
}

}  // namespace

std::shared_ptr<AnimatorController> BossAnimatorGraph(const EnemyClips& body, ClipPtr roar, ClipPtr summon) {
    LayerDef layer;
    layer.name = "Base Layer";
    layer.states = Locomotion(body);
    layer.states.push_back(Play("Roar", std::move(roar), {WhenDone("Idle")}));
    layer.anyState.push_back(To("Roar", {StateIs(kRoarState)}, kSnap));
    // Has no exit time: the pose loops and is left as soon as "State" stops reading 2, even in the
    // middle of a loop.
    layer.states.push_back(Play("Summon", std::move(summon),
                                {To("Idle", {{"State", ConditionMode::NotEqual, static_cast<float>(kSummonState)}})}));
    layer.anyState.push_back(To("Summon", {StateIs(kSummonState)}));
    // The first clip becomes "Attack1" on 4 and the third "Attack3" on 6; a further clip would
    // take 7.
    for (size_t i = 0; i < body.attacks.size(); ++i) {
        const std::string name = "Attack" + std::to_string(i + 1);
        layer.states.push_back(Play(name, body.attacks[i], {WhenDone("Idle")}, {}, kAttackPace));
        layer.anyState.push_back(To(name, {StateIs(kFirstAttackState + static_cast<int>(i))}, kSnap));
    }
    auto graph = std::make_shared<AnimatorController>();
    graph->name = "Boss";
    // The strides start at 1, so walk and run keep their baked pace until a value is set.
    graph->parameters = {{"State", ParameterType::Int, 0},
                         {"Speed", ParameterType::Float, 0},
                         {"WalkStride", ParameterType::Float, 1},
                         {"RunStride", ParameterType::Float, 1}};
    graph->layers = {std::move(layer)};
    graph->Compile();
    return graph;
}

}  // namespace Wavebreak
