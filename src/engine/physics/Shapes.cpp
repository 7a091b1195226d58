#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {

void BoxCollider::SetCenter(Vec3 value) {
    center = value;
    ShapeChanged();
}
void BoxCollider::SetSize(Vec3 value) {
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
    center = value;
    ShapeChanged();
}
void SphereCollider::SetRadius(float value) {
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
    center = value;
    ShapeChanged();
}
void CapsuleCollider::SetRadius(float value) {
    radius = std::fabs(value);
    ShapeChanged();
}
void CapsuleCollider::SetHeight(float value) {
    height = std::fabs(value);
    ShapeChanged();
}
void CapsuleCollider::SetDirection(Axis value) {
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

void MeshCollider::SetMesh(std::shared_ptr<const CollisionMesh> value) {
    mesh = std::move(value);
    ShapeChanged();
}
ShapeDesc MeshCollider::Describe() const {
    ShapeDesc desc;
    desc.kind = ShapeKind::Mesh;
    desc.mesh = mesh;
    return desc;
}

}  // namespace Engine
