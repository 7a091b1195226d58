#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace Engine {

class Collider;
class Rigidbody;
class Object;

/// One point where two colliders touch, seen from the receiver: the normal points from the other collider toward
/// the receiver's, and a negative separation is a penetration depth in metres.
struct ContactPoint {
    Vec3 point;
    Vec3 normal;
    float separation = 0;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

/// What a collision callback is told about the other side. The pointers are valid during the callback only.
struct Collision {
    Collider* collider = nullptr;
    /// Null when the other collider is static.
    Rigidbody* rigidbody = nullptr;
    Object* object = nullptr;
    std::vector<ContactPoint> contacts;
    /// The other body's velocity at the first contact minus the receiver's, in m/s.
    Vec3 relativeVelocity{0};
    /// The total impulse of the step's contact solve on the receiver, in N·s.
    Vec3 impulse{0};
};

}  // namespace Engine
