#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// A box of `Size` metres around `Center`, both in the object's space and scaled with it.
class BoxCollider : public Copyable<BoxCollider, Collider> {
public:
    BoxCollider() = default;
    explicit BoxCollider(Vec3 size, Vec3 center = Vec3{0}) : center(center), size(size) {}

    Vec3 Center() const { return center; }
    Vec3 Size() const { return size; }
    void SetCenter(Vec3 value);
    /// Negative components count as their absolute values.
    void SetSize(Vec3 value);

    ShapeDesc Describe() const override;

private:
    Vec3 center{0};
    Vec3 size{1};
};

}  // namespace Engine
