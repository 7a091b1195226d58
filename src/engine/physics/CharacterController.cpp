/*
 * Moves an upright capsule through the physics world and remembers what it touched. A move settles
 * pending collider changes, sweeps the capsule's world centre, then writes the result back to the
 * transform. The stored flags, velocity and transform stamp carry over to the next call: the
 * gravity-driven move reads the flags to decide whether a fall goes on.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/CharacterMotion.h"

namespace Engine {

ShapeDesc CharacterController::Describe() const {
    ShapeDesc desc;
    desc.kind = ShapeKind::Capsule;
    desc.center = center;
    desc.radius = radius;
    desc.height = height;
    desc.axis = Axis::Y;
    return desc;
}

Vec3 CharacterController::WorldCenter() const {
    const Transform& transform = GetTransform();
    return transform.Position() + transform.Rotation() * (center * transform.LossyScale());
}

CollisionFlags CharacterController::Move(Vec3 motion) {
    Transform& transform = GetTransform();
    float frame = Time::DeltaTime();
    if (Length(motion) < minMoveDistance) {
        velocity = Vec3{0};
        return flags = CollisionFlags::None;
    }
    PhysicsWorld* world = PhysicsWorld::Current();
    Detail::ColliderBinding* own = Binding();
    if (world && own && (own->relink || own->shapeDirty || !own->object)) {
        world->State().Sync();
        own = Binding();
    }
    if (!world || !own || !own->object) {
        transform.SetPosition(transform.Position() + motion);
        velocity = frame > 0 ? motion / frame : Vec3{0};
        return flags = CollisionFlags::None;
    }
    world->State().SyncForQuery();
    // The sweep works on the capsule's centre, the transform on the object's origin. With this
    // offset at (0, 1, 0), a centre reached at y = 3 puts the origin at y = 2.
    Vec3 offset = WorldCenter() - transform.Position();
    Vec3 before = transform.Position();
    Detail::CharacterMotion mover(world->State(), *own, *this);
    // Overlaps come from teleports, or from scenery moved into the capsule, which a periodic check catches.
    bool teleported = transform.ChangeStamp() != movedStamp;
    bool resolve = teleported || ++movesSinceCheck >= kOverlapCheckInterval;
    if (resolve) movesSinceCheck = 0;
    Vec3 reached = mover.Run(WorldCenter(), motion, resolve, flags);
    transform.SetPosition(reached - offset);
    // Read after the position is written, so that this move's own write is not taken for a
    // teleport next time.
    own->stamp = movedStamp = transform.ChangeStamp();
    velocity = frame > 0 ? (transform.Position() - before) / frame : Vec3{0};
    return flags;
}

bool CharacterController::SimpleMove(Vec3 speed) {
    float frame = Time::DeltaTime();
    PhysicsWorld* world = PhysicsWorld::Current();
    float gravity = world ? world->Gravity().y : PhysicsWorld::kDefaultGravity;
    // The flags are still those of the previous move. With gravity at -10 and frames of 0.02 s, a
    // fall from rest runs at -0.2, then -0.4 m/s.
    fallSpeed = IsGrounded() ? 0 : fallSpeed + gravity * frame;
    Move(Vec3{speed.x, 0, speed.z} * frame + Vec3{0, fallSpeed * frame, 0});
    return IsGrounded();
}

}  // namespace Engine
