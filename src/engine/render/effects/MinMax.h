#pragma once

#include "engine/core/Random.h"
#include "engine/math/Color.h"

namespace Engine {

/// A value that is either constant (equal bounds) or drawn uniformly between two bounds each time it is sampled.
struct MinMax {
    float min = 0;
    float max = 0;

    constexpr MinMax() = default;
    constexpr MinMax(float constant) : min(constant), max(constant) {}
    constexpr MinMax(float low, float high) : min(low), max(high) {}

    /// Draws from `random` only when the bounds differ, so constant settings leave the sequence alone.
    float Sample(RandomSource& random) const { return min == max ? min : min + (max - min) * random.Value01(); }
};

/// A colour that is either constant or blended between two colours by one uniform draw.
struct MinMaxColor {
    Color min = kWhite;
    Color max = kWhite;

    constexpr MinMaxColor() = default;
    constexpr MinMaxColor(Color constant) : min(constant), max(constant) {}
    constexpr MinMaxColor(Color low, Color high) : min(low), max(high) {}

    Color Sample(RandomSource& random) const {
        if (min == max) return min;
        float t = random.Value01();
        return {min.r + (max.r - min.r) * t, min.g + (max.g - min.g) * t, min.b + (max.b - min.b) * t,
                min.a + (max.a - min.a) * t};
    }
};

}  // namespace Engine
