#pragma once

#include "engine/math/Geometry.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/scene/Component.h"

namespace Engine {

class Rigidbody;
namespace Detail {
struct ColliderBinding;
struct WorldState;
}  // namespace Detail

/// The base of every collision shape on an object. A collider joins the current `PhysicsWorld` while it is live and
/// leaves it when disabled or destroyed; without a world it only answers `Bounds` and `ClosestPoint`.
/// A collider belongs to the nearest live `Rigidbody` on its object or above it; without one it is static, and a
/// static collider moved by code collides at its new place from the next physics step on.
/// Triggers report overlaps and never push anything.
class Collider : public Component {
public:
    Collider() = default;
    Collider(const Collider& other);
    ~Collider() override;

    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value);
    const PhysicsMaterial& Material() const { return material; }
    void SetMaterial(const PhysicsMaterial& value);

    /// The world box around the collider, from its current transform.
    Engine::Bounds Bounds() const;
    /// The point of the collider nearest to `position`; `position` itself when it lies inside.
    Vec3 ClosestPoint(Vec3 position) const;
    /// Whether the world point lies inside the collider's solid (meshes have no inside).
    bool Contains(Vec3 position) const;
    /// The live rigid body this collider moves with, or null for a static one.
    Rigidbody* AttachedRigidbody() const;

    /// The shape in the object's space, unscaled.
    virtual ShapeDesc Describe() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// Derived setters call this so that the world rebuilds the shape at the next sync.
    void ShapeChanged();
    Detail::ColliderBinding* Binding() const { return binding; }

private:
    friend struct Detail::ColliderBinding;
    friend struct Detail::WorldState;

    PhysicsMaterial material;
    bool trigger = false;
    /// Owned by the world; null while the collider is not in one.
    Detail::ColliderBinding* binding = nullptr;
};

}  // namespace Engine
