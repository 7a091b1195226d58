/*
 * Keeps a Bullet world in step with the scene's colliders and rigid bodies. Each collider that
 * joins gets a record here, and the collider and its record point at each other, so both links
 * have to be cut together when either side goes. Joining and leaving only raise flags; Sync later
 * works through them and brings objects, shapes and settings up to date. Queries go through
 * SyncForQuery, which skips that work when nothing is marked and the frame is the same.
 */
#include "engine/physics/internal/WorldState.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/Convert.h"
#include "engine/scene/Layers.h"

namespace Engine::Detail {
namespace {

/// Colliders meet with the mean friction and the larger bounciness.
bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                      const btCollisionObjectWrapper* b, int, int) {
    const btCollisionObject* first = a->getCollisionObject();
    const btCollisionObject* second = b->getCollisionObject();
    // Friction 0.6 against 0.2 gives 0.4, while bounciness 0 against 0.8 gives 0.8, so a bouncy
    // ball still bounces on a dead floor.
    point.m_combinedFriction = (first->getFriction() + second->getFriction()) * 0.5f;
    point.m_combinedRestitution = std::max(first->getRestitution(), second->getRestitution());
    return true;
}

}  // namespace

Object& ColliderBinding::Owner() const {
    return collider->Owner();
}

Object& BodyBinding::Owner() const {
    return rigidbody->Owner();
}

WorldState::WorldState() {
    layerMasks.fill(Layers::kEverything);
    // The filter reads the masks through this pointer, so later edits to the array count for the
    // next pair tested without setting the filter again.
    filter.layerMasks = &layerMasks;
    world.getPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(btVector3(0, PhysicsWorld::kDefaultGravity, 0));
    // Static objects' boxes are refreshed when code moves them, not every step.
    world.setForceUpdateAllAabbs(false);
    // Triggers and kinematic bodies meet on purpose.
    dispatcher.setDispatcherFlags(dispatcher.getDispatcherFlags() | btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);
    // This hook is one global for the whole process, not a setting of this world. Bullet calls it
    // only for contacts where an object carries the custom material callback flag.
    gContactAddedCallback = CombineMaterials;
}

WorldState::~WorldState() {
    // Joints refer to their bodies, so they go before any body is removed. The objects must also
    // leave the world here: members are destroyed in reverse order, so the records would otherwise
    // free them while the world still listed them.
    DetachAllConstraints();
    for (auto& body : bodies) {
        if (body->linked) world.removeRigidBody(body->body.get());
        body->rigidbody->binding = nullptr;
    }
    for (auto& binding : colliders) {
        if (binding->linked && binding->object) world.removeCollisionObject(binding->object.get());
        binding->collider->binding = nullptr;
    }
    if (gContactAddedCallback == CombineMaterials) gContactAddedCallback = nullptr;
}

ColliderBinding& WorldState::Join(Collider& collider) {
    // Joining twice returns the existing record. The reference outlives growth of the list,
    // because the list holds pointers to the records.
    if (collider.binding) return *collider.binding;
    auto binding = std::make_unique<ColliderBinding>();
    binding->collider = &collider;
    binding->id = nextId++;
    collider.binding = binding.get();
    colliders.push_back(std::move(binding));
    pendingChanges = true;
    return *colliders.back();
}

void WorldState::Leave(Collider& collider, bool notify) {
    ColliderBinding* binding = collider.binding;
    if (!binding) return;
    collider.binding = nullptr;
    // The id is copied because the erase below destroys the record, and the contact tracker still
    // needs it afterwards.
    uint32_t id = binding->id;
    Unlink(*binding);
    std::erase_if(colliders, [binding](const auto& each) { return each.get() == binding; });
    pendingChanges = true;
    if (notify) contacts.Forget(id);
}

BodyBinding* WorldState::FindBody(const Collider& collider) const {
    // A character controller is moved by its own sweeps, so it never counts as part of a body,
    // even with one attached.
    if (dynamic_cast<const CharacterController*>(&collider)) return nullptr;
    Rigidbody* body = collider.AttachedRigidbody();
    return body ? body->binding : nullptr;
}

Rigidbody* WorldState::BodyOf(const Collider& collider) {
    const ColliderBinding* binding = collider.binding;
    if (!binding || !binding->linked) return collider.AttachedRigidbody();
    return binding->body ? binding->body->rigidbody : nullptr;
}

void WorldState::Sync() {
    if (topologyDirty) {
        // Cleared before the work starts, so a mark raised again further down lasts until the next
        // sync.
        topologyDirty = false;
        for (auto& binding : colliders)
            if (binding->linked && FindBody(*binding->collider) != binding->body) binding->relink = true;
    }
    // Bullet asks the filter when a pair is added, so pairs already in its cache need this pass
    // after a rule changes.
    if (refilterAll) {
        refilterAll = false;
        for (auto& binding : colliders)
            if (binding->linked && binding->object) Refilter(*binding->object);
        for (auto& body : bodies)
            if (body->linked) Refilter(*body->body);
    }
    for (size_t i = 0; i < bodies.size(); ++i)
        if (!bodies[i]->linked) LinkBody(*bodies[i]);
    for (size_t i = 0; i < colliders.size(); ++i) SyncCollider(*colliders[i]);
    for (size_t i = 0; i < bodies.size(); ++i) SyncBody(*bodies[i]);
    pendingChanges = false;
    syncedFrame = Time::FrameCount();
}

void WorldState::SyncForQuery() {
    // The synced frame starts at the largest value, so the first query always syncs. A second
    // query in the same frame with no marks costs just these tests.
    if (pendingChanges || topologyDirty || syncedFrame != Time::FrameCount()) Sync();
}

namespace {
struct WakeCallback : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        // The tag tells a body's object from a collider's own. Fixed and kinematic objects are
        // passed over, since contacts do not push them.
        if (object->getUserIndex() == kBodyTag && !object->isStaticOrKinematicObject()) object->activate(true);
        return true;
    }
};
}  // namespace

void WorldState::WakeBodiesIn(const btVector3& low, const btVector3& high) {
    WakeCallback wake;
    broadphase.aabbTest(low, high, wake);
}

}  // namespace Engine::Detail
