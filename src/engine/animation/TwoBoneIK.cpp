#include "engine/animation/TwoBoneIK.h"

#include <cmath>

#include "engine/math/Math.h"

namespace Engine {
namespace {

constexpr float kMinLength = 1e-5f;
/// A fully straight limb has no bend plane; stop just short of it.
constexpr float kReachFraction = 0.99999f;

float InteriorAngle(float a, float b, float c) {
    const float cosine = (a * a + b * b - c * c) / (2 * a * b);
    return std::acos(Clamp(cosine, -1.0f, 1.0f));
}

/// The axis the middle joint bends about: the present bend plane, else the hint's, else the fallback's. It must
/// be square to the bones for the bend to change the reach by the angle turned.
Vec3 BendAxis(const LimbPose& limb, Vec3 hint, Vec3 fallbackBend) {
    const Vec3 bone = limb.middle - limb.upper;
    Vec3 axis = Normalized(Cross(bone, limb.end - limb.middle));
    if (!IsUnset(axis)) return axis;
    axis = Normalized(Cross(bone, hint - limb.upper));
    if (!IsUnset(axis)) return axis;
    axis = Normalized(Cross(bone, fallbackBend));
    return IsUnset(axis) ? Normalized(Cross(bone, Vec3{0, 0, 1})) : axis;
}

/// The turn about the target line that brings the middle joint toward the hint's side.
Quat TowardHint(Vec3 upper, Vec3 middle, Vec3 target, Vec3 hint, float weight) {
    const Vec3 line = Normalized(target - upper);
    if (weight <= 0 || IsUnset(line)) return kIdentity;
    const Vec3 bend = ProjectOnPlane(middle - upper, line);
    const Vec3 wanted = ProjectOnPlane(hint - upper, line);
    if (IsUnset(bend) || IsUnset(wanted)) return kIdentity;
    // About the target line itself, so the end stays put whatever the angle (a half turn included).
    const float radians = std::atan2(Dot(Cross(bend, wanted), line), Dot(bend, wanted));
    return AngleAxis(radians * kRadToDeg * Clamp01(weight), line);
}

}  // namespace

LimbTurn SolveTwoBone(const LimbPose& limb, Vec3 target, Vec3 hint, float hintWeight, Vec3 fallbackBend) {
    const float a = Distance(limb.upper, limb.middle);
    const float b = Distance(limb.middle, limb.end);
    const Vec3 toTarget = target - limb.upper;
    if (a < kMinLength || b < kMinLength || IsUnset(toTarget)) return {};
    const float reach = Clamp(Length(toTarget), std::abs(a - b) + kMinLength, (a + b) * kReachFraction);
    const Vec3 axis = BendAxis(limb, hint, fallbackBend);

    // Open or close the middle joint until the end lies `reach` from the upper joint.
    const float present = InteriorAngle(a, b, Distance(limb.upper, limb.end));
    const float wanted = InteriorAngle(a, b, reach);
    LimbTurn turn;
    turn.middle = AngleAxis((present - wanted) * kRadToDeg, axis);
    const Vec3 bentEnd = limb.middle + turn.middle * (limb.end - limb.middle);

    // Swing the whole limb onto the target line, then about it toward the hint.
    const Quat swing = FromToRotation(bentEnd - limb.upper, toTarget);
    const Vec3 swungMiddle = limb.upper + swing * (limb.middle - limb.upper);
    const Quat twist = TowardHint(limb.upper, swungMiddle, target, hint, hintWeight);
    turn.upper = Normalized(twist * swing);
    // The middle bone's turn was about its own joint before the upper one moved; carry it into the new frame.
    turn.middle = Normalized(turn.upper * turn.middle * Inverse(turn.upper));
    return turn;
}

LimbPose Apply(const LimbPose& limb, const LimbTurn& turn) {
    LimbPose result;
    result.upper = limb.upper;
    result.middle = limb.upper + turn.upper * (limb.middle - limb.upper);
    result.end = result.middle + turn.middle * (turn.upper * (limb.end - limb.middle));
    return result;
}

}  // namespace Engine
