#pragma once

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine {

// Space is left-handed: x right, y up, z forward. Single precision throughout.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline const Quat kIdentity{1, 0, 0, 0};

inline float Length(Vec2 v) {
    return glm::length(v);
}
inline float Length(Vec3 v) {
    return glm::length(v);
}
inline float SqrLength(Vec2 v) {
    return glm::dot(v, v);
}
inline float SqrLength(Vec3 v) {
    return glm::dot(v, v);
}
inline float Distance(Vec3 a, Vec3 b) {
    return glm::length(a - b);
}
inline float Distance(Vec2 a, Vec2 b) {
    return glm::length(a - b);
}
inline float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
inline float Dot(Vec2 a, Vec2 b) {
    return glm::dot(a, b);
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
/// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 v);
Vec2 Normalized(Vec2 v);
inline Vec3 Scale(Vec3 a, Vec3 b) {
    return a * b;
}
/// A vector counts as unset when its squared length is below 1e-10.
inline bool IsUnset(Vec3 v) {
    return SqrLength(v) < 1e-10f;
}

/// Without its component along the plane's normal.
Vec3 ProjectOnPlane(Vec3 v, Vec3 planeNormal);
Vec3 Project(Vec3 v, Vec3 onNormal);
Vec3 Reflect(Vec3 direction, Vec3 normal);
/// Unsigned, in degrees [0, 180].
float Angle(Vec3 from, Vec3 to);
/// In degrees, positive clockwise seen from the tip of `axis`, as the left-handed rule has it.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistanceDelta);
/// Turns `current` toward `target` by at most `maxRadiansDelta` and changes its length by at most `maxLengthDelta`.
Vec3 RotateTowards(Vec3 current, Vec3 target, float maxRadiansDelta, float maxLengthDelta);
/// Clamped to [0, 1].
Vec3 Lerp(Vec3 a, Vec3 b, float t);
Vec2 Lerp(Vec2 a, Vec2 b, float t);
/// Spherical between directions, lengths interpolated linearly; t clamped.
Vec3 Slerp(Vec3 a, Vec3 b, float t);
/// A critically damped follow; `velocity` carries the state between calls. No speed limit when maxSpeed is infinite.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed = 1e30f);

}  // namespace Engine
