/*
 * Ties a collider's life to the current physics world and answers geometric questions about it.
 * Setters only mark the binding and raise the world's pending flag, leaving the work to a later
 * sync. Bounds, closest point and containment are worked out from the described shape and the
 * present transform, so they do not wait for that sync.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/WorldState.h"

namespace Engine {
namespace {

Detail::WorldState* CurrentState() {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? &world->State() : nullptr;
}

}  // namespace

// Copies the settings only: the binding stays null, so the copy has to join the world for itself.
Collider::Collider(const Collider& other) : Component(other), material(other.material), trigger(other.trigger) {}

Collider::~Collider() {
    // Only a collider that never went live gets here bound; it has no pairs to end.
    if (binding)
        if (auto* state = CurrentState()) state->Leave(*this, false);
}

void Collider::SetTrigger(bool value) {
    if (trigger == value) return;
    trigger = value;
    // The shape stays the same, so this asks for a relink and not for a rebuilt shape.
    if (binding) binding->relink = true;
    if (auto* state = CurrentState()) state->pendingChanges = true;
}

void Collider::SetMaterial(const PhysicsMaterial& value) {
    material = value;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (binding) binding->shapeDirty = true;
    if (auto* state = CurrentState()) state->pendingChanges = true;
}

Engine::Bounds Collider::Bounds() const {
    const Transform& transform = GetTransform();
    ShapeDesc desc = Describe();
    return ShapeBounds(desc, ScaleShape(desc, transform.LossyScale()), transform.Position(), transform.Rotation());
}

Vec3 Collider::ClosestPoint(Vec3 position) const {
    const Transform& transform = GetTransform();
    ShapeDesc desc = Describe();
    return ShapeClosestPoint(desc, ScaleShape(desc, transform.LossyScale()), transform.Position(), transform.Rotation(),
                             position);
}

bool Collider::Contains(Vec3 position) const {
    const Transform& transform = GetTransform();
    return ShapeContains(ScaleShape(Describe(), transform.LossyScale()), transform.Position(), transform.Rotation(),
                         position);
}

Rigidbody* Collider::AttachedRigidbody() const {
    // The climb starts at the owner itself. A body that is not live is passed over, so a live one
    // higher up can still be found.
    for (Object* at = &Owner(); at; at = at->Parent())
        if (auto* body = at->Get<Rigidbody>(); body && body->IsLive()) return body;
    return nullptr;
}

void Collider::OnEnable() {
    if (auto* state = CurrentState()) state->Join(*this);
}

void Collider::OnDisable() {
    // The binding test lets OnDestroy follow an earlier OnDisable without leaving twice.
    if (auto* state = CurrentState(); state && binding) state->Leave(*this);
}

void Collider::OnDestroy() {
    OnDisable();
}

}  // namespace Engine
