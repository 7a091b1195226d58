/*
 * Replaces the names in an animation graph with indices and clip slots, so that playback can reach
 * parameters, states and clips by number. Compile walks the layers and hands their transitions and
 * motions to the resolvers, which write the numbers back into the graph. A name that is not found
 * leaves -1 and a log line, and the walk goes on through the rest of the graph. The slots index a
 * clip list rebuilt by each compile, so slot numbers kept from before a recompile may point to
 * other clips.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/core/Log.h"

namespace Engine {

int AnimatorController::FindParameter(std::string_view parameter) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameter) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindState(int layer, std::string_view state) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    const auto& states = layers[static_cast<size_t>(layer)].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindSlot(std::string_view clipName) const {
    for (size_t i = 0; i < baseClips.size(); ++i)
        if (baseClips[i]->name == clipName) return static_cast<int>(i);
    return -1;
}

// Clips are compared by pointer: states that share a clip share its slot, while two separate clips
// of the same name get a slot each. A null clip yields -1 and takes up no slot.
int AnimatorController::SlotOf(const ClipPtr& clip) {
    if (!clip) return -1;
    for (size_t i = 0; i < baseClips.size(); ++i)
        if (baseClips[i] == clip) return static_cast<int>(i);
    baseClips.push_back(clip);
    return static_cast<int>(baseClips.size()) - 1;
}

bool AnimatorController::ResolveTransition(int layer, Transition& transition) {
    bool resolved = true;
    transition.target = FindState(layer, transition.to);
    if (transition.target < 0) {
        Log::Warning("Animator graph '{}': no state '{}' on layer {}", name, transition.to, layer);
        resolved = false;
    }
    for (Condition& condition : transition.conditions) {
        condition.index = FindParameter(condition.parameter);
        if (condition.index >= 0) continue;
        Log::Warning("Animator graph '{}': no parameter '{}'", name, condition.parameter);
        resolved = false;
    }
    return resolved;
}

bool AnimatorController::ResolveMotion(Motion& motion) {
    bool resolved = true;
    motion.slot = SlotOf(motion.clip);
    for (BlendChild& child : motion.children) child.slot = SlotOf(child.clip);
    if (motion.kind == Motion::Kind::Clip) return true;
    motion.indexX = FindParameter(motion.parameterX);
    if (motion.indexX < 0) resolved = false;
    if (motion.kind == Motion::Kind::Blend2D) {
        motion.indexY = FindParameter(motion.parameterY);
        if (motion.indexY < 0) resolved = false;
    }
    if (!resolved) Log::Warning("Animator graph '{}': a blend names a missing parameter", name);
    return resolved;
}

bool AnimatorController::Compile() {
    bool resolved = true;
    baseClips.clear();
    for (size_t l = 0; l < layers.size(); ++l) {
        const int layer = static_cast<int>(l);
        LayerDef& def = layers[l];
        // The call stands left of && so that it runs even after an earlier failure. The other way
        // round, short-circuiting would leave later transitions unresolved.
        for (Transition& transition : def.anyState) resolved = ResolveTransition(layer, transition) && resolved;
        for (StateDef& state : def.states) {
            resolved = ResolveMotion(state.motion) && resolved;
            state.speedIndex = state.speedParameter.empty() ? -1 : FindParameter(state.speedParameter);
            if (!state.speedParameter.empty() && state.speedIndex < 0) {
                Log::Warning("Animator graph '{}': no speed parameter '{}'", name, state.speedParameter);
                resolved = false;
            }
            for (Transition& transition : state.transitions)
                resolved = ResolveTransition(layer, transition) && resolved;
        }
    }
    // Set even when some names failed: the flag tells that the pass has run, the return value
    // whether everything resolved.
    compiled = true;
    return resolved;
}

}  // namespace Engine
