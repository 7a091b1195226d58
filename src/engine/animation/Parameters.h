#pragma once

#include <span>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace Engine {

/// One animator's parameter values, indexed like its graph's parameters. Bools and triggers live in `flag`.
struct ParameterValue {
    float number = 0;
    int integer = 0;
    bool flag = false;
};

std::vector<ParameterValue> DefaultValues(std::span<const ParameterDef> defs);
/// False for a condition whose parameter did not resolve, or whose mode does not fit its type.
bool Holds(const Condition& condition, std::span<const ParameterDef> defs, std::span<const ParameterValue> values);
/// The value a condition or blend reads from a number parameter (an int reads as a float).
float NumberOf(int index, std::span<const ParameterDef> defs, std::span<const ParameterValue> values);

}  // namespace Engine
