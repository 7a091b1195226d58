/*
 * Converts between world space and the picture, and builds the planes used to test what is in
 * view. Points go through the view matrix, then the projection, then the divide by w to reach a -1
 * to 1 cube, which is stretched over the viewport. The way back inverts the combined matrix and
 * unprojects a pixel at both ends of the depth range to get a ray. All of it assumes left-handed
 * axes and depth from -1 to 1, so a change to one matrix builder must be matched in the rest.
 */
#include "engine/render/CameraMath.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "engine/math/Math.h"

namespace Engine {

namespace {

// Both projections divide by the aspect or by a width made from it, so zero must not reach them.
constexpr float kMinimumAspect = 1e-4f;

Vec3 ToNdc(const PixelRect& viewport, Vec2 screen, float depth) {
    // In a viewport 800 wide starting at 0, x 200 becomes 200 / 800 * 2 - 1 = -0.5.
    return {(screen.x - viewport.x) / viewport.width * 2 - 1, (screen.y - viewport.y) / viewport.height * 2 - 1, depth};
}

Vec3 Unproject(const Mat4& inverseViewProjection, Vec3 ndc) {
    const Vec4 world = inverseViewProjection * Vec4(ndc, 1);
    return Vec3(world) / world.w;
}

}  // namespace

Mat4 ProjectionMatrix(const Projection& p) {
    const float aspect = std::max(p.aspect, kMinimumAspect);
    if (p.orthographic) {
        const float halfHeight = p.orthographicSize;
        // A size of 5 with aspect 2 shows 10 metres to each side of the centre.
        const float halfWidth = halfHeight * aspect;
        return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, p.nearClip, p.farClip);
    }
    return glm::perspectiveLH_NO(p.fieldOfView * kDegToRad, aspect, p.nearClip, p.farClip);
}

Mat4 ViewMatrix(Vec3 position, const Quat& rotation) {
    const Vec3 forward = rotation * kForward;
    const Vec3 up = rotation * kUp;
    return glm::lookAtLH(position, position + forward, up);
}

Vec3 WorldToScreen(const Mat4& view, const Mat4& projection, const PixelRect& viewport, Vec3 world) {
    const Vec4 eye = view * Vec4(world, 1);
    const Vec4 clip = projection * eye;
    // Behind a perspective camera w is negative; dividing by its size keeps x and y on the mirrored side as
    // the usual convention has it, and z tells the caller.
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    const Vec2 ndc{clip.x / w, clip.y / w};
    // A negative w flips x and y, so a point behind and to the right lands on the left. The z
    // returned is eye-space distance, not clip depth, which is what ScreenToWorld expects back.
    return {viewport.x + (ndc.x + 1) * 0.5f * viewport.width, viewport.y + (ndc.y + 1) * 0.5f * viewport.height, eye.z};
}

Vec3 ScreenToWorld(const Mat4& view, const Mat4& projection, const PixelRect& viewport, Vec3 screen) {
    const Ray ray = ScreenToRay(view, projection, viewport, Vec2(screen));
    // The ray starts on the near plane; step to the requested depth along the camera's forward axis.
    const Mat4 inverseView = glm::inverse(view);
    // The inverse view matrix holds the camera's forward axis in its third column and its position
    // in its fourth.
    const Vec3 forward = Normalized(Vec3(inverseView[2]));
    const Vec3 eye = Vec3(inverseView[3]);
    const float along = Dot(ray.direction, forward);
    const float startDepth = Dot(ray.origin - eye, forward);
    if (std::abs(along) < 1e-12f) return ray.origin;
    // Depth is measured along the forward axis, so a slanted ray travels further than the depth it
    // gains. For depth 10, a start at 0.3 and along 0.97, the step is 9.7 / 0.97 = 10 metres.
    return ray.At((screen.z - startDepth) / along);
}

Ray ScreenToRay(const Mat4& view, const Mat4& projection, const PixelRect& viewport, Vec2 screen) {
    const Mat4 inverse = glm::inverse(projection * view);
    // Unprojecting two points serves both projections: perspective rays spread out from the eye,
    // orthographic ones stay parallel with shifted origins.
    const Vec3 nearPoint = Unproject(inverse, ToNdc(viewport, screen, -1));
    const Vec3 farPoint = Unproject(inverse, ToNdc(viewport, screen, 1));
    return {nearPoint, Normalized(farPoint - nearPoint)};
}

Frustum Frustum::FromMatrix(const Mat4& m) {
    // Each plane is a sum or difference of the matrix's fourth row and one other (clip-space -w <= x, y, z <= w).
    const Vec4 row0{m[0][0], m[1][0], m[2][0], m[3][0]};
    const Vec4 row1{m[0][1], m[1][1], m[2][1], m[3][1]};
    const Vec4 row2{m[0][2], m[1][2], m[2][2], m[3][2]};
    const Vec4 row3{m[0][3], m[1][3], m[2][3], m[3][3]};
    // The order is left, right, bottom, top, near, far.
    const Vec4 rows[6] = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
    Frustum frustum;
    for (int i = 0; i < 6; ++i) {
        const Vec3 normal(rows[i]);
        const float length = glm::length(normal);
        // Normal and offset share one scale, so signed distances come out in world units.
        const float scale = length > 1e-20f ? 1 / length : 0;
        frustum.planes[i] = {normal * scale, rows[i].w * scale};
    }
    return frustum;
}

bool Frustum::Intersects(const Bounds& bounds) const {
    for (const Plane& plane : planes) {
        // This is how far the box extends along the normal. Normal (0.6, 0.8, 0) and extents (1,
        // 1, 1) give 1.4, so a centre 1.5 outside the plane is rejected and one 1.3 outside is
        // kept.
        const float reach = Dot(glm::abs(plane.normal), bounds.extents);
        if (plane.SignedDistance(bounds.center) < -reach) return false;
    }
    return true;
}

bool Frustum::Contains(Vec3 point) const {
    for (const Plane& plane : planes)
        if (plane.SignedDistance(point) < 0) return false;
    return true;
}

}  // namespace Engine
