/*
 * Implements vector projection, angles, limited movement, interpolation and spring smoothing.
 * Vectors too short to have a direction get a zero result or a linear fallback, so that nothing is
 * divided by a length near zero. RotateTowards and Slerp split a vector into direction and length,
 * turn the direction through TurnToward and change the length separately. SmoothDamp keeps its
 * state in the caller's `velocity`, which must be passed back unchanged on the next call.
 */
#include "engine/math/Vector.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Math.h"

namespace Engine {

namespace {
constexpr float kMinLength = 1e-5f;
constexpr float kMinSqrLength = 1e-15f;
constexpr float kParallelDot = 0.999999f;
constexpr float kMinSmoothTime = 0.0001f;
// The polynomial approximation of exp(-x) used by the critically damped spring, as in the scalar version.
constexpr float kExpCoefficient2 = 0.48f;
constexpr float kExpCoefficient3 = 0.235f;

// Stops exactly at `to`: from 2 to 5 by at most 1 gives 3, while from 2 to 1.5 gives 1.5. A
// negative `maxDelta` moves away.
float ClampedMove(float from, float to, float maxDelta) {
    const float delta = to - from;
    return delta > 0 ? from + std::min(delta, maxDelta) : from - std::min(-delta, maxDelta);
}

Vec3 Orthogonal(Vec3 v) {
    Vec3 axis = Cross(kRight, v);
    if (SqrLength(axis) < kMinLength) axis = Cross(kUp, v);
    return glm::normalize(axis);
}

/// Turns unit `from` by `radians` in the plane it shares with unit `to`, toward `to`.
Vec3 TurnToward(Vec3 from, Vec3 to, float radians) {
    const float d = Dot(from, to);
    // Opposite vectors share no single plane, so any perpendicular axis serves. Nearly equal ones
    // would also give a vanishing cross product; both callers handle those before calling.
    const Vec3 axis = d < -kParallelDot ? Orthogonal(from) : glm::normalize(Cross(from, to));
    return glm::angleAxis(radians, axis) * from;
}
}  // namespace

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > kMinLength ? v / length : Vec3{0, 0, 0};
}
Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > kMinLength ? v / length : Vec2{0, 0};
}

Vec3 Project(Vec3 v, Vec3 onNormal) {
    const float sqr = SqrLength(onNormal);
    if (sqr < kMinSqrLength) return {0, 0, 0};
    // Dividing by the squared length lets `onNormal` have any length: (3, 4, 0) onto (2, 0, 0)
    // gives (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqr);
}
Vec3 ProjectOnPlane(Vec3 v, Vec3 planeNormal) {
    return v - Project(v, planeNormal);
}
Vec3 Reflect(Vec3 direction, Vec3 normal) {
    // Holds for a unit `normal` only, as nothing here divides by its length.
    return direction - 2.0f * Dot(normal, direction) * normal;
}

float Angle(Vec3 from, Vec3 to) {
    const float denominator = std::sqrt(SqrLength(from) * SqrLength(to));
    if (denominator < kMinSqrLength) return 0;
    // Rounding can take the cosine slightly past 1, where acos would return NaN.
    return std::acos(Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * kRadToDeg;
}
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    const float sqr = SqrLength(v);
    // SmoothDamp's default limit of 1e30 overflows to infinity when squared, so the vector then
    // passes through untouched.
    if (sqr <= maxLength * maxLength) return v;
    return v * (maxLength / std::sqrt(sqr));
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistanceDelta) {
    const Vec3 delta = target - current;
    const float sqr = SqrLength(delta);
    // Returning `target` itself, not a computed point, lets callers test for arrival with ==, as
    // the link traversal does. The zero check also prevents a division by zero below.
    if (sqr == 0 || (maxDistanceDelta >= 0 && sqr <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + delta * (maxDistanceDelta / std::sqrt(sqr));
}

Vec3 RotateTowards(Vec3 current, Vec3 target, float maxRadiansDelta, float maxLengthDelta) {
    const float currentLength = Length(current), targetLength = Length(target);
    if (currentLength <= kMinLength || targetLength <= kMinLength) return MoveTowards(current, target, maxLengthDelta);
    const Vec3 from = current / currentLength, to = target / targetLength;
    const float d = Dot(from, to);
    // Nearly parallel directions give no reliable turning axis, so the remaining difference is
    // closed in a straight line.
    if (d > kParallelDot) return MoveTowards(current, target, maxLengthDelta);
    const float angle = std::acos(Clamp(d, -1.0f, 1.0f));
    const Vec3 turned = TurnToward(from, to, std::min(maxRadiansDelta, angle));
    return turned * ClampedMove(currentLength, targetLength, maxLengthDelta);
}

Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * Clamp01(t);
}
Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * Clamp01(t);
}

Vec3 Slerp(Vec3 a, Vec3 b, float t) {
    t = Clamp01(t);
    const float lengthA = Length(a), lengthB = Length(b);
    if (lengthA <= kMinLength || lengthB <= kMinLength) return Lerp(a, b, t);
    const Vec3 from = a / lengthA, to = b / lengthB;
    const float d = Dot(from, to);
    if (d > kParallelDot) return Lerp(a, b, t);
    const float angle = std::acos(Clamp(d, -1.0f, 1.0f));
    // With lengths 2 and 4, 90 degrees apart, t = 0.5 gives a vector turned by 45 degrees and 3
    // long.
    return TurnToward(from, to, angle * t) * LerpUnclamped(lengthA, lengthB, t);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Leaves `velocity` as it was, and keeps the division by `deltaTime` further down valid.
    if (deltaTime <= 0) return current;
    smoothTime = std::max(kMinSmoothTime, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // For smoothTime 0.5 and deltaTime 0.1, x is 0.4 and decay about 0.670, close to exp(-0.4).
    const float decay = 1.0f / (1.0f + x + kExpCoefficient2 * x * x + kExpCoefficient3 * x * x * x);
    const Vec3 change = ClampLength(current - target, maxSpeed * smoothTime);
    const Vec3 originalTarget = target;
    // When the speed limit shortened `change`, the spring aims at a nearer point; the real target
    // is kept for the overshoot test.
    target = current - change;
    const Vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vec3 output = target + (change + temp) * decay;
    // Never overshoot the target.
    if (Dot(originalTarget - current, output - originalTarget) > 0) {
        output = originalTarget;
        // `output` is already on the target, so this sets the velocity to zero and the next call
        // starts from rest.
        velocity = (output - originalTarget) / deltaTime;
    }
    return output;
}

}  // namespace Engine
