/*
 * Box and plane queries for rays, points and other boxes. Boxes are stored as centre and half
 * size, so most tests first derive the corners. Ray results count in lengths of the ray's
 * direction, and a negative one means no hit ahead, so callers test the sign.
 */
#include "engine/math/Geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Math.h"

namespace Engine {

namespace {
constexpr float kMiss = -1.0f;
// Smaller direction components count as parallel, which avoids dividing by almost zero.
constexpr float kParallel = 1e-7f;
}  // namespace

void Bounds::Encapsulate(Vec3 point) {
    *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point));
}
void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}
bool Bounds::Contains(Vec3 point) const {
    const Vec3 low = Min(), high = Max();
    return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y && point.z >= low.z &&
           point.z <= high.z;
}
// Faces are inclusive: boxes that only touch do intersect.
bool Bounds::Intersects(const Bounds& other) const {
    const Vec3 low = Min(), high = Max(), otherLow = other.Min(), otherHigh = other.Max();
    return low.x <= otherHigh.x && high.x >= otherLow.x && low.y <= otherHigh.y && high.y >= otherLow.y &&
           low.z <= otherHigh.z && high.z >= otherLow.z;
}

float Bounds::IntersectRay(const Ray& ray) const {
    // Slabs: the ray is inside the box between the latest entry and the earliest exit over the three axes.
    const Vec3 low = Min(), high = Max();
    float enter = -kInfinity, exit = kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis], direction = ray.direction[axis];
        if (std::fabs(direction) < kParallel) {
            if (origin < low[axis] || origin > high[axis]) return kMiss;
            continue;
        }
        float near = (low[axis] - origin) / direction, far = (high[axis] - origin) / direction;
        // A ray with a negative direction meets the high face first.
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        exit = std::min(exit, far);
        if (enter > exit) return kMiss;
    }
    if (exit < 0) return kMiss;
    // An origin inside the box gives 0. For a box from -1 to 1, a ray from x -3 along +x enters at
    // 2, exits at 4 and returns 2.
    return std::max(enter, 0.0f);
}

Vec3 Bounds::ClosestPoint(Vec3 point) const {
    return glm::clamp(point, Min(), Max());
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 newCenter = Vec3(matrix * Vec4(center, 1));
    Vec3 newExtents{0, 0, 0};
    // Absolute values add up each axis's furthest reach: extents of 1 turned 45 degrees about z
    // become about 1.41 in x and y.
    for (int column = 0; column < 3; ++column) newExtents += glm::abs(Vec3(matrix[column])) * extents[column];
    return {newCenter, newExtents};
}

Plane Plane::Through(Vec3 normal, Vec3 point) {
    const Vec3 unit = Normalized(normal);
    // The sign makes `SignedDistance` zero at `point`: normal up through y 3 stores -3, so y 5
    // measures 2.
    return {unit, -glm::dot(unit, point)};
}

float Plane::Raycast(const Ray& ray) const {
    const float along = glm::dot(ray.direction, normal);
    if (std::fabs(along) < kParallel) return kMiss;
    // From 4 above the plane, straight down gives 4 and straight up gives -4.
    return -SignedDistance(ray.origin) / along;
}

}  // namespace Engine
