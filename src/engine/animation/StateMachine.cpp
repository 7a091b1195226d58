/*
 * Each function works on a LayerPlayback passed in by the caller and keeps no state of its own.
 * Advance moves the clocks and saves the previous times, Choose compares those times and the
 * parameters and picks a transition without changing anything, and Begin or Jump rewrites the
 * playback. Triggers stay set until ConsumeTriggers is called with the chosen transition.
 */
#include "engine/animation/StateMachine.h"

#include <cmath>

#include "engine/math/Math.h"

namespace Engine {

float LayerPlayback::FadeWeight() const {
    if (!fading) return 0;
    return fadeDuration > 0 ? Clamp01(fadeElapsed / fadeDuration) : 1.0f;
}

namespace StateMachine {
namespace {

bool AllHold(const Transition& transition, std::span<const ParameterDef> defs, std::span<const ParameterValue> values) {
    for (const Condition& condition : transition.conditions)
        if (!Holds(condition, defs, values)) return false;
    return true;
}

bool Fires(const Transition& transition, const Playback& source, std::span<const ParameterDef> defs,
           std::span<const ParameterValue> values, bool loops) {
    if (transition.target < 0) return false;
    // Without an exit time a transition needs a condition, or it would fire every frame.
    if (!transition.hasExitTime && transition.conditions.empty()) return false;
    if (transition.hasExitTime && !ReachedExitTime(source.previous, source.time, transition.exitTime, loops))
        return false;
    return AllHold(transition, defs, values);
}

}  // namespace

bool Advance(LayerPlayback& layer, float currentStep, float nextStep, float seconds) {
    layer.current.previous = layer.current.time;
    layer.current.time += currentStep;
    if (!layer.fading) return false;
    layer.next.previous = layer.next.time;
    layer.next.time += nextStep;
    layer.fadeElapsed += seconds;
    if (layer.fadeElapsed < layer.fadeDuration) return false;
    layer.current = layer.next;
    layer.next = {};
    layer.fading = false;
    layer.fromSnapshot = false;
    return true;
}

bool ReachedExitTime(float previous, float now, float exitTime, bool loops) {
    if (!loops || exitTime >= 1) return now >= exitTime;
    // Counts whole loops past the exit time; a rise since the last frame is a crossing. With exit
    // 0.75, going from 1.7 to 1.8 gives 1 against 0 and fires, while 1.8 to 1.9 gives 1 against 1
    // and does not.
    const float crossings = std::floor(now - exitTime);
    return crossings >= 0 && crossings > std::floor(previous - exitTime);
}

const Transition* Choose(const LayerDef& def, const LayerPlayback& layer, std::span<const ParameterDef> defs,
                         std::span<const ParameterValue> values, bool loops) {
    const Playback& source = layer.fading ? layer.next : layer.current;
    for (const Transition& transition : def.anyState) {
        // Compared with the state being entered during a fade, so such an any-state transition
        // does not restart its own fade each frame.
        if (!transition.canTransitionToSelf && transition.target == source.state) continue;
        if (Fires(transition, source, defs, values, loops)) return &transition;
    }
    if (source.state < 0 || source.state >= static_cast<int>(def.states.size())) return nullptr;
    for (const Transition& transition : def.states[static_cast<size_t>(source.state)].transitions)
        if (Fires(transition, source, defs, values, loops)) return &transition;
    return nullptr;
}

bool Begin(LayerPlayback& layer, int state, float duration, float offset) {
    const bool froze = layer.fading;
    // Must happen before next is overwritten below, or the interrupted destination would be lost.
    if (froze) layer.current = layer.next;
    layer.fromSnapshot = froze;
    // Both times start at the offset, so the skipped part cannot count as a loop's exit-time
    // crossing.
    layer.next = {state, offset, offset};
    layer.fading = true;
    layer.fadeElapsed = 0;
    layer.fadeDuration = std::max(duration, 0.0f);
    if (layer.fadeDuration <= 0) {
        layer.current = layer.next;
        layer.next = {};
        layer.fading = false;
        layer.fromSnapshot = false;
    }
    // A zero duration cuts straight to the state, so no freeze is reported even if a fade was
    // interrupted.
    return froze && layer.fading;
}

void ConsumeTriggers(const Transition& transition, std::span<const ParameterDef> defs,
                     std::span<ParameterValue> values) {
    for (const Condition& condition : transition.conditions) {
        const int at = condition.index;
        // The mode is not looked at: a trigger is cleared even if the condition tested IfNot.
        if (at >= 0 && at < static_cast<int>(values.size()) &&
            defs[static_cast<size_t>(at)].type == ParameterType::Trigger)
            values[static_cast<size_t>(at)].flag = false;
    }
}

void Jump(LayerPlayback& layer, int state, float time) {
    // The layer's weight is left alone.
    layer.current = {state, time, time};
    layer.next = {};
    layer.fading = false;
    layer.fromSnapshot = false;
    layer.fadeElapsed = 0;
    layer.fadeDuration = 0;
}

}  // namespace StateMachine
}  // namespace Engine
