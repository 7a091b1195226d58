/*
 * Routes velocities, forces and poses to the Bullet body when it is linked, and otherwise to
 * values kept in the component or its transform. The binding pointer is null outside a world; Join
 * sets it on enabling and Leave clears it on disabling or destruction. A binding can exist before
 * it is linked, and getters then still answer from the component. Bullet keeps a body's origin at
 * its centre of mass, so poses are shifted by comOffset on the way out.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/Convert.h"
#include "engine/physics/internal/WorldState.h"

namespace Engine {
namespace {

Detail::WorldState* CurrentState() {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? &world->State() : nullptr;
}

/// A linked body answers from the simulation; otherwise the values wait in the component.
btRigidBody* LinkedBody(const Detail::BodyBinding* binding) {
    return binding && binding->linked ? binding->body.get() : nullptr;
}

}  // namespace

// Velocities are read through the getters, so a copy of a linked body starts with its simulated
// motion rather than the stored values. The binding is not copied: it stays null, and the copy
// joins a world by itself.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Copyable(other),
      mass(other.mass),
      drag(other.drag),
      angularDrag(other.angularDrag),
      useGravity(other.useGravity),
      isKinematic(other.isKinematic),
      constraints(other.constraints),
      excludeLayers(other.excludeLayers),
      detectCollisions(other.detectCollisions),
      velocity(other.Velocity()),
      angularVelocity(other.AngularVelocity()),
      centerOfMass(other.centerOfMass),
      centerOfMassSet(other.centerOfMassSet) {}

Rigidbody::~Rigidbody() {
    if (binding)
        if (auto* state = CurrentState()) state->Leave(*this);
}

void Rigidbody::OnEnable() {
    if (auto* state = CurrentState()) state->Join(*this);
}

void Rigidbody::OnDisable() {
    if (auto* state = CurrentState(); state && binding) state->Leave(*this);
}

void Rigidbody::OnDestroy() {
    OnDisable();
}

Vec3 Rigidbody::Velocity() const {
    auto* rigid = LinkedBody(binding);
    return rigid ? Detail::FromBt(rigid->getLinearVelocity()) : velocity;
}

void Rigidbody::SetVelocity(Vec3 value) {
    // The component's value is written even when linked, but Leave later replaces it with the
    // simulated one.
    velocity = value;
    if (auto* rigid = LinkedBody(binding)) {
        rigid->setLinearVelocity(Detail::ToBt(value));
        rigid->activate(true);
    }
}

Vec3 Rigidbody::AngularVelocity() const {
    auto* rigid = LinkedBody(binding);
    return rigid ? Detail::FromBt(rigid->getAngularVelocity()) : angularVelocity;
}

void Rigidbody::SetAngularVelocity(Vec3 value) {
    angularVelocity = value;
    if (auto* rigid = LinkedBody(binding)) {
        rigid->setAngularVelocity(Detail::ToBt(value));
        rigid->activate(true);
    }
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    // Pushing at the centre of mass gives a zero arm, hence no turning.
    AddForceAtPosition(force, WorldCenterOfMass(), mode);
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
    if (isKinematic) return;
    float weight = std::max(mass, 1e-4f);
    // Bullet takes the point of a force relative to the centre of mass, in world axes.
    Vec3 arm = position - WorldCenterOfMass();
    auto* rigid = LinkedBody(binding);
    switch (mode) {
        // Multiplying by the mass here cancels the later division by it: an acceleration of 10 on
        // a 2 kg body becomes a force of 20.
        case ForceMode::Acceleration: force *= weight; [[fallthrough]];
        case ForceMode::Force:
            // With no simulated body, the force is turned into the speed one fixed step would
            // give: 10 N on 2 kg adds 5 times the step length. The arm is ignored, so no spin is
            // gained.
            if (!rigid) {
                velocity += force / weight * Time::kFixedDeltaTime;
                return;
            }
            rigid->applyForce(Detail::ToBt(force), Detail::ToBt(arm));
            break;
        case ForceMode::VelocityChange: force *= weight; [[fallthrough]];
        case ForceMode::Impulse:
            if (!rigid) {
                velocity += force / weight;
                return;
            }
            rigid->applyImpulse(Detail::ToBt(force), Detail::ToBt(arm));
            break;
    }
    rigid->activate(true);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    auto* rigid = LinkedBody(binding);
    if (isKinematic || !rigid) return;
    btVector3 amount = Detail::ToBt(torque);
    // Modes that ignore mass scale by the inertia so that the turn rate comes out as asked.
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
        // Bullet stores the inverse inertia, with 0 for an axis that cannot be turned; such an
        // axis gets no torque instead of a division by zero.
        btVector3 inverse = rigid->getInvInertiaDiagLocal();
        btVector3 inertia(inverse.x() > 0 ? 1 / inverse.x() : 0, inverse.y() > 0 ? 1 / inverse.y() : 0,
                          inverse.z() > 0 ? 1 / inverse.z() : 0);
        // The inertia is diagonal only in the body's own axes, so the amount is turned into them,
        // scaled, and turned back. With an inertia of 2 about an axis, a change of 3 rad/s needs a
        // torque impulse of 6.
        amount = rigid->getWorldTransform().getBasis() *
                 ((rigid->getWorldTransform().getBasis().transpose() * amount) * inertia);
    }
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
        rigid->applyTorque(amount);
    else
        rigid->applyTorqueImpulse(amount);
    rigid->activate(true);
}

void Rigidbody::AddExplosionForce(float force, Vec3 center, float radius, float upwardsModifier, ForceMode mode) {
    // Only the direction uses the lowered centre; distance and fading are measured from the real
    // one.
    Vec3 focus = center - Vec3{0, upwardsModifier, 0};
    Vec3 nearest = WorldCenterOfMass();
    float closest = kInfinity;
    for (Collider* collider : Owner().GetAllInChildren<Collider>()) {
        // Colliders that belong to another body further down the hierarchy are left out, as are
        // triggers.
        if (collider->AttachedRigidbody() != this || collider->IsTrigger()) continue;
        Vec3 point = collider->ClosestPoint(center);
        if (float distance = Distance(point, center); distance < closest) closest = distance, nearest = point;
    }
    // Without a collider of its own, the body is treated as a point at its centre of mass.
    if (closest == kInfinity) closest = Distance(nearest, center);
    if (radius > 0 && closest > radius) return;
    // With a force of 100, a radius of 10 and the closest point 2.5 away, the push is 75.
    float strength = radius > 0 ? force * (1 - closest / radius) : force;
    Vec3 direction = Normalized(nearest - focus);
    // A point lying exactly on the focus gives no direction, so the push goes up.
    if (IsUnset(direction)) direction = kUp;
    AddForceAtPosition(direction * strength, nearest, mode);
}

void Rigidbody::MovePosition(Vec3 position) {
    if (!binding) {
        GetTransform().SetPosition(position);
        return;
    }
    // The request waits for FollowTransform and is cleared by WriteBack; a later call before then
    // replaces the target.
    binding->movePosition = true;
    binding->targetPosition = position;
    if (!binding->moveRotation) binding->targetRotation = Rotation();
}

void Rigidbody::MoveRotation(const Quat& rotation) {
    if (!binding) {
        GetTransform().SetRotation(rotation);
        return;
    }
    binding->moveRotation = true;
    binding->targetRotation = Normalized(rotation);
    if (!binding->movePosition) binding->targetPosition = Position();
}

Vec3 Rigidbody::Position() const {
    auto* rigid = LinkedBody(binding);
    if (!rigid) return GetTransform().Position();
    Quat rotation = Rotation();
    // With comOffset (0, 1, 0), no rotation and a simulated origin at height 5, the object is at
    // height 4.
    return Detail::FromBt(rigid->getWorldTransform().getOrigin()) - rotation * binding->comOffset;
}

Quat Rigidbody::Rotation() const {
    auto* rigid = LinkedBody(binding);
    return rigid ? Normalized(Detail::FromBt(rigid->getWorldTransform().getRotation())) : GetTransform().Rotation();
}

Vec3 Rigidbody::CenterOfMass() const {
    // Undoes the scaling done in RebuildCompound: a local 0.5 under a scale of 2 is held as an
    // offset of 1 and divided back to 0.5.
    if (binding && binding->linked) return binding->comOffset / GetTransform().LossyScale();
    return centerOfMass;
}

void Rigidbody::SetCenterOfMass(Vec3 local) {
    centerOfMass = local;
    centerOfMassSet = true;
    // The offset shifts every child shape, so a change needs the whole compound rebuilt.
    if (binding) binding->compoundDirty = true;
    if (auto* state = CurrentState()) state->pendingChanges = true;
}

void Rigidbody::ResetCenterOfMass() {
    centerOfMassSet = false;
    if (binding) binding->compoundDirty = true;
    if (auto* state = CurrentState()) state->pendingChanges = true;
}

Vec3 Rigidbody::WorldCenterOfMass() const {
    auto* rigid = LinkedBody(binding);
    if (rigid) return Detail::FromBt(rigid->getCenterOfMassPosition());
    return GetTransform().TransformPoint(centerOfMass);
}

void Rigidbody::Sleep() {
    if (auto* rigid = LinkedBody(binding)) {
        rigid->setLinearVelocity(btVector3(0, 0, 0));
        rigid->setAngularVelocity(btVector3(0, 0, 0));
        // A kinematic body is kept in a state that disables deactivation, so it is only stopped.
        if (!isKinematic) rigid->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    if (auto* rigid = LinkedBody(binding)) rigid->activate(true);
}

bool Rigidbody::IsSleeping() const {
    auto* rigid = LinkedBody(binding);
    return rigid && rigid->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace Engine
