/*
 * Checks the scalar, vector, curve, geometry and color helpers against small inputs whose answers
 * can be worked out by hand. The tests share no state; the one value carried between calls is the
 * velocity that SmoothDamp takes by reference and the caller keeps. Many cases sit on edges where
 * a simple formula goes wrong: ties, wrap-around, zero-width ranges, zero time and rays that miss.
 */
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Geometry.h"
#include "engine/math/Math.h"

namespace Engine {
namespace {

TEST(Scalar, RoundingSendsHalvesToTheEvenNeighbour) {
    const std::pair<float, float> cases[] = {{0.5f, 0},   {1.5f, 2}, {2.5f, 2}, {-0.5f, 0},  {-1.5f, -2},
                                             {-2.5f, -2}, {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}, {7, 7}};
    for (const auto& [value, rounded] : cases) {
        EXPECT_EQ(RoundHalfEven(value), rounded) << value;
        EXPECT_EQ(RoundToInt(value), static_cast<int>(rounded)) << value;
    }
    EXPECT_EQ(FloorToInt(-0.5f), -1);
    EXPECT_EQ(CeilToInt(-0.5f), 0);
}

TEST(Scalar, AnglesFoldTheShortWay) {
    struct Case {
        float current, target, delta;
    };
    // The difference is folded into the range above -180 up to and including 180. From 10 to 350
    // it is 340, folded to -20; from 0 to -180 it lands on the open end and so reads +180.
    const Case cases[] = {{10, 350, -20}, {350, 10, 20}, {0, 180, 180}, {0, -180, 180},
                          {0, 540, 180},  {90, 90, 0},   {-720, 30, 30}};
    for (const auto& c : cases) EXPECT_NEAR(DeltaAngle(c.current, c.target), c.delta, 1e-4f);
    // The result is not wrapped: half of the 20 degree turn added to 350 gives 360, not 0.
    EXPECT_NEAR(LerpAngle(350, 10, 0.5f), 360, 1e-4f);
    EXPECT_FLOAT_EQ(MoveTowardsAngle(350, 10, 5), 355);
    EXPECT_FLOAT_EQ(Repeat(-1, 360), 359);
    EXPECT_FLOAT_EQ(Repeat(720, 360), 0);
    // -1e-9 + 360 rounds to exactly 360 in a float, which lies outside the half-open range, so a
    // plain wrap by addition would fail the second check.
    EXPECT_GE(Repeat(-1e-9f, 360), 0);
    EXPECT_LT(Repeat(-1e-9f, 360), 360);
    EXPECT_FLOAT_EQ(PingPong(3, 2), 1);
}

TEST(Scalar, InterpolationClampsWhereItSays) {
    EXPECT_FLOAT_EQ(Lerp(0, 10, 2), 10);
    EXPECT_FLOAT_EQ(LerpUnclamped(0, 10, 2), 20);
    // A range of no width would divide by zero; it answers 0 instead.
    EXPECT_FLOAT_EQ(InverseLerp(2, 2, 5), 0);
    EXPECT_FLOAT_EQ(InverseLerp(0, 10, 15), 1);
    EXPECT_FLOAT_EQ(MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(MoveTowards(0, 1, 3), 1);
    EXPECT_FLOAT_EQ(Sign(0), 1);
    EXPECT_FLOAT_EQ(SmoothStep(0, 1, 0.5f), 0.5f);
    EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Approximately(1.0f, 1.001f));
}

TEST(Scalar, SmoothDampSettlesWithoutOvershootAndStandsStillWithoutTime) {
    float value = 0, velocity = 0;
    float highest = 0;
    for (int frame = 0; frame < 300; ++frame) {
        // 300 frames are 5 s, many times the 0.3 s smoothing time. `highest` is kept over the
        // whole run because an overshoot could be gone again by the end.
        value = SmoothDamp(value, 10, velocity, 0.3f, 1.0f / 60);
        highest = std::max(highest, value);
    }
    EXPECT_NEAR(value, 10, 1e-3f);
    EXPECT_LE(highest, 10.0f);

    velocity = 5;
    // With no time passed, both value and velocity must come back untouched; a velocity worked out
    // by dividing by the step would break here.
    EXPECT_FLOAT_EQ(SmoothDamp(3, 10, velocity, 0.3f, 0), 3);
    EXPECT_FLOAT_EQ(velocity, 5);

    // The speed limit holds.
    velocity = 0;
    const float moved = SmoothDamp(0, 1000, velocity, 1, 0.1f, 2);
    // Speed 2 over 0.1 s allows 0.2, and the margin raises the bound to 0.203.
    EXPECT_LE(moved, 2 * 0.1f * 1.01f + 1e-3f);

    Vec3 velocity3{0, 0, 0};
    Vec3 position{0, 0, 0};
    for (int frame = 0; frame < 300; ++frame) position = SmoothDamp(position, {3, 0, 4}, velocity3, 0.2f, 1.0f / 60);
    EXPECT_NEAR(Distance(position, {3, 0, 4}), 0, 1e-3f);

    float angle = 350, angularVelocity = 0;
    for (int frame = 0; frame < 300; ++frame) angle = SmoothDampAngle(angle, 10, angularVelocity, 0.2f, 1.0f / 60);
    EXPECT_NEAR(DeltaAngle(angle, 10), 0, 1e-2f);
    // The angle runs on past 360 to about 370, which the folded check above cannot tell from 10
    // reached the long way down.
    EXPECT_GT(angle, 359) << "went the short way, through 360";
}

TEST(Vectors, DirectionsAndProjections) {
    EXPECT_EQ(Normalized(Vec3{0, 0, 1e-7f}), Vec3(0, 0, 0));
    EXPECT_EQ(ProjectOnPlane({1, 2, 3}, kUp), Vec3(1, 0, 3));
    EXPECT_EQ(Reflect({1, -1, 0}, kUp), Vec3(1, 1, 0));
    EXPECT_EQ(ClampLength({3, 0, 4}, 1), Vec3(0.6f, 0, 0.8f));
    EXPECT_EQ(MoveTowards(Vec3{0, 0, 0}, Vec3{0, 0, 10}, 4), Vec3(0, 0, 4));
    // The turn is given in radians and the length has a step of its own: 45 of the 90 degrees, and
    // 2 grows by 1 towards 4.
    const Vec3 turned = RotateTowards(kForward * 2.0f, kRight * 4.0f, 45 * kDegToRad, 1);
    EXPECT_NEAR(Length(turned), 3, 1e-4f);
    EXPECT_NEAR(Angle(turned, kForward), 45, 1e-3f);
    const Vec3 halfway = Slerp(kForward, kRight * 3.0f, 0.5f);
    EXPECT_NEAR(Length(halfway), 2, 1e-4f);
    EXPECT_NEAR(Angle(halfway, kForward), 45, 1e-3f);
}

TEST(Curves, HermiteSegmentsClampedOutsideTheirKeys) {
    const Curve line = Curve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(line.Evaluate(1), 2);
    EXPECT_FLOAT_EQ(line.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(line.Evaluate(5), 4);
    const Curve ease = Curve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);
    EXPECT_FLOAT_EQ(Curve().Evaluate(3), 0);
    Curve added;
    // Keys go in at times 2, 0 and 1 and are kept sorted by time, so index 1 holds the key added
    // last.
    added.AddKey({2, 20});
    added.AddKey({0, 0});
    added.AddKey({1, 10, 10, 10});
    EXPECT_FLOAT_EQ(added.Keys()[1].time, 1);
    EXPECT_FLOAT_EQ(added.Evaluate(1), 10);
    EXPECT_FLOAT_EQ(added.Duration(), 2);
}

TEST(Geometry, BoxesPlanesAndRays) {
    Bounds box = Bounds::FromMinMax({-1, -1, -1}, {1, 1, 1});
    EXPECT_FLOAT_EQ(box.IntersectRay({{0, 0, -5}, {0, 0, 1}}), 4);
    EXPECT_FLOAT_EQ(box.IntersectRay({{0, 0, 0}, {0, 0, 1}}), 0);
    // A negative distance stands for no hit, both for a ray that passes by and for a box behind
    // its origin. Zero is a hit, from inside.
    EXPECT_LT(box.IntersectRay({{0, 3, -5}, {0, 0, 1}}), 0);
    EXPECT_LT(box.IntersectRay({{0, 0, 5}, {0, 0, 1}}), 0) << "behind";
    box.Encapsulate(Vec3{3, 0, 0});
    EXPECT_EQ(box.Max(), Vec3(3, 1, 1));
    EXPECT_TRUE(box.Contains({3, 1, 1}));
    EXPECT_EQ(box.ClosestPoint({9, 0, -9}), Vec3(3, 0, -1));
    const Bounds turned = Bounds{{0, 0, 0}, {2, 1, 1}}.Transformed(TRS({5, 0, 0}, Euler(0, 90, 0), {1, 1, 1}));
    EXPECT_NEAR(turned.center.x, 5, 1e-5f);
    // The quarter turn swaps the half-sizes along x and z, from 2 and 1 to 1 and 2.
    EXPECT_NEAR(turned.extents.x, 1, 1e-5f);
    EXPECT_NEAR(turned.extents.z, 2, 1e-5f);

    const Plane ground = Plane::Through(kUp, {0, 2, 0});
    EXPECT_FLOAT_EQ(ground.SignedDistance({0, 5, 0}), 3);
    EXPECT_FLOAT_EQ(ground.Raycast({{0, 5, 0}, {0, -1, 0}}), 3);
    EXPECT_LT(ground.Raycast({{0, 5, 0}, {1, 0, 0}}), 0);
    EXPECT_LT(ground.Raycast({{0, 5, 0}, {0, 1, 0}}), 0);
}

TEST(Colors, PackAsVertexBytes) {
    EXPECT_EQ(Color(1, 0, 0, 1).Packed(), 0xFF0000FFu);
    // Red goes in the lowest byte and alpha in the highest, so 0x336699 reads backwards below a
    // full alpha.
    EXPECT_EQ(Color::Hex(0x336699).Packed(), 0xFF996633u);
    // Channels are clamped first: 2 becomes FF and -1 becomes 00. Half is 127.5 and rounds up to
    // 0x80.
    EXPECT_EQ(Color(2, -1, 0.5f, 0).Packed(), 0x008000FFu);
    EXPECT_EQ(Lerp(kBlack, kWhite, 3), kWhite);
}

}  // namespace
}  // namespace Engine
