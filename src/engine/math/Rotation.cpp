/*
 * Builds, blends and compares quaternion rotations, with angles in degrees outside and radians
 * inside. Normalized, AngleAxis, LookRotation and FromToRotation fall back to the identity when
 * their input is too short to give a direction. Angle, Nlerp and Slerp treat q and -q as one
 * rotation, and RotateTowards relies on Angle and Slerp for its limited turn.
 */
#include <algorithm>
#include <cmath>

#include "engine/math/Math.h"

namespace Engine {

namespace {
constexpr float kParallelDot = 0.999999f;
constexpr float kSameRotationDot = 1.0f - 1e-6f;
constexpr float kGimbalLimit = 0.9999995f;
constexpr float kTinyLength = 1e-6f;

float Wrap360(float degrees) {
    float wrapped = Repeat(degrees, 360.0f);
    if (wrapped == 0) wrapped = 0;  // no negative zero
    return wrapped;
}

/// Any unit vector at right angles to `v`.
Vec3 Orthogonal(Vec3 v) {
    Vec3 axis = Cross(kRight, v);
    // A `v` along x makes the first cross product vanish, and such a vector cannot also lie along
    // up.
    if (SqrLength(axis) < kTinyLength) axis = Cross(kUp, v);
    return glm::normalize(axis);
}
}  // namespace

Quat Euler(Vec3 degrees) {
    const Quat qx = glm::angleAxis(degrees.x * kDegToRad, kRight);
    const Quat qy = glm::angleAxis(degrees.y * kDegToRad, kUp);
    const Quat qz = glm::angleAxis(degrees.z * kDegToRad, kForward);
    // EulerAngles reads its matrix elements on the basis of this order, so the two must change
    // together.
    return qy * qx * qz;
}

Vec3 EulerAngles(const Quat& rotation) {
    // For R = Ry * Rx * Rz: R[1][2] = -sin x, R[0][2] = sin y cos x, R[2][2] = cos y cos x,
    // R[1][0] = cos x sin z, R[1][1] = cos x cos z (row, column). GLM indexes column first.
    const glm::mat3 m = glm::mat3_cast(Normalized(rotation));
    const float sinX = Clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX), y = 0, z = 0;
    // Within about 0.06 degrees of vertical, cos x is almost zero and these atan2 calls would work
    // on rounding noise. The other branch leaves roll at 0: (90, 30, 10) reads back as (90, 20,
    // 0).
    if (std::fabs(sinX) < kGimbalLimit) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: fold the roll into the yaw.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {Wrap360(x * kRadToDeg), Wrap360(y * kRadToDeg), Wrap360(z * kRadToDeg)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    if (SqrLength(axis) < kTinyLength) return kIdentity;
    return glm::angleAxis(degrees * kDegToRad, glm::normalize(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (IsUnset(forward)) return kIdentity;
    const Vec3 f = glm::normalize(forward);
    Vec3 right = Cross(up, f);
    // `up` is parallel to `forward` or nearly zero, so it fixes no right axis.
    if (SqrLength(right) < kTinyLength) return FromToRotation(kForward, f);
    right = glm::normalize(right);
    const Vec3 trueUp = Cross(f, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    if (IsUnset(from) || IsUnset(to)) return kIdentity;
    const Vec3 a = glm::normalize(from), b = glm::normalize(to);
    const float d = Dot(a, b);
    // For opposite vectors 1 + d and the cross product both vanish, leaving nothing to normalise.
    if (d < -kParallelDot) return glm::angleAxis(kPi, Orthogonal(a));
    const Vec3 c = Cross(a, b);
    // Apart from its length this is already the half-angle quaternion: at 90 degrees, (1, axis)
    // normalises to (0.707, 0.707 * axis).
    return glm::normalize(Quat(1 + d, c.x, c.y, c.z));
}

Quat Inverse(const Quat& rotation) {
    return glm::inverse(rotation);
}

float Dot(const Quat& a, const Quat& b) {
    return glm::dot(a, b);
}

float Angle(const Quat& a, const Quat& b) {
    const float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    // Rotations less than about 0.16 degrees apart count as equal, which makes RotateTowards snap
    // to its target.
    return d > kSameRotationDot ? 0.0f : std::acos(d) * 2.0f * kRadToDeg;
}

Quat Normalized(const Quat& rotation) {
    const float length = glm::length(rotation);
    if (length < kTinyLength) return kIdentity;
    return rotation / length;
}

Quat Nlerp(const Quat& a, const Quat& b, float t) {
    t = Clamp01(t);
    const Quat target = Dot(a, b) < 0 ? -b : b;
    return Normalized(a * (1 - t) + target * t);
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
    t = Clamp01(t);
    Quat target = b;
    float cosine = Dot(a, b);
    if (cosine < 0) {
        target = -b;
        cosine = -cosine;
    }
    // The sine nears zero here, and dividing by it would magnify rounding errors.
    if (cosine > kParallelDot) return Nlerp(a, target, t);
    const float angle = std::acos(cosine);
    const float sine = std::sin(angle);
    return Normalized(a * (std::sin((1 - t) * angle) / sine) + target * (std::sin(t * angle) / sine));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0) return to;
    const float t = std::min(1.0f, maxDegreesDelta / angle);
    if (t <= 0) return from;
    return Slerp(from, to, t);
}

}  // namespace Engine
