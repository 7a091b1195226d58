#pragma once

#include <cmath>
#include <span>
#include <vector>

#include "engine/math/Vector.h"

namespace Engine {

/// One bone's placement relative to its parent bone.
struct BoneLocal {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1, 1, 1};
};

/// A skeleton's local bone placements, indexed like its bones.
using Pose = std::vector<BoneLocal>;

/// A rotation scaled to unit length the cheap way; identity for a zero quaternion.
inline Quat UnitRotation(const Quat& q) {
    const float squared = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    return squared > 0 ? q * (1.0f / std::sqrt(squared)) : Quat{1, 0, 0, 0};
}
/// Linear between rotations along the shorter arc, normalised; close to spherical for nearby keys and cheaper.
inline Quat BlendRotation(const Quat& a, const Quat& b, float t) {
    const float sign = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0 ? -1.0f : 1.0f;
    return UnitRotation(a * (1 - t) + b * (sign * t));
}

/// Sums weighted poses within a layer: start with `Clear`, add each source with its weight, then `Finish`, which
/// normalises by the total weight and fills bones no source touched from `fallback`. Rotations are summed on one
/// hemisphere, so opposite signs of the same rotation do not cancel.
namespace PoseBlend {
void Clear(std::span<BoneLocal> sum, std::span<float> weights);
void Add(std::span<BoneLocal> sum, std::span<float> weights, std::span<const BoneLocal> source, float weight);
void Finish(std::span<BoneLocal> sum, std::span<const float> weights, std::span<const BoneLocal> fallback);
}  // namespace PoseBlend

/// Lays `layer` over `base` by `weight` times each bone's mask value (an empty mask is all ones).
void OverridePose(std::span<BoneLocal> base, std::span<const BoneLocal> layer, std::span<const float> mask,
                  float weight);
/// Adds the difference of `layer` from `reference` to `base`, scaled by `weight` and the mask.
void AddPose(std::span<BoneLocal> base, std::span<const BoneLocal> layer, std::span<const BoneLocal> reference,
             std::span<const float> mask, float weight);

}  // namespace Engine
