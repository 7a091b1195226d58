#pragma once

#include "engine/math/Vector.h"

namespace Engine {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;
inline constexpr float kInfinity = 1e30f;

float Clamp(float value, float low, float high);
int Clamp(int value, int low, int high);
float Clamp01(float value);
/// `t` clamped to [0, 1].
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
/// Where `value` lies between a and b, clamped to [0, 1]; 0 when a equals b.
float InverseLerp(float a, float b, float value);
/// Like Lerp, but across the short way round 360 degrees.
float LerpAngle(float a, float b, float t);
float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);
/// The shortest difference from `current` to `target` in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
/// `value` folded into [0, length).
float Repeat(float value, float length);
float PingPong(float value, float length);
float SmoothStep(float from, float to, float t);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = kInfinity);
/// Halves go to the even neighbour: 0.5 -> 0, 1.5 -> 2, -2.5 -> -2.
float RoundHalfEven(float value);
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
bool Approximately(float a, float b);
float Sign(float value);  ///< 1 for zero, as the game's rules expect.

// Rotations. Euler angles are degrees applied about z, then x, then y; read back, each lies in [0, 360).
// Positive pitch (x) looks down.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3{x, y, z});
}
Vec3 EulerAngles(const Quat& rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Looks along `forward` with `up` as near up as it can be; identity for a zero forward.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Inverse(const Quat& rotation);
/// In degrees [0, 180].
float Angle(const Quat& a, const Quat& b);
/// t clamped to [0, 1], the short way round.
Quat Slerp(const Quat& a, const Quat& b, float t);
/// Normalised linear blend, the short way round; t clamped.
Quat Nlerp(const Quat& a, const Quat& b, float t);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegreesDelta);
Quat Normalized(const Quat& rotation);
float Dot(const Quat& a, const Quat& b);

/// The world matrix of a position, rotation and scale.
Mat4 TRS(Vec3 position, const Quat& rotation, Vec3 scale);

}  // namespace Engine
