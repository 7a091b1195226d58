#pragma once

#include "engine/math/Vector.h"

namespace Engine {

struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};  ///< Unit length.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box.
struct Bounds {
    Vec3 center;
    Vec3 extents;  ///< Half the size.

    static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.0f; }
    void Encapsulate(Vec3 point);
    void Encapsulate(const Bounds& other);
    bool Contains(Vec3 point) const;
    bool Intersects(const Bounds& other) const;
    /// The distance along the ray to the box, or a negative number when it misses.
    float IntersectRay(const Ray& ray) const;
    Vec3 ClosestPoint(Vec3 point) const;
    /// The box around this one after the transform by `matrix`.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Plane {
    Vec3 normal{0, 1, 0};
    float distance = 0;  ///< From the origin along the normal.

    static Plane Through(Vec3 normal, Vec3 point);
    float SignedDistance(Vec3 point) const { return glm::dot(normal, point) + distance; }
    /// The distance along the ray, or a negative number when it runs parallel or away.
    float Raycast(const Ray& ray) const;
};

}  // namespace Engine
