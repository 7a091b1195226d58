/*
 * Fits an orthographic light box around the near part of a camera's view. The slice's eight
 * corners give a bounding sphere, whose centre is snapped to the texel grid in light space before
 * the light's view and projection are built around it. A separate helper remaps the resulting clip
 * space for sampling.
 */
#include "engine/render/pass/ShadowFit.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>

namespace Engine::Pass {

namespace {

/// A radius that changes in steps, so the map's scale does not shimmer with tiny changes of the view.
constexpr float kRadiusStep = 0.5f;

// With the sun almost overhead the Y axis is nearly parallel to the view direction and the look-at
// cross product collapses, so Z takes over as up.
Vec3 LightUp(Vec3 towardsSun) {
    return std::abs(towardsSun.y) > 0.99f ? Vec3{0, 0, 1} : Vec3{0, 1, 0};
}

}  // namespace

ShadowFit FitSunShadow(const Mat4& cameraView, const Projection& lens, Vec3 towardsSun, float distance, int mapSize,
                       float casterReach) {
    Projection slice = lens;
    // The far plane stays at least 0.01 beyond the near one; equal planes would make the
    // projection divide by zero.
    slice.farClip = std::max(std::min(lens.farClip, distance), lens.nearClip + 0.01f);
    const Mat4 inverse = glm::inverse(ProjectionMatrix(slice) * cameraView);
    Vec3 corners[8];
    Vec3 center{0};
    for (int i = 0; i < 8; ++i) {
        // The low three bits of `i` pick the signs: 5 gives (1, -1, 1).
        const Vec4 ndc{(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f, 1};
        const Vec4 world = inverse * ndc;
        corners[i] = Vec3(world) / world.w;
        center += corners[i] / 8.0f;
    }
    float radius = 0;
    for (const Vec3& corner : corners) radius = std::max(radius, Distance(center, corner));
    // Rounds up, so the sphere still holds every corner: 20.1 becomes 20.5.
    radius = std::ceil(radius / kRadiusStep) * kRadiusStep;

    // Snap the centre to whole texels in the light's own axes.
    const Vec3 sun = Normalized(towardsSun);
    const Mat4 rotation = glm::lookAtLH(Vec3{0}, -sun, LightUp(sun));
    const float texel = 2 * radius / static_cast<float>(std::max(mapSize, 1));
    Vec3 local = Vec3(rotation * Vec4(center, 1));
    // Depth is left unsnapped, since moving along the light's axis does not shift the texel grid.
    local.x = std::floor(local.x / texel) * texel;
    local.y = std::floor(local.y / texel) * texel;
    const Vec3 snapped = Vec3(glm::inverse(rotation) * Vec4(local, 1));

    // The near plane sits at the eye, so the eye backs off past the sphere by the reach: radius 20
    // and reach 120 put it 140 from the centre, with the far plane at 160.
    const float back = radius + casterReach;
    const Mat4 view = glm::lookAtLH(snapped + sun * back, snapped, LightUp(sun));
    const Mat4 projection = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, back + radius);
    return {projection * view, snapped, radius};
}

Mat4 ShadowLookup(const Mat4& lightViewProjection) {
    // Scales by a half and adds a half: -1 becomes 0 and 1 stays 1. Replacing the last column also
    // puts w back to 1.
    Mat4 bias{0.5f};
    bias[3] = Vec4{0.5f, 0.5f, 0.5f, 1};
    return bias * lightViewProjection;
}

}  // namespace Engine::Pass
