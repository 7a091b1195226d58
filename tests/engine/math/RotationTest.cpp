#include <gtest/gtest.h>

#include "engine/math/Math.h"

namespace Engine {
namespace {

constexpr float kTolerance = 1e-4f;

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

/// The same rotation, whichever of the two quaternions names it.
void ExpectSameRotation(const Quat& a, const Quat& b) {
    EXPECT_NEAR(std::fabs(Dot(a, b)), 1.0f, kTolerance);
}

struct EulerCase {
    Vec3 euler;
    Vec3 direction;  ///< Where forward points after the rotation.
};

TEST(Rotation, EulerAnglesTurnForwardAsTheSpaceRulesSay) {
    const float half = std::sqrt(0.5f);
    const EulerCase cases[] = {
        {{30, 0, 0}, {0, -0.5f, std::sqrt(0.75f)}},  // positive pitch looks down
        {{-90, 0, 0}, {0, 1, 0}},
        {{0, 90, 0}, {1, 0, 0}},  // positive yaw turns right, seen from above
        {{0, -45, 0}, {-half, 0, half}},
        {{0, 0, 90}, {0, 0, 1}},  // roll leaves forward alone
        {{45, 90, 0}, {half, -half, 0}},
    };
    for (const auto& c : cases) ExpectNear(Euler(c.euler) * kForward, c.direction);
    // Roll applies first: it turns the up axis, which yaw and pitch then carry along.
    ExpectNear(Euler(0, 90, 90) * kUp, {0, 0, 1});
    ExpectNear(Euler(0, 0, 90) * kRight, {0, 1, 0});
}

TEST(Rotation, EulerAnglesReadBackInTheirRange) {
    const Vec3 cases[] = {{10, 20, 30}, {-10, -20, -30}, {80, 190, 350}, {0, 0, 0}, {270, 45, 0}, {5, 359.5f, 181}};
    for (const Vec3& euler : cases) {
        const Vec3 back = EulerAngles(Euler(euler));
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(back[axis], 0.0f);
            EXPECT_LT(back[axis], 360.0f);
        }
        ExpectSameRotation(Euler(back), Euler(euler));
    }
    ExpectNear(EulerAngles(Euler(-10, -20, -30)), {350, 340, 330}, 1e-3f);
    ExpectNear(EulerAngles(Euler(30, 0, 0)), {30, 0, 0}, 1e-3f);
    // Straight down: roll and yaw can no longer be told apart, but the rotation survives.
    ExpectSameRotation(Euler(EulerAngles(Euler(90, 30, 0))), Euler(90, 30, 0));
}

TEST(Rotation, LookRotationPointsForwardWithUpAsNearUpAsPossible) {
    const Vec3 cases[] = {{1, 0, 0}, {0, 0, -1}, {1, 2, 3}, {-3, -1, 0.5f}, {0, 1, 0}, {0, -1, 0}};
    for (const Vec3& forward : cases) {
        const Quat look = LookRotation(forward);
        ExpectNear(look * kForward, Normalized(forward));
        if (std::fabs(Normalized(forward).y) < 0.99f) {
            EXPECT_NEAR(Dot(look * kRight, kUp), 0, kTolerance) << "no roll";
            EXPECT_GT(Dot(look * kUp, kUp), 0) << "upright";
        }
    }
    // Left-handed: looking along +x, the right hand points along -z.
    ExpectNear(LookRotation({1, 0, 0}) * kRight, {0, 0, -1});
    ExpectSameRotation(LookRotation({0, 0, 0}), kIdentity);
    ExpectNear(LookRotation({0, 0, 1}, {1, 0, 0}) * kUp, {1, 0, 0});
}

TEST(Rotation, FromToAndRotateTowards) {
    const std::pair<Vec3, Vec3> pairs[] = {
        {{0, 0, 1}, {1, 0, 0}}, {{1, 2, 3}, {-2, 0, 1}}, {{0, 1, 0}, {0, -1, 0}}, {{1, 0, 0}, {1, 0, 0}}};
    for (const auto& [from, to] : pairs) ExpectNear(FromToRotation(from, to) * Normalized(from), Normalized(to));

    const Quat target = Euler(0, 90, 0);
    const Quat step = RotateTowards(kIdentity, target, 30);
    EXPECT_NEAR(Angle(kIdentity, step), 30, 1e-2f);
    EXPECT_NEAR(Angle(step, target), 60, 1e-2f);
    ExpectSameRotation(RotateTowards(kIdentity, target, 200), target);  // no overshoot
    EXPECT_NEAR(Angle(Euler(0, 10, 0), Euler(0, 350, 0)), 20, 1e-2f);   // the short way round
}

TEST(Rotation, AngleAxisAndSignedAngleAgreeWithTheLeftHandRule) {
    ExpectNear(AngleAxis(90, kUp) * kForward, kRight);
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, kTolerance);
    EXPECT_NEAR(SignedAngle(kRight, kForward, kUp), -90, kTolerance);
    EXPECT_NEAR(Angle(Vec3{1, 0, 0}, Vec3{1, 1, 0}), 45, kTolerance);
}

TEST(Rotation, SlerpTakesTheShortWayAndClamps) {
    const Quat a = Euler(0, 10, 0), b = Euler(0, 350, 0);
    EXPECT_NEAR(EulerAngles(Slerp(a, b, 0.5f)).y, 0, 1e-2f);
    ExpectSameRotation(Slerp(a, -b, 2.0f), b);
    ExpectSameRotation(Nlerp(a, b, -1.0f), a);
}

}  // namespace
}  // namespace Engine
