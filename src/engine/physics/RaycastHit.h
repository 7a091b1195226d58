#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Collider;
class Rigidbody;
class Object;
class Transform;

/// Whether a query reports trigger colliders.
enum class QueryTriggers { Ignore, Hit };

/// One hit of a ray or shape cast. The references read as empty once their targets are destroyed.
struct RaycastHit {
    /// World point of first contact and the surface normal there, pointing back toward the ray.
    Vec3 point{0};
    Vec3 normal{0};
    /// Along the cast, from its origin, in metres.
    float distance = 0;
    Ref<Engine::Collider> collider;
    /// The body the collider moves with; empty for static colliders.
    Ref<Engine::Rigidbody> rigidbody;
    /// Mesh colliders only: the triangle's index (-1 otherwise) and the hit's weights of its three corners.
    int triangleIndex = -1;
    Vec3 barycentricCoordinate{0};

    /// The collider's object, or null.
    Object* GetObject() const;
    Transform* GetTransform() const;
};

}  // namespace Engine
