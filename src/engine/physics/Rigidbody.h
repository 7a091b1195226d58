#pragma once

#include <cstdint>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

namespace Detail {
struct BodyBinding;
struct WorldState;
}  // namespace Detail

/// How a force call changes a body: `Force` (N) and `Acceleration` (m/s²) act over the next step, `Impulse` (N·s)
/// and `VelocityChange` (m/s) at once. `Acceleration` and `VelocityChange` ignore mass.
enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

/// Axes a body may not move along or turn about, in world space.
enum class Constraints : uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};
inline constexpr Constraints operator|(Constraints a, Constraints b) {
    return Constraints(uint32_t(a) | uint32_t(b));
}
inline constexpr bool Has(Constraints set, Constraints flag) {
    return (uint32_t(set) & uint32_t(flag)) != 0;
}

/// A simulated body: the colliders on its object and on descendants without a body of their own form one compound.
/// A dynamic body writes its pose back to the transform after each physics step; a kinematic one is moved through
/// its transform (or `MovePosition`) and pushes dynamic bodies without being pushed. Settings may change at any
/// time and apply from the next step; velocities and forces reach the body at once when it is in a world.
class Rigidbody : public Copyable<Rigidbody> {
public:
    /// kg, above zero.
    float mass = 1;
    /// Damping per second: each step scales the velocity by 1 / (1 + drag · step), and the turn rate likewise by
    /// `angularDrag`.
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    Constraints constraints = Constraints::None;
    /// Layers this body never touches, beside what the layer matrix ignores.
    uint32_t excludeLayers = 0;
    /// When false the body passes through everything and raises no contacts.
    bool detectCollisions = true;

    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    /// m/s in world space.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 value);
    /// Radians per second about world axes.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 value);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// About the centre of mass, world axes.
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// A force at a world point, which also turns the body.
    void AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
    /// A push away from `center` that fades linearly to zero at `radius` (full strength everywhere for a radius of
    /// 0), measured to the body's closest collider point; `upwardsModifier` lowers the centre by that many metres.
    void AddExplosionForce(float force, Vec3 center, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    /// Moves a kinematic body to the pose over the next step, pushing what is in the way; a dynamic body is placed
    /// there at the next step.
    void MovePosition(Vec3 position);
    void MoveRotation(const Quat& rotation);
    /// The pose the simulation holds (the transform's after a step).
    Vec3 Position() const;
    Quat Rotation() const;

    /// In the object's space. Unless set, the volume-weighted middle of the colliders.
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(Vec3 local);
    void ResetCenterOfMass();
    Vec3 WorldCenterOfMass() const;

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend struct Detail::BodyBinding;
    friend struct Detail::WorldState;

    /// Kept while the body is outside a world, and handed to it on joining.
    Vec3 velocity{0};
    Vec3 angularVelocity{0};
    Vec3 centerOfMass{0};
    bool centerOfMassSet = false;
    Detail::BodyBinding* binding = nullptr;
};

}  // namespace Engine
