/*
 * Converts vectors, rotations and transforms between the engine's types and Bullet's, component by
 * component, with no change of axes or scale.
 */
#pragma once

#include "engine/math/Vector.h"
#include "engine/physics/internal/Bullet.h"

namespace Engine::Detail {

inline btVector3 ToBt(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quat FromBt(const btQuaternion& q) {
    // The engine's quaternion takes w first, Bullet's takes it last.
    return Quat{q.w(), q.x(), q.y(), q.z()};
}
inline btTransform ToBt(Vec3 position, const Quat& rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}

}  // namespace Engine::Detail
