/*
 * Scalar helpers for interpolation, angles in degrees, rounding and smoothing, plus a transform
 * matrix. The angle functions get the shortest turn from `DeltaAngle`, which itself rests on
 * `Repeat`. `SmoothDamp` keeps its state in the caller's `velocity`, so the same variable must be
 * passed at each step.
 */
#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {
constexpr float kFullTurn = 360.0f;
constexpr float kHalfTurn = 180.0f;
constexpr float kMinSmoothTime = 0.0001f;
// The polynomial approximation of exp(-x) used by the critically damped spring.
constexpr float kExpCoefficient2 = 0.48f;
constexpr float kExpCoefficient3 = 0.235f;
}  // namespace

float Clamp(float value, float low, float high) {
    return value < low ? low : (value > high ? high : value);
}
int Clamp(int value, int low, int high) {
    return value < low ? low : (value > high ? high : value);
}
float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
float InverseLerp(float a, float b, float value) {
    // Equal ends give 0 and avoid a division by zero.
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}
float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}
float MoveTowards(float current, float target, float maxDelta) {
    // Landing exactly on the target keeps the value from stepping past it and back.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}
float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // Returns `target` as given, not unwrapped: from 350 towards 10, a step of 30 returns 10 while
    // a step of 5 returns 355.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}
float DeltaAngle(float current, float target) {
    // The result lies above -180 and up to 180. From 350 to 10, -340 folds to 20; from 10 to 350,
    // 340 becomes -20.
    float delta = Repeat(target - current, kFullTurn);
    if (delta > kHalfTurn) delta -= kFullTurn;
    return delta;
}
float Repeat(float value, float length) {
    // `floor` rounds down, so negatives wrap upwards: -30 with length 360 gives 330.
    float folded = value - std::floor(value / length) * length;
    // Rounding can land a tiny negative value exactly on `length`.
    if (folded >= length || folded < 0) folded = 0;
    return folded;
}
float PingPong(float value, float length) {
    const float folded = Repeat(value, length * 2);
    // With length 3, a value of 4 is one past the peak and gives 2.
    return length - std::fabs(folded - length);
}
float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Also protects the division by `deltaTime` below.
    if (deltaTime <= 0) return current;
    smoothTime = std::max(kMinSmoothTime, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + kExpCoefficient2 * x * x + kExpCoefficient3 * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    // Limits speed by limiting the distance chased; the real target is kept for the overshoot
    // test.
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float originalTarget = target;
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((originalTarget - current > 0) == (output > originalTarget)) {
        output = originalTarget;
        // `output` was just set to the target, so this gives 0 and the spring comes to rest.
        velocity = (output - originalTarget) / deltaTime;
    }
    return output;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Picks the equivalent target nearest to `current`: 350 and 10 become 350 and 370, so results
    // can leave 0 to 360.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

float RoundHalfEven(float value) {
    const float floor = std::floor(value);
    const float fraction = value - floor;
    if (fraction > 0.5f) return floor + 1;
    if (fraction < 0.5f) return floor;
    // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -1.5 gives -2.
    return std::fmod(floor, 2.0f) == 0 ? floor : floor + 1;
}
int RoundToInt(float value) {
    return static_cast<int>(RoundHalfEven(value));
}
int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}
int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}
bool Approximately(float a, float b) {
    constexpr float kRelative = 1e-6f;
    // The tiny floor is there for the strict comparison below: with a purely relative tolerance, 0
    // would not match 0.
    const float tolerance =
        std::max(kRelative * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
    return std::fabs(b - a) < tolerance;
}
float Sign(float value) {
    // Zero counts as positive.
    return value >= 0 ? 1.0f : -1.0f;
}

Mat4 TRS(Vec3 position, const Quat& rotation, Vec3 scale) {
    Mat4 matrix = glm::mat4_cast(rotation);
    // Scaling the rotation's columns applies scale first, then rotation, then translation, without
    // full matrix products.
    matrix[0] *= scale.x;
    matrix[1] *= scale.y;
    matrix[2] *= scale.z;
    matrix[3] = Vec4(position, 1);
    return matrix;
}

}  // namespace Engine
