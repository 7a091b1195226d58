/*
 * Does the geometry of collider shapes with plain arithmetic. A description is first combined with
 * the object's scale; bounds, closest point and containment then place the scaled shape by a
 * position and a rotation. A capsule is treated as a segment thickened by its radius, while a mesh
 * is known only by its bounding box.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

Vec3 AxisVector(Axis axis) {
    Vec3 v{0};
    v[int(axis)] = 1;
    return v;
}

float LargestOf(float a, float b) {
    return std::max(std::fabs(a), std::fabs(b));
}

/// The ends of a capsule's inner segment, in world space.
std::pair<Vec3, Vec3> CapsuleEnds(const ScaledShape& shape, Vec3 position, const Quat& rotation) {
    Vec3 middle = position + rotation * shape.center;
    Vec3 half = rotation * (AxisVector(shape.axis) * (shape.segment * 0.5f));
    return {middle - half, middle + half};
}

Vec3 ClosestOnSegment(Vec3 a, Vec3 b, Vec3 point) {
    Vec3 ab = b - a;
    float lengthSquared = Dot(ab, ab);
    // A capsule no longer than its diameter has both ends in one place; returning here avoids
    // dividing by zero.
    if (lengthSquared <= 0) return a;
    // The clamp keeps the result between the ends. For a = (0, 0, 0), b = (0, 2, 0) and the point
    // (1, 3, 0), the ratio 6 / 4 is cut to 1, which gives b.
    return a + ab * std::clamp(Dot(point - a, ab) / lengthSquared, 0.0f, 1.0f);
}

Vec3 ClosestOnBall(Vec3 middle, float radius, Vec3 point) {
    Vec3 offset = point - middle;
    float distance = Length(offset);
    // Also catches a point exactly at the centre, which would make the division below fail.
    if (distance <= radius) return point;
    return middle + offset * (radius / distance);
}

Bounds MeshLocalBounds(const CollisionMesh& mesh, Vec3 scale) {
    if (mesh.positions.empty()) return {};
    // Starts at the first vertex, since a default box could pull the origin into the bounds of a
    // mesh that lies far from it.
    Bounds box{mesh.positions[0] * scale, Vec3{0}};
    for (Vec3 p : mesh.positions) box.Encapsulate(p * scale);
    return box;
}

Bounds RotatedBox(Vec3 middle, Vec3 halfExtents, const Quat& rotation) {
    glm::mat3 basis = glm::mat3_cast(rotation);
    Vec3 extents{0};
    // Each turned box axis adds its absolute reach along the world axes. Half extents (2, 1, 1)
    // turned 90 degrees about Z become (1, 2, 1).
    for (int column = 0; column < 3; ++column) extents += glm::abs(basis[column]) * halfExtents[column];
    return {middle, extents};
}

}  // namespace

ScaledShape ScaleShape(const ShapeDesc& shape, Vec3 lossyScale) {
    ScaledShape out;
    out.kind = shape.kind;
    out.axis = shape.axis;
    out.scale = lossyScale;
    // The centre keeps the sign of the scale, so a mirrored object mirrors its offset, while the
    // sizes below use absolute values.
    out.center = shape.center * lossyScale;
    Vec3 absScale = glm::abs(lossyScale);
    switch (shape.kind) {
        case ShapeKind::Box: out.halfExtents = glm::abs(shape.size) * absScale * 0.5f; break;
        case ShapeKind::Sphere:
            out.radius = std::fabs(shape.radius) * std::max({absScale.x, absScale.y, absScale.z});
            break;
        case ShapeKind::Capsule: {
            int along = int(shape.axis);
            out.radius = std::fabs(shape.radius) * LargestOf(absScale[(along + 1) % 3], absScale[(along + 2) % 3]);
            // A height below the diameter is raised to it, so the segment never goes negative.
            // Radius 0.5 and height 2 along Y under scale (2, 1, 1) give radius 1, length 2 and
            // segment 0: a ball.
            float length = std::max(std::fabs(shape.height) * absScale[along], 2 * out.radius);
            out.segment = length - 2 * out.radius;
            break;
        }
        // Vertices already carry their place in the object's space, so a described centre is
        // ignored for meshes.
        case ShapeKind::Mesh: out.center = Vec3{0}; break;
    }
    return out;
}

Bounds ShapeBounds(const ShapeDesc& desc, const ScaledShape& shape, Vec3 position, const Quat& rotation) {
    Vec3 middle = position + rotation * shape.center;
    switch (shape.kind) {
        case ShapeKind::Box: return RotatedBox(middle, shape.halfExtents, rotation);
        case ShapeKind::Sphere: return {middle, Vec3{shape.radius}};
        case ShapeKind::Capsule: {
            auto [a, b] = CapsuleEnds(shape, position, rotation);
            Bounds box = Bounds::FromMinMax(glm::min(a, b), glm::max(a, b));
            box.extents += Vec3{shape.radius};
            return box;
        }
        case ShapeKind::Mesh: {
            if (!desc.mesh) return {position, Vec3{0}};
            // Visits each vertex on every call, so the cost grows with the mesh.
            Bounds local = MeshLocalBounds(*desc.mesh, shape.scale);
            return RotatedBox(position + rotation * local.center, local.extents, rotation);
        }
    }
    return {};
}

Vec3 ShapeClosestPoint(const ShapeDesc& desc, const ScaledShape& shape, Vec3 position, const Quat& rotation,
                       Vec3 point) {
    Vec3 middle = position + rotation * shape.center;
    switch (shape.kind) {
        case ShapeKind::Box: {
            // In the box's own frame the nearest point is a clamp per axis. With half extents of
            // 1, local (3, 0.5, 0) becomes (1, 0.5, 0), and a point inside stays as it is.
            Vec3 local = glm::inverse(rotation) * (point - middle);
            return middle + rotation * glm::clamp(local, -shape.halfExtents, shape.halfExtents);
        }
        case ShapeKind::Sphere: return ClosestOnBall(middle, shape.radius, point);
        case ShapeKind::Capsule: {
            auto [a, b] = CapsuleEnds(shape, position, rotation);
            return ClosestOnBall(ClosestOnSegment(a, b, point), shape.radius, point);
        }
        case ShapeKind::Mesh: return ShapeBounds(desc, shape, position, rotation).ClosestPoint(point);
    }
    return point;
}

bool ShapeContains(const ScaledShape& shape, Vec3 position, const Quat& rotation, Vec3 point) {
    Vec3 middle = position + rotation * shape.center;
    switch (shape.kind) {
        case ShapeKind::Box: {
            Vec3 local = glm::abs(glm::inverse(rotation) * (point - middle));
            return local.x <= shape.halfExtents.x && local.y <= shape.halfExtents.y && local.z <= shape.halfExtents.z;
        }
        case ShapeKind::Sphere: return SqrLength(point - middle) <= shape.radius * shape.radius;
        case ShapeKind::Capsule: {
            auto [a, b] = CapsuleEnds(shape, position, rotation);
            // Comparing squares saves a root; a point exactly on the surface counts as inside.
            return SqrLength(point - ClosestOnSegment(a, b, point)) <= shape.radius * shape.radius;
        }
        case ShapeKind::Mesh: return false;
    }
    return false;
}

}  // namespace Engine
