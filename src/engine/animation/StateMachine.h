#pragma once

#include <span>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Parameters.h"

namespace Engine {

/// A state playing on a layer: its normalised time now and at the frame before (1 is one play through).
struct Playback {
    int state = -1;
    float time = 0;
    float previous = 0;
};

/// Where one layer's state machine stands. While fading, `current` fades out and `next` in; after an interruption
/// the fade starts from a frozen pose (`fromSnapshot`) instead of from `current`.
struct LayerPlayback {
    Playback current, next;
    bool fading = false;
    bool fromSnapshot = false;
    float fadeElapsed = 0;
    float fadeDuration = 0;
    float weight = 1;

    /// The weight of `next` in the fade, 0 to 1.
    float FadeWeight() const;
};

/// The plain steps of a layer's frame, in the order the animator runs them.
namespace StateMachine {

/// Moves both states on by their normalised increments and the fade by `seconds`; a fade that completes makes the
/// destination current. True when a fade completed.
bool Advance(LayerPlayback& layer, float currentStep, float nextStep, float seconds);
/// Whether a normalised time moving from `previous` to `now` reaches an exit time: for a looping state below 1, at
/// each loop's crossing; otherwise from that time on.
bool ReachedExitTime(float previous, float now, float exitTime, bool loops);
/// The transition that fires this frame, or null: any-state transitions first, then the playing state's own (the
/// destination's while fading, which interrupts the fade). `loops` tells whether the source state loops.
const Transition* Choose(const LayerDef& def, const LayerPlayback& layer, std::span<const ParameterDef> defs,
                         std::span<const ParameterValue> values, bool loops);
/// Starts a cross-fade to `state`; a fade already running is frozen as the source. True when it froze one.
bool Begin(LayerPlayback& layer, int state, float duration, float offset);
/// Consumes the triggers a fired transition tested.
void ConsumeTriggers(const Transition& transition, std::span<const ParameterDef> defs,
                     std::span<ParameterValue> values);
/// Plays `state` at once, without a fade.
void Jump(LayerPlayback& layer, int state, float time);

}  // namespace StateMachine
}  // namespace Engine
