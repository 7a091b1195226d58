#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// A ball of `Radius` metres around `Center`, in the object's space; the largest axis of the object's scale
/// scales the radius.
class SphereCollider : public Copyable<SphereCollider, Collider> {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius, Vec3 center = Vec3{0}) : center(center), radius(radius) {}

    Vec3 Center() const { return center; }
    float Radius() const { return radius; }
    void SetCenter(Vec3 value);
    void SetRadius(float value);

    ShapeDesc Describe() const override;

private:
    Vec3 center{0};
    float radius = 0.5f;
};

}  // namespace Engine
