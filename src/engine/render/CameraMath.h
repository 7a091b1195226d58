#pragma once

#include "engine/math/Geometry.h"

namespace Engine {

/// How a camera maps its view onto the picture. Angles in degrees, distances in metres.
struct Projection {
    float fieldOfView = 60;  ///< Vertical, perspective only.
    float nearClip = 0.3f;
    float farClip = 1000;
    float aspect = 16.0f / 9.0f;  ///< Width over height of the viewport.
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the visible height, orthographic only.
};

/// A rectangle of the picture in pixels from the lower left corner.
struct PixelRect {
    float x = 0, y = 0, width = 1, height = 1;
};

/// Left-handed clip space with depth in [-1, 1], the convention of the whole renderer.
Mat4 ProjectionMatrix(const Projection& projection);
/// Looks along the rotation's forward axis with its up axis up.
Mat4 ViewMatrix(Vec3 position, const Quat& rotation);

/// Pixels (x, y) in the viewport, and z the distance in front of the camera along its forward axis (negative
/// behind it).
Vec3 WorldToScreen(const Mat4& view, const Mat4& projection, const PixelRect& viewport, Vec3 world);
/// The inverse of `WorldToScreen` for a point `screen.z` metres in front of the camera.
Vec3 ScreenToWorld(const Mat4& view, const Mat4& projection, const PixelRect& viewport, Vec3 screen);
/// From the near plane through the pixel, direction unit length.
Ray ScreenToRay(const Mat4& view, const Mat4& projection, const PixelRect& viewport, Vec2 screen);

/// The six planes of a view-projection, normals pointing inwards.
struct Frustum {
    Plane planes[6];

    static Frustum FromMatrix(const Mat4& viewProjection);
    /// Conservative: a box that touches or crosses the frustum counts as inside.
    bool Intersects(const Bounds& bounds) const;
    bool Contains(Vec3 point) const;
};

}  // namespace Engine
