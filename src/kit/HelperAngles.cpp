/*
 * Works in degrees on headings, pitches and arrival tests. Directions become Euler angles through
 * LookRotation, and AngleDelta reduces the difference of two angles to the shorter signed turn, so
 * the AngleBetween overloads cross the 0/360 seam without a jump. Nothing here keeps state, and
 * only ReachedPositionAndRotationAccurate writes to its arguments.
 */
#include <cmath>

#include "engine/math/Math.h"
#include "engine/scene/Transform.h"
#include "kit/Helper.h"

namespace Halvorn::Brask::Scripts::Helper {
namespace {

constexpr float kFullTurn = 360;
constexpr float kHalfTurn = 180;
/// Below this, angles counted back from zero read as small offsets rather than as their positive equivalent.
constexpr float kConvertThreshold = 310;
constexpr float kReachedBound = 0.2f;

bool Within(float difference, float bound) {
    return std::fabs(difference) < bound;
}

}  // namespace

float Fold(float angle) {
    return angle > kHalfTurn ? angle - kFullTurn : angle;
}

// The signed turn from b to a, above -180 and up to 180. For a = 10 and b = 350, Fold gives 10 and
// -10, so the result is 20; swapped, d = -20 wraps to 340 and comes back as -20.
float AngleDelta(float a, float b) {
    const float d = Fold(a) - Fold(b);
    float r = d - kFullTurn * std::floor(d / kFullTurn);
    // A tiny negative d can round to a full 360 here; the return then makes it 0.
    r = Clamp(r, 0.0f, kFullTurn);
    return r > kHalfTurn ? r - kFullTurn : r;
}

float YawOf(Vec3 direction) {
    return EulerAngles(LookRotation(direction)).y;
}

float PitchOf(Vec3 direction) {
    return EulerAngles(LookRotation(direction)).x;
}

// Compares headings only. An unset direction gives 0, which a caller can't tell from two aligned
// directions.
float AngleBetween(Vec3 direction1, Vec3 direction2) {
    if (IsUnset(direction1) || IsUnset(direction2)) return 0;
    return AngleDelta(YawOf(direction2), YawOf(direction1));
}

Vec2 AngleBetween(Vec3 direction1, const Transform& obj) {
    const Vec3 own = EulerAngles(LookRotation(direction1));
    const Vec3 angles = obj.EulerAngles();
    return {AngleDelta(angles.x, own.x), AngleDelta(angles.y, own.y)};
}

// Only position1.y is used, as a heading in degrees; the unnamed string merely selects this
// overload.
float AngleBetween(Vec3 direction1, Vec3 position1, std::string_view) {
    return AngleDelta(position1.y, YawOf(direction1));
}

// Angles from 0 up pass unchanged. Of the negative ones, -30 becomes 330, which is over the
// threshold and returns as 30, while -90 returns as 270.
float ConvertAngle(float angle) {
    if (angle >= 0) return angle;
    const float sum = angle + kFullTurn;
    return sum > kConvertThreshold ? std::fabs(sum - kFullTurn) : sum;
}

float ClampAngle(float angle, float min, float max) {
    // Whole turns keep a look angle from growing without end; the caller's limits then apply.
    while (angle < -kFullTurn) angle += kFullTurn;
    while (angle > kFullTurn) angle -= kFullTurn;
    return Clamp(angle, min, max);
}

bool IsBetween(double testValue, double bound1, double bound2) {
    const double low = bound1 < bound2 ? bound1 : bound2;
    const double high = bound1 < bound2 ? bound2 : bound1;
    return testValue >= low && testValue <= high;
}

Vec2 RadianToVector2(float radian) {
    return {std::cos(radian), std::sin(radian)};
}

Vec2 DegreeToVector2(float degree) {
    return RadianToVector2(degree * 0.017453292f);
}

bool ReachedPositionAndRotation(Vec3 position1, Vec3 position2, Vec3 angles1, Vec3 angles2) {
    for (int axis = 0; axis < 3; ++axis)
        if (!Within(position1[axis] - position2[axis], kReachedBound)) return false;
    for (int axis = 0; axis < 3; ++axis)
        if (!Within(angles1[axis] - angles2[axis], kReachedBound)) return false;
    return true;
}

bool ReachedPositionAndRotation(Vec3 position1, Vec3 position2, float positionDelta) {
    for (int axis = 0; axis < 3; ++axis)
        if (!Within(position1[axis] - position2[axis], positionDelta)) return false;
    return true;
}

// On success the targets are copied into position1 and angles1, so the caller ends exactly on
// them. Both tests come before the writes, so a failure changes neither.
bool ReachedPositionAndRotationAccurate(Vec3& position1, Vec3 position2, Vec3& angles1, Vec3 angles2,
                                        float rotationError, float positionError) {
    for (int axis = 0; axis < 3; ++axis)
        if (!Within(position1[axis] - position2[axis], positionError)) return false;
    for (int axis = 0; axis < 3; ++axis) {
        float error = std::fabs(angles1[axis] - angles2[axis]);
        // Takes the short way round: 359.9 against 0.1 differs by 359.8, which becomes about -0.2,
        // and Within ignores the sign.
        if (error > kHalfTurn) error -= kFullTurn;
        if (!Within(error, rotationError)) return false;
    }
    position1 = position2;
    angles1 = angles2;
    return true;
}

}  // namespace Halvorn::Brask::Scripts::Helper
