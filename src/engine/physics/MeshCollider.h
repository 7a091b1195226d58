#pragma once

#include <memory>

#include "engine/physics/Collider.h"

namespace Engine {

/// A concave triangle mesh, for level geometry. It is always solid to dynamic bodies as a static or kinematic
/// shape: on a body that is not kinematic it follows the body without pushing it. Rays hit front faces only (the
/// side that (b - a) x (c - a) points to), and report the triangle and the barycentric coordinate of the hit.
class MeshCollider : public Copyable<MeshCollider, Collider> {
public:
    MeshCollider() = default;
    explicit MeshCollider(std::shared_ptr<const CollisionMesh> mesh) : mesh(std::move(mesh)) {}

    const std::shared_ptr<const CollisionMesh>& Mesh() const { return mesh; }
    void SetMesh(std::shared_ptr<const CollisionMesh> value);

    ShapeDesc Describe() const override;

private:
    std::shared_ptr<const CollisionMesh> mesh;
};

}  // namespace Engine
