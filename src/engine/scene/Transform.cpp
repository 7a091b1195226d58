/*
 * Stores placement as local position, rotation and scale, and derives world values from the chain
 * of parents on demand. Setters write the local values and then call MarkChanged, which makes the
 * cached world values of the whole subtree stale; the next read of LocalToWorld rebuilds them,
 * parents first. World setters convert into the parent's space before storing, so a later move of
 * the parent carries the child along.
 */
#include "engine/scene/Transform.h"

#include "engine/math/Math.h"
#include "engine/scene/Object.h"

namespace Engine {

namespace {
/// Shared by all transforms, so a stamp never repeats.
uint64_t lastStamp = 1;
}  // namespace

Transform* Transform::Parent() const {
    Object* parent = owner->Parent();
    return parent ? &parent->transform : nullptr;
}

Transform& Transform::Root() {
    return owner->Root().transform;
}

// Goes down the whole subtree even where the cache is already stale, because systems that compare
// stamps must see this change too.
void Transform::MarkChanged() {
    const uint64_t stamp = ++lastStamp;
    changeStamp = stamp;
    worldCurrent = false;
    for (const auto& child : owner->Children()) child->transform.MarkChanged();
}

void Transform::UpdateWorld() const {
    const Mat4 local = TRS(localPosition, localRotation, localScale);
    if (const Transform* parent = Parent()) {
        // This call must come before the parent's worldRotation is read below: it refreshes both
        // of the parent's cached values.
        world = parent->LocalToWorld() * local;
        worldRotation = parent->worldRotation * localRotation;
    } else {
        world = local;
        worldRotation = localRotation;
    }
    worldCurrent = true;
}

const Mat4& Transform::LocalToWorld() const {
    if (!worldCurrent) UpdateWorld();
    return world;
}
Mat4 Transform::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}

Vec3 Transform::LocalEulerAngles() const {
    return Engine::EulerAngles(localRotation);
}
void Transform::SetLocalPosition(Vec3 value) {
    localPosition = value;
    MarkChanged();
}
void Transform::SetLocalRotation(const Quat& value) {
    localRotation = Normalized(value);
    MarkChanged();
}
void Transform::SetLocalScale(Vec3 value) {
    localScale = value;
    MarkChanged();
}
void Transform::SetLocalEulerAngles(Vec3 degrees) {
    SetLocalRotation(Euler(degrees));
}

Vec3 Transform::Position() const {
    return Vec3(LocalToWorld()[3]);
}
Quat Transform::Rotation() const {
    // Called for its side effect: it brings worldRotation up to date.
    LocalToWorld();
    return worldRotation;
}
Vec3 Transform::EulerAngles() const {
    return Engine::EulerAngles(Rotation());
}
// Multiplies the local scales up the chain, without cache or rotation: x scales of 2 above and 3
// here give 6, however the child is turned.
Vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? parent->LossyScale() * localScale : localScale;
}

void Transform::SetPosition(Vec3 value) {
    const Transform* parent = Parent();
    // Under an unrotated parent at x 10 with scale 2, a world x of 14 is stored as 2.
    localPosition = parent ? parent->InverseTransformPoint(value) : value;
    MarkChanged();
}
void Transform::SetRotation(const Quat& value) {
    const Transform* parent = Parent();
    // World rotation is parent times local, so the parent's inverse goes on the left. Normalizing
    // stops rounding errors from building up over repeated turns.
    localRotation = Normalized(parent ? Inverse(parent->Rotation()) * value : value);
    MarkChanged();
}
void Transform::SetEulerAngles(Vec3 degrees) {
    SetRotation(Euler(degrees));
}
void Transform::SetPositionAndRotation(Vec3 position, const Quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 Transform::Forward() const {
    return Rotation() * kForward;
}
Vec3 Transform::Right() const {
    return Rotation() * kRight;
}
Vec3 Transform::Up() const {
    return Rotation() * kUp;
}
void Transform::SetForward(Vec3 direction) {
    SetRotation(LookRotation(direction));
}

void Transform::Translate(Vec3 offset, bool worldSpace) {
    // A local offset is turned but not scaled, so its length is in world units.
    SetPosition(Position() + (worldSpace ? offset : TransformDirection(offset)));
}
void Transform::Rotate(Vec3 degrees, bool worldSpace) {
    // A turn multiplied on the left acts about the world's axes, one on the right about the
    // object's own.
    if (worldSpace)
        SetRotation(Euler(degrees) * Rotation());
    else
        SetLocalRotation(localRotation * Euler(degrees));
}
void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    // Moving left the rotation untouched, so this still turns the old one.
    SetRotation(turn * Rotation());
}
void Transform::LookAt(Vec3 target, Vec3 worldUp) {
    const Vec3 direction = target - Position();
    // Without a direction to look in, the rotation stays as it was.
    if (!IsUnset(direction)) SetRotation(LookRotation(direction, worldUp));
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    // The fourth component of 1 lets the matrix's translation in; the vector methods pass 0 to
    // keep it out.
    return Vec3(LocalToWorld() * Vec4(local, 1));
}
Vec3 Transform::InverseTransformPoint(Vec3 point) const {
    return Vec3(WorldToLocal() * Vec4(point, 1));
}
Vec3 Transform::TransformDirection(Vec3 local) const {
    return Rotation() * local;
}
Vec3 Transform::InverseTransformDirection(Vec3 direction) const {
    return Inverse(Rotation()) * direction;
}
Vec3 Transform::TransformVector(Vec3 local) const {
    return Vec3(LocalToWorld() * Vec4(local, 0));
}
Vec3 Transform::InverseTransformVector(Vec3 vector) const {
    return Vec3(WorldToLocal() * Vec4(vector, 0));
}

}  // namespace Engine
