#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace Engine {

enum class ParameterType { Float, Int, Bool, Trigger };

struct ParameterDef {
    std::string name;
    ParameterType type = ParameterType::Float;
    /// The start value; bools and triggers read it as non-zero.
    float defaultValue = 0;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

/// A test of one parameter: `If`/`IfNot` for bools and triggers, comparisons against `threshold` for numbers.
struct Condition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
    int index = -1;  ///< Resolved by `Compile`.
};

/// A move to another state. It fires when all conditions hold and, with an exit time, once the source state's
/// normalised time reaches `exitTime` (each loop when below 1). The cross-fade lasts `duration` seconds, and the
/// destination starts at normalised time `offset`. Triggers it tests are consumed when it fires.
struct Transition {
    std::string to;
    std::vector<Condition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0.25f;
    float offset = 0;
    /// For any-state transitions: may restart the state already playing.
    bool canTransitionToSelf = false;
    int target = -1;  ///< Resolved by `Compile`.
};

/// One clip of a blend, placed by a threshold (1D) or a position (2D).
struct BlendChild {
    ClipPtr clip;
    float threshold = 0;
    Vec2 position{0, 0};
    int slot = -1;  ///< Resolved by `Compile`.
};

/// What a state plays: one clip, or a blend of clips driven by one or two float parameters. Children play in step:
/// they share the state's normalised time, and the state lasts their weighted length.
struct Motion {
    enum class Kind { Clip, Blend1D, Blend2D };
    Kind kind = Kind::Clip;
    ClipPtr clip;
    std::string parameterX, parameterY;
    std::vector<BlendChild> children;
    int slot = -1, indexX = -1, indexY = -1;  ///< Resolved by `Compile`.
};

struct StateDef {
    std::string name;
    Motion motion;
    float speed = 1;
    /// A float parameter that multiplies the speed; none when empty.
    std::string speedParameter;
    std::vector<Transition> transitions;
    int speedIndex = -1;  ///< Resolved by `Compile`.
};

enum class LayerBlending { Override, Additive };

struct LayerDef {
    std::string name;
    float defaultWeight = 1;
    LayerBlending blending = LayerBlending::Override;
    /// Bones (with everything below them) the layer drives; empty drives all.
    std::vector<std::string> mask;
    /// The object's components get `OnAnimatorIK` with this layer's index.
    bool ikPass = false;
    /// Whether clips of this layer send their events.
    bool events = true;
    std::vector<StateDef> states;
    int defaultState = 0;
    /// Tested before the current state's own transitions, from whatever state plays.
    std::vector<Transition> anyState;
};

/// A shared animation graph: parameters, and layers of state machines. Content fills it, then calls `Compile`,
/// which resolves names and reports what does not resolve in the log. Every animator using it reads the same
/// instance; per-character values (parameters, times, clip overrides) live in the animator.
class AnimatorController {
public:
    std::string name;
    std::vector<ParameterDef> parameters;
    std::vector<LayerDef> layers;

    /// Resolves parameter, state and clip names; false (with log lines) when some did not resolve, which then
    /// act as absent: a condition on a missing parameter never holds, a transition to a missing state never fires.
    bool Compile();
    bool Compiled() const { return compiled; }

    int FindParameter(std::string_view parameter) const;
    int FindState(int layer, std::string_view state) const;

    /// Every distinct clip the states play, by slot; overrides replace clips per slot.
    const std::vector<ClipPtr>& BaseClips() const { return baseClips; }
    /// The first slot whose clip has that name, or -1.
    int FindSlot(std::string_view clipName) const;

private:
    int SlotOf(const ClipPtr& clip);
    bool ResolveTransition(int layer, Transition& transition);
    bool ResolveMotion(Motion& motion);

    std::vector<ClipPtr> baseClips;
    bool compiled = false;
};

}  // namespace Engine
