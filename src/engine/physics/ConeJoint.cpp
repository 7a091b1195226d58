#include "engine/physics/ConeJoint.h"

#include "engine/math/Math.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/Convert.h"
#include "engine/physics/internal/WorldState.h"
#include "engine/scene/Object.h"

namespace Engine {

struct ConeJoint::Link {
    std::unique_ptr<btConeTwistConstraint> constraint;
    const btRigidBody* own = nullptr;
    const btRigidBody* other = nullptr;
    Detail::WorldState* state = nullptr;
};

void ConeJoint::LinkDeleter::operator()(Link* value) const {
    delete value;
}

namespace {

/// Light limbs on a joint stretch it under the default solver passes; joints get more.
constexpr int kSolverIterations = 30;
/// The share of a joint's gap closed per step: firmer than the world's default, so swinging limbs stay on.
constexpr float kPointCorrection = 0.8f;

/// A body's simulation pose: its object's pose, moved to the centre of mass.
btTransform BodyPose(const Detail::BodyBinding& binding) {
    const Transform& transform = binding.rigidbody->GetTransform();
    const Quat rotation = transform.Rotation();
    return Detail::ToBt(transform.Position() + rotation * binding.comOffset, rotation);
}

bool Dynamic(const Rigidbody& body) {
    return !body.isKinematic;
}

}  // namespace

ConeJoint::ConeJoint(const ConeJoint& other)
    : Copyable<ConeJoint>(other),
      connectedBody(other.connectedBody),
      anchor(other.anchor),
      axis(other.axis),
      swingLimit1(other.swingLimit1),
      swingLimit2(other.swingLimit2),
      twistLimit(other.twistLimit),
      enableCollision(other.enableCollision) {}

ConeJoint::~ConeJoint() {
    Detach();
}

bool ConeJoint::Attached() const {
    return link && link->constraint->getUserConstraintId() == Detail::kConstraintInWorld;
}

void ConeJoint::Reattach() {
    reattach = true;
}

void ConeJoint::OnDisable() {
    Detach();
}

void ConeJoint::OnFixedUpdate() {
    PhysicsWorld* world = PhysicsWorld::Current();
    Rigidbody* own = Get<Rigidbody>();
    Rigidbody* other = connectedBody.Get();
    const Detail::BodyBinding* ownBinding = own ? Detail::WorldState::BindingOf(*own) : nullptr;
    const Detail::BodyBinding* otherBinding = other ? Detail::WorldState::BindingOf(*other) : nullptr;
    const bool wanted = world && ownBinding && otherBinding && ownBinding->linked && otherBinding->linked &&
                        (Dynamic(*own) || Dynamic(*other));
    // A body left the world or was remade: the old constraint no longer holds anything.
    const bool stale = link && wanted &&
                       (!Attached() || link->own != ownBinding->body.get() || link->other != otherBinding->body.get() ||
                        &world->State() != link->state);
    if (link && (!wanted || stale || reattach)) Detach();
    reattach = false;
    if (wanted && !link) Attach(*own, *other);
}

void ConeJoint::Attach(Rigidbody& own, Rigidbody& other) {
    Detail::WorldState& state = PhysicsWorld::Current()->State();
    Detail::BodyBinding& a = *Detail::WorldState::BindingOf(own);
    Detail::BodyBinding& b = *Detail::WorldState::BindingOf(other);
    const Transform& transform = GetTransform();
    // The joint's frame: at the anchor, its x axis along the twist axis.
    const Vec3 worldAxis = transform.TransformDirection(axis);
    const btTransform frame = Detail::ToBt(transform.TransformPoint(anchor), FromToRotation(kRight, worldAxis));
    auto constraint = std::make_unique<btConeTwistConstraint>(*a.body, *b.body, BodyPose(a).inverse() * frame,
                                                              BodyPose(b).inverse() * frame);
    constraint->setLimit(swingLimit1 * kDegToRad, swingLimit2 * kDegToRad, twistLimit * kDegToRad);
    constraint->setOverrideNumSolverIterations(kSolverIterations);
    for (int axis = 0; axis < 3; ++axis) constraint->setParam(BT_CONSTRAINT_ERP, kPointCorrection, axis);
    constraint->setUserConstraintId(Detail::kConstraintInWorld);
    state.world.addConstraint(constraint.get(), !enableCollision);
    link.reset(new Link{std::move(constraint), a.body.get(), b.body.get(), &state});
}

void ConeJoint::Detach() {
    if (!link) return;
    // Only a constraint still in its world is taken out; the world detaches those of bodies that leave it.
    if (Attached()) link->state->world.removeConstraint(link->constraint.get());
    link.reset();
}

}  // namespace Engine
