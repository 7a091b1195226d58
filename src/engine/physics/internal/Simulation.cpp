/*
 * Advances the world by one step and reports what touched. Classify turns the tag and user pointer
 * of a Bullet object into a plain description, which the pair filter uses to decide what may
 * collide and CollectContacts uses to read the results. Simulate fixes the order: the step fills
 * the manifolds, their points are handed to the contact tracker, and callbacks go out last, when
 * no manifold is being read any more.
 */
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/internal/Convert.h"
#include "engine/physics/internal/WorldState.h"
#include "engine/scene/Layers.h"

namespace Engine::Detail {
namespace {

/// Contact points closer than this count as touching, in metres: resting contacts hover near zero.
constexpr float kContactSlop = 0.01f;

// Uses the body's velocity saved as preVelocity, since the solver has already changed the current
// one by the time contacts are read. A collider that is neither on a body nor a character counts
// as still.
Vec3 VelocityOf(const ObjectInfo& info) {
    if (info.body) return info.body->preVelocity;
    if (info.collider && info.collider->kind == BindKind::Character)
        return static_cast<CharacterController*>(info.collider->collider)->Velocity();
    return Vec3{0};
}

}  // namespace

ObjectInfo Classify(const btCollisionObject& object) {
    ObjectInfo info;
    if (object.getUserIndex() == kColliderTag) {
        auto* binding = static_cast<ColliderBinding*>(object.getUserPointer());
        info.collider = binding;
        info.body = binding->body;
        info.layer = binding->layer;
        info.trigger = binding->trigger;
        info.moving = binding->kind == BindKind::Character || binding->kind == BindKind::Attached;
    } else if (object.getUserIndex() == kBodyTag) {
        auto* body = static_cast<BodyBinding*>(object.getUserPointer());
        info.body = body;
        info.layer = body->layer;
        info.moving = true;
        info.dynamic = !body->kinematic;
    }
    return info;
}

// A lone collider ignores childIndex. For a body it indexes children directly, so that list must
// keep the order of the compound's parts; an index out of range gives null.
ColliderBinding* ResolveCollider(const btCollisionObject& object, int childIndex) {
    if (object.getUserIndex() == kColliderTag) return static_cast<ColliderBinding*>(object.getUserPointer());
    if (object.getUserIndex() != kBodyTag) return nullptr;
    auto* body = static_cast<BodyBinding*>(object.getUserPointer());
    if (childIndex < 0 || size_t(childIndex) >= body->children.size()) return nullptr;
    return body->children[size_t(childIndex)];
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const auto& first = *static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    const auto& second = *static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    ObjectInfo a = Classify(first), b = Classify(second);
    // Parts of one body never collide with each other, including colliders that are separate
    // objects but belong to that body.
    if (a.body && a.body == b.body) return false;
    if (a.collider && b.collider && &a.collider->Owner() == &b.collider->Owner()) return false;
    for (const ObjectInfo* side : {&a, &b})
        if (side->body && (!side->body->detect || (!side->collider && side->body->children.empty()))) return false;
    // Only the row of a is read, so the table must be symmetric for the answer not to depend on
    // the order of the proxies.
    if (!((*layerMasks)[size_t(a.layer)] & Layers::Bit(b.layer))) return false;
    if (a.body && (a.body->excludeLayers & Layers::Bit(b.layer))) return false;
    if (b.body && (b.body->excludeLayers & Layers::Bit(a.layer))) return false;
    // A trigger needs one side that moves, a solid pair one side that is dynamic. Two kinematic
    // bodies are therefore refused, but a kinematic body and a trigger are paired.
    if (a.trigger || b.trigger) return a.moving || b.moving;
    return a.dynamic || b.dynamic;
}

void WorldState::Simulate(float seconds) {
    Sync();
    for (auto& body : bodies)
        if (body->linked) ApplyDrag(*body, seconds);
    // With 0 substeps Bullet takes a single step of exactly the given length, with no
    // interpolation or leftover time.
    world.stepSimulation(seconds, 0, seconds);
    WriteBack();
    CollectContacts();
    contacts.Dispatch();
}

void WorldState::CollectContacts() {
    // Must come before the touches: pairs stamped with the old number would look ended to
    // Dispatch.
    contacts.BeginStep();
    int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject& first = *manifold.getBody0();
        const btCollisionObject& second = *manifold.getBody1();
        ObjectInfo a = Classify(first), b = Classify(second);
        bool trigger = a.trigger || b.trigger;
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // Manifolds also hold points that are still apart. A gap of 0.005 counts as touching
            // between solid colliders but not for a trigger.
            if (point.getDistance() > (trigger ? 0.0f : kContactSlop)) continue;
            // For a body the point's index tells which child was met.
            ColliderBinding* colliderA = a.collider ? a.collider : ResolveCollider(first, point.m_index0);
            ColliderBinding* colliderB = b.collider ? b.collider : ResolveCollider(second, point.m_index1);
            if (!colliderA || !colliderB) continue;
            if (trigger) {
                contacts.TouchTrigger(*colliderA, *colliderB);
                continue;
            }
            ContactSample sample;
            sample.point = FromBt((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
            // Bullet's normal on B points toward A, as ContactSample expects, so a and b must be
            // passed on in the manifold's order.
            sample.normal = FromBt(point.m_normalWorldOnB);
            sample.separation = point.getDistance();
            sample.impulse = point.getAppliedImpulse();
            sample.velocityA = VelocityOf(a);
            sample.velocityB = VelocityOf(b);
            contacts.TouchContact(*colliderA, *colliderB, sample);
        }
    }
}

}  // namespace Engine::Detail
