#pragma once

#include <cstdint>

#include "engine/math/Vector.h"

namespace Engine {

class Object;

/// The placement of an object relative to its parent. Each object has exactly one, as `Object::transform`.
/// World values are computed on read from the chain of parents and cached until something above changes.
class Transform {
public:
    explicit Transform(Object& owner) : owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& Owner() const { return *owner; }
    Transform* Parent() const;
    Transform& Root();

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    Vec3 LocalEulerAngles() const;
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(const Quat& value);
    void SetLocalScale(Vec3 value);
    void SetLocalEulerAngles(Vec3 degrees);

    Vec3 Position() const;
    Quat Rotation() const;
    /// Each angle in [0, 360).
    Vec3 EulerAngles() const;
    /// The world scale, ignoring shear.
    Vec3 LossyScale() const;
    void SetPosition(Vec3 value);
    void SetRotation(const Quat& value);
    void SetEulerAngles(Vec3 degrees);
    void SetPositionAndRotation(Vec3 position, const Quat& rotation);

    Vec3 Forward() const;
    Vec3 Right() const;
    Vec3 Up() const;
    /// Turns the object so that its forward axis is `direction`.
    void SetForward(Vec3 direction);

    void Translate(Vec3 offset, bool worldSpace = false);
    /// Rotates by euler degrees about the local axes, or the world's.
    void Rotate(Vec3 degrees, bool worldSpace = false);
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    void LookAt(Vec3 target, Vec3 worldUp = kUp);

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Rotation only.
    Vec3 TransformDirection(Vec3 local) const;
    Vec3 InverseTransformDirection(Vec3 world) const;
    /// Rotation and scale.
    Vec3 TransformVector(Vec3 local) const;
    Vec3 InverseTransformVector(Vec3 world) const;

    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const;

    /// Rises whenever this transform or one above it changes; systems compare it with what they saw last.
    uint64_t ChangeStamp() const { return changeStamp; }

private:
    friend class Object;
    friend struct ObjectAccess;
    void MarkChanged();

    Object* owner;
    Vec3 localPosition{0, 0, 0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1, 1, 1};
    void UpdateWorld() const;

    mutable Mat4 world{1};
    mutable Quat worldRotation{1, 0, 0, 0};
    mutable bool worldCurrent = false;
    uint64_t changeStamp = 1;
};

}  // namespace Engine
