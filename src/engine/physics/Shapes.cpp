/*
 * Holds the setters and shape descriptions of the box, sphere, capsule and mesh colliders. A
 * setter stores its value and calls ShapeChanged, while Describe packs the current values, before
 * any scaling by the object, into a ShapeDesc whose unused fields keep their defaults.
 */
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {

void BoxCollider::SetCenter(Vec3 value) {
    if (value == center) return;
    center = value;
    ShapeChanged();
}
void BoxCollider::SetSize(Vec3 value) {
    // Sizes are kept without sign, so setting (-1, 2, 3) on a box of (1, 2, 3) changes nothing and
    // causes no rebuild.
    if (glm::abs(value) == size) return;
    size = glm::abs(value);
    ShapeChanged();
}
ShapeDesc BoxCollider::Describe() const {
    ShapeDesc desc;
    desc.kind = ShapeKind::Box;
    desc.center = center;
    desc.size = size;
    return desc;
}

void SphereCollider::SetCenter(Vec3 value) {
    if (value == center) return;
    center = value;
    ShapeChanged();
}
void SphereCollider::SetRadius(float value) {
    // Some callers set a radius every frame; the same one must not rebuild the shape.
    if (std::fabs(value) == radius) return;
    radius = std::fabs(value);
    ShapeChanged();
}
ShapeDesc SphereCollider::Describe() const {
    ShapeDesc desc;
    desc.kind = ShapeKind::Sphere;
    desc.center = center;
    desc.radius = radius;
    return desc;
}

void CapsuleCollider::SetCenter(Vec3 value) {
    if (value == center) return;
    center = value;
    ShapeChanged();
}
void CapsuleCollider::SetRadius(float value) {
    if (std::fabs(value) == radius) return;
    radius = std::fabs(value);
    ShapeChanged();
}
void CapsuleCollider::SetHeight(float value) {
    // The sign is dropped before comparing, so -2 and 2 count as the same height.
    if (std::fabs(value) == height) return;
    height = std::fabs(value);
    ShapeChanged();
}
void CapsuleCollider::SetDirection(Axis value) {
    if (value == direction) return;
    direction = value;
    ShapeChanged();
}
ShapeDesc CapsuleCollider::Describe() const {
    ShapeDesc desc;
    desc.kind = ShapeKind::Capsule;
    desc.center = center;
    desc.radius = radius;
    desc.height = height;
    desc.axis = direction;
    return desc;
}

// There is no equality test here: passing the mesh already in use still reports a change.
void MeshCollider::SetMesh(std::shared_ptr<const CollisionMesh> value) {
    mesh = std::move(value);
    ShapeChanged();
}
ShapeDesc MeshCollider::Describe() const {
    ShapeDesc desc;
    desc.kind = ShapeKind::Mesh;
    // The description shares ownership of the mesh, so the data outlives a later SetMesh for as
    // long as the description is held.
    desc.mesh = mesh;
    return desc;
}

}  // namespace Engine
