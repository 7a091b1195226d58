#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Geometry.h"

namespace Engine {

/// A shared triangle mesh for mesh colliders: positions in the collider object's space and three indices a
/// triangle. Many colliders may share one; it must not change once a collider uses it.
struct CollisionMesh {
    std::vector<Vec3> positions;
    std::vector<uint32_t> indices;

    size_t TriangleCount() const { return indices.size() / 3; }
};

enum class ShapeKind { Box, Sphere, Capsule, Mesh };

/// The axis a capsule's height runs along, in the collider object's space.
enum class Axis { X = 0, Y = 1, Z = 2 };

/// A collider's shape in its object's unscaled space. Plain data: the world turns it into simulation shapes, and
/// the functions below answer bounds and closest points without a world.
struct ShapeDesc {
    ShapeKind kind = ShapeKind::Box;
    Vec3 center{0};
    Vec3 size{1};         ///< Box: full size.
    float radius = 0.5f;  ///< Sphere and capsule.
    float height = 2;     ///< Capsule: end to end, caps included.
    Axis axis = Axis::Y;
    std::shared_ptr<const CollisionMesh> mesh;
};

/// The shape with the object's world scale folded in, in the object's rotated frame. Spheres take the largest
/// scale, capsules the largest across their axis for the radius; non-uniform scale on them keeps them round.
struct ScaledShape {
    ShapeKind kind = ShapeKind::Box;
    Vec3 center{0};
    Vec3 halfExtents{0.5f};
    float radius = 0.5f;
    /// Capsule: the distance between the centres of its two caps.
    float segment = 1;
    Axis axis = Axis::Y;
    Vec3 scale{1};  ///< Mesh: applied per vertex.
};

ScaledShape ScaleShape(const ShapeDesc& shape, Vec3 lossyScale);
/// The world axis-aligned box of a scaled shape placed at `position` turned by `rotation`.
Bounds ShapeBounds(const ShapeDesc& desc, const ScaledShape& shape, Vec3 position, const Quat& rotation);
/// The point of the solid nearest to `point` (the point itself when inside), in world space. For meshes, the
/// nearest point of the mesh's bounds.
Vec3 ShapeClosestPoint(const ShapeDesc& desc, const ScaledShape& shape, Vec3 position, const Quat& rotation,
                       Vec3 point);
/// Whether the world point lies inside the solid. Meshes have no inside.
bool ShapeContains(const ScaledShape& shape, Vec3 position, const Quat& rotation, Vec3 point);

}  // namespace Engine
