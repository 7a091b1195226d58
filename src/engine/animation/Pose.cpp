/*
 * Mixes local bone poses in two stages: PoseBlend averages several weighted sources in place, and
 * OverridePose or AddPose puts a layer onto a base pose. Weights are kept per bone, so the running
 * sums are not usable as a pose until Finish divides them out. Loops run over the destination's
 * length, so the other spans must be at least as long, an empty mask excepted.
 */
#include "engine/animation/Pose.h"

#include "engine/math/Math.h"

namespace Engine {
namespace {

float MaskAt(std::span<const float> mask, size_t bone) {
    return mask.empty() ? 1.0f : mask[bone];
}

}  // namespace

namespace PoseBlend {

void Clear(std::span<BoneLocal> sum, std::span<float> weights) {
    for (size_t i = 0; i < sum.size(); ++i) {
        // All zero, not identity: a unit start would leak into the sum.
        sum[i] = {Vec3{0}, Quat{0, 0, 0, 0}, Vec3{0}};
        weights[i] = 0;
    }
}

void Add(std::span<BoneLocal> sum, std::span<float> weights, std::span<const BoneLocal> source, float weight) {
    if (weight <= 0) return;
    for (size_t i = 0; i < sum.size(); ++i) {
        const Quat& q = source[i].rotation;
        // Keep every addend on the hemisphere of the first one so the sum does not cancel out.
        const float sign = weights[i] > 0 && Dot(sum[i].rotation, q) < 0 ? -1.0f : 1.0f;
        sum[i].position += source[i].position * weight;
        sum[i].rotation = sum[i].rotation + q * (sign * weight);
        sum[i].scale += source[i].scale * weight;
        // Updated last, because the sign test above uses a zero weight to recognise the bone's
        // first source.
        weights[i] += weight;
    }
}

void Finish(std::span<BoneLocal> sum, std::span<const float> weights, std::span<const BoneLocal> fallback) {
    for (size_t i = 0; i < sum.size(); ++i) {
        if (weights[i] <= 0) {
            sum[i] = fallback[i];
            continue;
        }
        const float inverse = 1.0f / weights[i];
        sum[i].position *= inverse;
        sum[i].scale *= inverse;
        // No division by the weight is needed here, since normalising removes any length.
        sum[i].rotation = UnitRotation(sum[i].rotation);
    }
}

}  // namespace PoseBlend

void OverridePose(std::span<BoneLocal> base, std::span<const BoneLocal> layer, std::span<const float> mask,
                  float weight) {
    for (size_t i = 0; i < base.size(); ++i) {
        const float w = weight * MaskAt(mask, i);
        if (w <= 0) continue;
        // A full weight copies the layer outright, and weights above 1 never extrapolate.
        if (w >= 1) {
            base[i] = layer[i];
            continue;
        }
        base[i].position = Lerp(base[i].position, layer[i].position, w);
        base[i].rotation = BlendRotation(base[i].rotation, layer[i].rotation, w);
        base[i].scale = Lerp(base[i].scale, layer[i].scale, w);
    }
}

void AddPose(std::span<BoneLocal> base, std::span<const BoneLocal> layer, std::span<const BoneLocal> reference,
             std::span<const float> mask, float weight) {
    for (size_t i = 0; i < base.size(); ++i) {
        const float w = weight * MaskAt(mask, i);
        if (w <= 0) continue;
        // Unit rotations: the conjugate is the inverse.
        const Quat delta = glm::conjugate(reference[i].rotation) * layer[i].rotation;
        base[i].position += (layer[i].position - reference[i].position) * w;
        base[i].rotation = UnitRotation(base[i].rotation * BlendRotation(kIdentity, delta, w));
        // Scale differences are ratios: layer 2 over reference 1 at weight 0.5 multiplies the base
        // by 1.5.
        base[i].scale *= Lerp(Vec3{1}, layer[i].scale / reference[i].scale, w);
    }
}

}  // namespace Engine
