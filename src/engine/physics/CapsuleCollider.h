#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// A capsule of `Height` metres end to end (never less than its diameter) along `Direction`, around `Center`, in
/// the object's space.
class CapsuleCollider : public Copyable<CapsuleCollider, Collider> {
public:
    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height, Axis direction = Axis::Y, Vec3 center = Vec3{0})
        : center(center), radius(radius), height(height), direction(direction) {}

    Vec3 Center() const { return center; }
    float Radius() const { return radius; }
    float Height() const { return height; }
    Axis Direction() const { return direction; }
    void SetCenter(Vec3 value);
    void SetRadius(float value);
    void SetHeight(float value);
    void SetDirection(Axis value);

    ShapeDesc Describe() const override;

private:
    Vec3 center{0};
    float radius = 0.5f;
    float height = 2;
    Axis direction = Axis::Y;
};

}  // namespace Engine
