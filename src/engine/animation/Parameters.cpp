/*
 * Builds an animator's starting parameter values and reads them back for blends and transition
 * conditions. Holds gets its number from NumberOf, and both pick the field to read by the
 * definition's type, so values and defs must run in parallel.
 */
#include "engine/animation/Parameters.h"

namespace Engine {

std::vector<ParameterValue> DefaultValues(std::span<const ParameterDef> defs) {
    std::vector<ParameterValue> values;
    values.reserve(defs.size());
    // Each default fills all three fields, whatever the type: 2.7 gives number 2.7, integer 2 and
    // flag true.
    for (const ParameterDef& def : defs)
        values.push_back({def.defaultValue, static_cast<int>(def.defaultValue), def.defaultValue != 0});
    return values;
}

float NumberOf(int index, std::span<const ParameterDef> defs, std::span<const ParameterValue> values) {
    // An index outside the values reads as 0.
    if (index < 0 || index >= static_cast<int>(values.size())) return 0;
    const size_t at = static_cast<size_t>(index);
    switch (defs[at].type) {
        case ParameterType::Float: return values[at].number;
        case ParameterType::Int: return static_cast<float>(values[at].integer);
        default: return values[at].flag ? 1.0f : 0.0f;
    }
}

bool Holds(const Condition& condition, std::span<const ParameterDef> defs, std::span<const ParameterValue> values) {
    if (condition.index < 0 || condition.index >= static_cast<int>(values.size())) return false;
    const size_t at = static_cast<size_t>(condition.index);
    const ParameterType type = defs[at].type;
    // Type and mode are checked together below: a flag answers only If and IfNot, a number only
    // the comparisons, and exact equality is for ints alone.
    const bool isFlag = type == ParameterType::Bool || type == ParameterType::Trigger;
    const float number = NumberOf(condition.index, defs, values);
    switch (condition.mode) {
        case ConditionMode::If: return isFlag && values[at].flag;
        case ConditionMode::IfNot: return isFlag && !values[at].flag;
        case ConditionMode::Greater: return !isFlag && number > condition.threshold;
        case ConditionMode::Less: return !isFlag && number < condition.threshold;
        case ConditionMode::Equals: return type == ParameterType::Int && number == condition.threshold;
        case ConditionMode::NotEqual: return type == ParameterType::Int && number != condition.threshold;
    }
    return false;
}

}  // namespace Engine
