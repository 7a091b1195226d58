#pragma once

#include <span>

#include "engine/math/Vector.h"

namespace Engine {

/// Weights of a 1D blend: the two children whose thresholds bracket `value` share it linearly; beyond the ends the
/// nearest child has it all. Thresholds must rise. Writes one weight per child, summing to 1.
void BlendWeights1D(std::span<const float> thresholds, float value, std::span<float> weights);

/// Weights of a 2D blend over children placed on a plane, by gradient bands: each child's influence falls off
/// toward every other child, and the results are normalised. A point on a child gives it all the weight.
void BlendWeights2D(std::span<const Vec2> positions, Vec2 value, std::span<float> weights);

}  // namespace Engine
