/*
 * Keeps each Rigidbody component and its Bullet body in step. Join and Leave register and remove
 * bodies, LinkBody and UnlinkBody create and destroy the simulated side, and SyncBody brings
 * shape, settings and pose from the scene into Bullet. After a step, WriteBack carries poses the
 * other way. Change stamps on the transforms tell a move made by other code from one written here,
 * and dirty flags put off costly rebuilds until the next sync.
 */
#include <cmath>

#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/Convert.h"
#include "engine/physics/internal/WorldState.h"

namespace Engine::Detail {
namespace {

/// A body without colliders still falls; this stands in for its shape and touches nothing.
constexpr float kPlaceholderRadius = 0.01f;
// Bullet treats a mass of 0 as immovable, so a dynamic body needs a floor.
// Rigidbody::AddForceAtPosition uses the same floor and must agree with it.
constexpr float kMinimumMass = 1e-4f;

// Volumes serve only as weights for the centre of mass. A capsule is a cylinder plus one full ball
// from its two caps: radius 1 and segment 2 give about 10.47. Meshes count as 0 and so do not pull
// the centre.
float Volume(const ScaledShape& shape) {
    switch (shape.kind) {
        case ShapeKind::Box: return 8 * shape.halfExtents.x * shape.halfExtents.y * shape.halfExtents.z;
        case ShapeKind::Sphere: return 4.0f / 3.0f * kPi * shape.radius * shape.radius * shape.radius;
        case ShapeKind::Capsule:
            return kPi * shape.radius * shape.radius * (shape.segment + 4.0f / 3.0f * shape.radius);
        case ShapeKind::Mesh: return 0;
    }
    return 0;
}

// Bullet multiplies motion by these factors, so 0 freezes an axis and 1 leaves it free.
btVector3 FreeAxes(Constraints constraints, Constraints x, Constraints y, Constraints z) {
    return btVector3(Has(constraints, x) ? 0.0f : 1.0f, Has(constraints, y) ? 0.0f : 1.0f,
                     Has(constraints, z) ? 0.0f : 1.0f);
}

/// A child collider's pose in its body's object frame: rotated like the object, in world units.
btTransform ChildPose(const ColliderBinding& child, Vec3 bodyPosition, const Quat& inverseRotation) {
    // Working from world positions keeps the object's scale in the distances. With no rotation, a
    // body at (10, 0, 0) and a child at (12, 0, 0) whose scaled centre is (0, 1, 0) give (2, 1,
    // 0).
    const Transform& transform = child.collider->GetTransform();
    Quat rotation = inverseRotation * transform.Rotation();
    Vec3 position = inverseRotation * (transform.Position() - bodyPosition) + rotation * child.scaled.center;
    return ToBt(position, rotation);
}

}  // namespace

BodyBinding* WorldState::BindingOf(const Rigidbody& rigidbody) {
    return rigidbody.binding;
}

void WorldState::DetachConstraints(btRigidBody& body) {
    // Removing a constraint from the world also drops it from the body's list, so index 0 is a new
    // entry each time and the loop ends. The constraint itself is not freed, only marked as
    // detached.
    while (body.getNumConstraintRefs() > 0) {
        btTypedConstraint* constraint = body.getConstraintRef(0);
        world.removeConstraint(constraint);
        constraint->setUserConstraintId(kConstraintDetached);
    }
}

void WorldState::DetachAllConstraints() {
    // Counts down because each removal shortens the list.
    for (int i = world.getNumConstraints() - 1; i >= 0; --i) {
        btTypedConstraint* constraint = world.getConstraint(i);
        world.removeConstraint(constraint);
        constraint->setUserConstraintId(kConstraintDetached);
    }
}

// Only registers the body; the Bullet object comes later, in LinkBody. Joining twice returns the
// existing binding. Bindings live on the heap, so pointers to them survive growth of the list.
BodyBinding& WorldState::Join(Rigidbody& rigidbody) {
    if (rigidbody.binding) return *rigidbody.binding;
    auto binding = std::make_unique<BodyBinding>();
    binding->rigidbody = &rigidbody;
    binding->id = nextId++;
    rigidbody.binding = binding.get();
    bodies.push_back(std::move(binding));
    topologyDirty = true;
    pendingChanges = true;
    return *bodies.back();
}

void WorldState::Leave(Rigidbody& rigidbody) {
    BodyBinding* binding = rigidbody.binding;
    if (!binding) return;
    // The motion must be saved before UnlinkBody frees the Bullet body, so that a body which joins
    // again carries on with the same velocities.
    if (binding->linked) {
        rigidbody.velocity = FromBt(binding->body->getLinearVelocity());
        rigidbody.angularVelocity = FromBt(binding->body->getAngularVelocity());
    }
    UnlinkBody(*binding);
    rigidbody.binding = nullptr;
    std::erase_if(bodies, [binding](const auto& each) { return each.get() == binding; });
    topologyDirty = true;
    pendingChanges = true;
}

void WorldState::LinkBody(BodyBinding& body) {
    Rigidbody& rigidbody = *body.rigidbody;
    body.compound = std::make_unique<btCompoundShape>();
    // The empty compound only satisfies the constructor. RebuildCompound puts in the real shape
    // and adds the body to the world.
    btRigidBody::btRigidBodyConstructionInfo info(rigidbody.mass, nullptr, body.compound.get());
    body.body = std::make_unique<btRigidBody>(info);
    body.body->setUserPointer(&body);
    body.body->setUserIndex(kBodyTag);
    body.body->setLinearVelocity(ToBt(rigidbody.velocity));
    body.body->setAngularVelocity(ToBt(rigidbody.angularVelocity));
    // Bullet's own damping stays off because ApplyDrag does the slowing, and both together would
    // damp twice.
    body.body->setDamping(0, 0);
    body.layer = body.Owner().layer;
    body.linked = true;
    body.compoundDirty = true;
    body.settingsDirty = true;
    body.writtenStamp = 0;
}

void WorldState::UnlinkBody(BodyBinding& body) {
    if (!body.linked) return;
    // Constraints refer to the body, so they go first; then the body leaves the world, and only at
    // the end is it freed.
    DetachConstraints(*body.body);
    if (body.body->getBroadphaseHandle()) world.removeRigidBody(body.body.get());
    for (ColliderBinding* child : body.children) {
        child->linked = false;
        child->body = nullptr;
        // Colliders outlive the body, so they are cut loose and flagged to be linked again.
        child->relink = true;
    }
    // Unlike children, attached colliders have collision objects of their own, which must leave
    // the world as well.
    for (ColliderBinding* attached : body.attached) {
        if (attached->object) RemoveObject(*attached->object);
        attached->object.reset();
        attached->linked = false;
        attached->body = nullptr;
        attached->relink = true;
    }
    body.children.clear();
    body.attached.clear();
    body.body.reset();
    body.compound.reset();
    body.linked = false;
}

void WorldState::RebuildCompound(BodyBinding& body) {
    if (!body.linked) return;
    body.compoundDirty = false;
    body.childMoved = false;
    btRigidBody& rigid = *body.body;
    bool inWorld = rigid.getBroadphaseHandle() != nullptr;
    // The body is taken out while its shape, mass and flags change, and is added again at the end
    // with fresh broadphase data.
    if (inWorld) world.removeRigidBody(&rigid);

    const Transform& transform = body.rigidbody->GetTransform();
    Vec3 position = transform.Position();
    Quat rotation = transform.Rotation();
    Quat inverse = glm::inverse(rotation);
    Vec3 weighted{0};
    float totalVolume = 0;
    // Averages the child centres weighted by volume: a volume of 1 at x = 0 and one of 3 at x = 4
    // give 12 / 4 = 3.
    for (ColliderBinding* child : body.children) {
        float volume = Volume(child->scaled);
        weighted += FromBt(ChildPose(*child, position, inverse).getOrigin()) * volume;
        totalVolume += volume;
    }
    Rigidbody& rigidbody = *body.rigidbody;
    // A centre set by hand is scaled to world units and wins over the average; with no volume at
    // all, the object's origin is used.
    body.comOffset = rigidbody.centerOfMassSet ? rigidbody.centerOfMass * transform.LossyScale()
                     : totalVolume > 0         ? weighted / totalVolume
                                               : Vec3{0};
    auto compound = std::make_unique<btCompoundShape>(true, int(body.children.size()));
    static btSphereShape placeholder(kPlaceholderRadius);
    for (size_t i = 0; i < body.children.size(); ++i) {
        ColliderBinding* child = body.children[i];
        btTransform pose = ChildPose(*child, position, inverse);
        // Bullet's body origin is the centre of mass, so children are shifted back by the offset
        // to stay where the scene has them.
        pose.setOrigin(pose.getOrigin() - ToBt(body.comOffset));
        compound->addChildShape(pose, child->shape.get());
        child->childIndex = int(i);
    }
    if (body.children.empty()) compound->addChildShape(btTransform::getIdentity(), &placeholder);
    // The body must point at the new compound before the next line frees the old one.
    rigid.setCollisionShape(compound.get());
    body.compound = std::move(compound);
    if (!body.children.empty()) {
        // The body has a single friction and bounciness of its own, taken from its first child.
        const PhysicsMaterial& material = body.children[0]->collider->Material();
        rigid.setFriction(material.friction);
        rigid.setRestitution(material.bounciness);
    }
    rigid.setWorldTransform(ToBt(position + rotation * body.comOffset, rotation));
    rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
    // Records the pose just applied, so that SyncBody does not apply it again straight away.
    body.writtenStamp = transform.ChangeStamp();
    // Inertia depends on the shape, so the settings are forced through even if none has changed.
    // This happens before the body is added, because Bullet sorts it as static, kinematic or
    // dynamic at that moment.
    body.settingsDirty = true;
    ApplySettings(body);
    world.addRigidBody(&rigid, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    rigid.activate(true);
}

// The cheap path for children that moved without a change of shape. The old comOffset is kept, so
// the centre of mass does not follow them until the next rebuild.
void WorldState::UpdateChildTransforms(BodyBinding& body) {
    body.childMoved = false;
    const Transform& transform = body.rigidbody->GetTransform();
    Quat inverse = glm::inverse(transform.Rotation());
    for (size_t i = 0; i < body.children.size(); ++i) {
        btTransform pose = ChildPose(*body.children[i], transform.Position(), inverse);
        pose.setOrigin(pose.getOrigin() - ToBt(body.comOffset));
        // Only the last child asks for the compound's bounds to be recomputed, which covers the
        // earlier ones too.
        body.compound->updateChildTransform(int(i), pose, i + 1 == body.children.size());
    }
    world.updateSingleAabb(body.body.get());
}

void WorldState::ApplySettings(BodyBinding& body) {
    Rigidbody& rigidbody = *body.rigidbody;
    btRigidBody& rigid = *body.body;
    float mass = std::max(rigidbody.mass, kMinimumMass);
    // Both comparisons must come before the cached values below are overwritten. They are separate
    // because a change of layer or detection needs new filtering but no new mass or inertia;
    // switching kinematic needs both.
    bool changed = body.settingsDirty || mass != body.mass || rigidbody.isKinematic != body.kinematic ||
                   rigidbody.useGravity != body.gravity || uint32_t(rigidbody.constraints) != body.constraints;
    bool refilter = rigidbody.detectCollisions != body.detect || rigidbody.excludeLayers != body.excludeLayers ||
                    body.Owner().layer != body.layer || rigidbody.isKinematic != body.kinematic;
    body.settingsDirty = false;
    body.mass = mass;
    body.kinematic = rigidbody.isKinematic;
    body.gravity = rigidbody.useGravity;
    body.constraints = uint32_t(rigidbody.constraints);
    body.detect = rigidbody.detectCollisions;
    body.excludeLayers = rigidbody.excludeLayers;
    body.layer = body.Owner().layer;
    if (changed) {
        int flags = rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
        flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
        if (body.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        rigid.setCollisionFlags(flags);
        btVector3 inertia(0, 0, 0);
        if (!body.kinematic) {
            // A compound estimates inertia from its bounding box, while a lone shape knows its
            // own. For a ball of 5 kg and radius 1 that is 2 rather than about 3.33.
            if (body.children.size() == 1)
                body.children[0]->shape->calculateLocalInertia(mass, inertia);
            else
                body.compound->calculateLocalInertia(mass, inertia);
        }
        // A mass of 0 makes a kinematic body immovable to Bullet. Mass must be set before gravity,
        // since Bullet stores gravity as a force computed from the current mass.
        rigid.setMassProps(body.kinematic ? 0 : mass, inertia);
        rigid.updateInertiaTensor();
        rigid.setFlags(body.gravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(body.gravity ? world.getGravity() : btVector3(0, 0, 0));
        Constraints c = rigidbody.constraints;
        rigid.setLinearFactor(
            FreeAxes(c, Constraints::FreezePositionX, Constraints::FreezePositionY, Constraints::FreezePositionZ));
        rigid.setAngularFactor(
            FreeAxes(c, Constraints::FreezeRotationX, Constraints::FreezeRotationY, Constraints::FreezeRotationZ));
        // Kinematic bodies must not fall asleep. The way back also needs the forced call, because
        // the ordinary setter refuses to leave this state.
        if (body.kinematic)
            rigid.forceActivationState(DISABLE_DEACTIVATION);
        else if (rigid.getActivationState() == DISABLE_DEACTIVATION)
            rigid.forceActivationState(ACTIVE_TAG);
        rigid.activate(true);
    }
    // A body outside the world, as during RebuildCompound, has no pairs to filter again.
    if (refilter && rigid.getBroadphaseHandle()) Refilter(rigid);
}

void WorldState::FollowTransform(BodyBinding& body) {
    const Transform& transform = body.rigidbody->GetTransform();
    btRigidBody& rigid = *body.body;
    Quat rotation = transform.Rotation();
    Vec3 position = transform.Position();
    // A requested position or rotation replaces only its own half of the pose; the other half
    // still comes from the transform.
    if (body.movePosition) position = body.targetPosition;
    if (body.moveRotation) rotation = body.targetRotation;
    rigid.setWorldTransform(ToBt(position + rotation * body.comOffset, rotation));
    // A kinematic body keeps its previous pose as the start of the move, so the step sees its speed.
    if (!body.kinematic) rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
    // Bounds are refreshed at once so that queries made before the next step find the body in its
    // new place.
    world.updateSingleAabb(&rigid);
    rigid.activate(true);
}

void WorldState::SyncBody(BodyBinding& body) {
    if (!body.linked) return;
    // A full rebuild also places the children, so the lighter update is needed only without one.
    // Shape comes before pose because FollowTransform uses the comOffset that a rebuild may
    // change.
    if (body.compoundDirty)
        RebuildCompound(body);
    else if (body.childMoved)
        UpdateChildTransforms(body);
    ApplySettings(body);
    uint64_t stamp = body.rigidbody->GetTransform().ChangeStamp();
    if (stamp != body.writtenStamp || body.movePosition || body.moveRotation) {
        FollowTransform(body);
        body.writtenStamp = stamp;
    }
}

void WorldState::ApplyDrag(BodyBinding& body, float seconds) {
    btRigidBody& rigid = *body.body;
    // Recorded before the early return, so kinematic and sleeping bodies have a value as well.
    body.preVelocity = FromBt(rigid.getLinearVelocity());
    if (body.kinematic || !rigid.isActive()) return;
    Rigidbody& rigidbody = *body.rigidbody;
    // Dividing, rather than subtracting a share, can never reverse the motion, however large the
    // drag. A drag of 2 over 0.02 s turns a speed of 10.4 into 10.
    if (rigidbody.drag > 0) rigid.setLinearVelocity(rigid.getLinearVelocity() / (1 + rigidbody.drag * seconds));
    if (rigidbody.angularDrag > 0)
        rigid.setAngularVelocity(rigid.getAngularVelocity() / (1 + rigidbody.angularDrag * seconds));
}

void WorldState::WriteBack() {
    for (auto& each : bodies) {
        BodyBinding& body = *each;
        if (!body.linked) continue;
        bool moved = body.movePosition || body.moveRotation;
        body.movePosition = body.moveRotation = false;
        // Kinematic bodies take their pose from the transform and sleeping ones have not moved, so
        // neither is written unless a move was requested.
        if (!moved && (body.kinematic || !body.body->isActive())) continue;
        Transform& transform = body.rigidbody->GetTransform();
        const btTransform& pose = body.body->getWorldTransform();
        Quat rotation = Normalized(FromBt(pose.getRotation()));
        transform.SetPositionAndRotation(FromBt(pose.getOrigin()) - rotation * body.comOffset, rotation);
        // Writing the transform changes its stamp, so the new one is stored; otherwise the next
        // SyncBody would take this write for a move and wake the body.
        body.writtenStamp = transform.ChangeStamp();
        // Children may move along with the body's object, so their stamps are renewed for the same
        // reason.
        for (ColliderBinding* child : body.children) child->stamp = child->collider->GetTransform().ChangeStamp();
        for (ColliderBinding* attached : body.attached) {
            // Attached colliders are not part of the compound, so their own objects have to be
            // carried to the new pose.
            PlaceOwnObject(*attached);
            attached->stamp = attached->collider->GetTransform().ChangeStamp();
        }
    }
}

}  // namespace Engine::Detail
