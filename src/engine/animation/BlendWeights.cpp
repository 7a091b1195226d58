/*
 * Shares a total weight of 1 among the children of a blend, by threshold along a line or by
 * position in a plane. Both functions keep no state and overwrite the output, which must be as
 * long as the input.
 */
#include "engine/animation/BlendWeights.h"

#include <algorithm>

#include "engine/math/Math.h"

namespace Engine {

void BlendWeights1D(std::span<const float> thresholds, float value, std::span<float> weights) {
    std::fill(weights.begin(), weights.end(), 0.0f);
    const size_t count = thresholds.size();
    if (count == 0) return;
    if (value <= thresholds.front()) {
        weights.front() = 1;
        return;
    }
    if (value >= thresholds.back()) {
        weights[count - 1] = 1;
        return;
    }
    for (size_t i = 0; i + 1 < count; ++i) {
        if (value > thresholds[i + 1]) continue;
        // Thresholds must ascend. For 0, 2, 6 and a value of 3, the second pair matches with t =
        // 0.25, giving weights 0, 0.75 and 0.25.
        const float t = InverseLerp(thresholds[i], thresholds[i + 1], value);
        weights[i] = 1 - t;
        weights[i + 1] = t;
        return;
    }
}

void BlendWeights2D(std::span<const Vec2> positions, Vec2 value, std::span<float> weights) {
    const size_t count = positions.size();
    float total = 0;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 toValue = value - positions[i];
        float weight = 1;
        for (size_t j = 0; j < count && weight > 0; ++j) {
            if (j == i) continue;
            const Vec2 edge = positions[j] - positions[i];
            const float edgeLength = SqrLength(edge);
            if (edgeLength <= 0) continue;
            // The weight falls from 1 at the child's own position to 0 at the neighbour's, and the
            // strictest neighbour decides. Between (0,0) and (1,0), a value of (0.25,0) gives 0.75
            // and 0.25.
            weight = std::min(weight, Clamp01(1 - Dot(toValue, edge) / edgeLength));
        }
        weights[i] = weight;
        total += weight;
    }
    if (total <= 0) {
        std::fill(weights.begin(), weights.end(), count ? 1.0f / static_cast<float>(count) : 0.0f);
        return;
    }
    for (size_t i = 0; i < count; ++i) weights[i] /= total;
}

}  // namespace Engine
