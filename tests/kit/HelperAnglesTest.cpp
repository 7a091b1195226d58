/*
 * Checks Helper's angle, reach, colour, name and random functions against small tables of inputs
 * and expected results. The cases build no scene and share no objects, so they can run in any
 * order. The two random cases seed Random::Source() before they draw, which keeps a run repeatable
 * whatever was drawn earlier. The reach and random index helpers also write through their
 * arguments, so those cases check the caller's variables as well as the return value.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "kit/Helper.h"

namespace Halvorn::Brask::Scripts {
namespace {

TEST(HelperAnglesTest, AngleBetweenIsTheClockwiseTurnSeenFromAbove) {
    struct Case {
        Vec3 from, to;
        float turn;
    };
    // Height is ignored: (0, 5, 2) lies straight ahead of (0, 0, 1) on the ground plane and gives
    // 0. Opposite directions give +180 whichever comes first, and a zero vector gives 0 instead of
    // NaN. In the last row the headings are -135 and 135, and the raw turn of 270 folds to -90.
    const Case cases[] = {
        {{0, 0, 1}, {1, 0, 0}, 90},     {{1, 0, 0}, {0, 0, 1}, -90},  {{0, 0, 1}, {0, 0, -1}, 180},
        {{0, 0, -1}, {0, 0, 1}, 180},   {{1, 0, 0}, {-1, 0, 0}, 180}, {{0, 0, 1}, {-1, 0, 1}, -45},
        {{0, 0, 1}, {0, 0, 0}, 0},      {{0, 0, 0}, {1, 0, 0}, 0},    {{0, 0, 1}, {0, 5, 2}, 0},
        {{-1, 0, -1}, {1, 0, -1}, -90},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Helper::AngleBetween(c.from, c.to), c.turn, 1e-3f)
            << c.from.x << "," << c.from.z << " -> " << c.to.x << "," << c.to.z;
}

TEST(HelperAnglesTest, AngleDeltaWrapsIntoTheHalfOpenTurnKeepingPlus180) {
    // Results lie in (-180, 180]. 10 - 350 = -340 gains a turn and becomes 20, while 0 - 180 =
    // -180 becomes +180, so a half turn has one sign only.
    const std::tuple<float, float, float> cases[] = {
        {10, 350, 20}, {350, 10, -20}, {180, 0, 180}, {0, 180, 180}, {270, 90, 180}, {359, 0, -1}, {90, 90, 0},
    };
    for (const auto& [a, b, delta] : cases) EXPECT_FLOAT_EQ(Helper::AngleDelta(a, b), delta) << a << " - " << b;
}

TEST(HelperAnglesTest, ConvertAndClampAngles) {
    // Small negative angles lose their sign, and larger ones gain a full turn: -49 gives 49, but
    // -50 gives 310. The switch falls between those two values.
    const std::pair<float, float> converted[] = {{-30, 30}, {-60, 300}, {45, 45}, {0, 0}, {-50, 310}, {-49, 49}};
    for (const auto& [angle, result] : converted) EXPECT_FLOAT_EQ(Helper::ConvertAngle(angle), result) << angle;

    // Whole turns are removed before the limits apply: 725 - 720 = 5, which is inside -80..80.
    // Exactly 360 is kept when the limits allow it, not folded to 0.
    EXPECT_FLOAT_EQ(Helper::ClampAngle(725, -80, 80), 5);
    EXPECT_FLOAT_EQ(Helper::ClampAngle(-725, -80, 80), -5);
    EXPECT_FLOAT_EQ(Helper::ClampAngle(360, -400, 400), 360);
    EXPECT_FLOAT_EQ(Helper::ClampAngle(100, -40, 80), 80);
    // Far beyond a turn still comes back: the look angle can never lock the frame.
    EXPECT_FLOAT_EQ(Helper::ClampAngle(3.6e5f + 20, -80, 80), 20);
}

TEST(HelperAnglesTest, ReachedTestsNeedEveryAxisStrictlyInside) {
    EXPECT_TRUE(Helper::ReachedPositionAndRotation({0, 0, 0}, {0.19f, -0.19f, 0}, {0, 0, 0}, {0, 0, 0.19f}));
    // Rotation alone can fail the test: the positions match, but 0.25 degrees on y is too much
    // where 0.19 passed.
    EXPECT_FALSE(Helper::ReachedPositionAndRotation({0, 0, 0}, {0, 0, 0}, {0, 0.5f, 0}, {0, 0.25f, 0}));
    // This overload compares raw angles without wrapping, so 359.9 and 0 count as far apart. The
    // Accurate variant below does fold across zero.
    EXPECT_FALSE(Helper::ReachedPositionAndRotation({1, 0, 0}, {1, 0, 0}, {359.9f, 0, 0}, {0, 0, 0}));
    // The limit itself is outside: a distance of 2 with a limit of 2 has not arrived, 1.9 has.
    EXPECT_FALSE(Helper::ReachedPositionAndRotation({0, 0, 0}, {0, 0, 2}, 2));
    EXPECT_TRUE(Helper::ReachedPositionAndRotation({0, 0, 0}, {0, 0, 1.9f}, 2));
}

TEST(HelperAnglesTest, AccurateReachFoldsAcrossZeroAndSnapsOnlyOnSuccess) {
    Vec3 position{1, 2, 3};
    // From 359.995 to 0.004 is 0.009 degrees across zero, just under the 0.01 limit. On success
    // both variables take the exact target values, so no small error is left behind.
    Vec3 angles{0, 359.995f, 10};
    EXPECT_TRUE(
        Helper::ReachedPositionAndRotationAccurate(position, {1, 2, 3.005f}, angles, {0, 0.004f, 10}, 0.01f, 0.01f));
    EXPECT_EQ(position, Vec3(1, 2, 3.005f));
    EXPECT_EQ(angles, Vec3(0, 0.004f, 10));

    // The position already matches, but the angle is 0.5 off, so the call fails and must leave the
    // angles as they were.
    Vec3 farPosition{0, 0, 0};
    Vec3 farAngles{0, 10, 0};
    EXPECT_FALSE(
        Helper::ReachedPositionAndRotationAccurate(farPosition, {0, 0, 0}, farAngles, {0, 10.5f, 0}, 0.01f, 0.01f));
    EXPECT_EQ(farAngles, Vec3(0, 10, 0));
}

TEST(HelperAnglesTest, SmallMathsHelpers) {
    // The bounds may come in either order, and both ends count as inside.
    EXPECT_TRUE(Helper::IsBetween(5, 10, 0));
    EXPECT_TRUE(Helper::IsBetween(10, 10, 0));
    EXPECT_FALSE(Helper::IsBetween(-0.1, 0, 10));
    EXPECT_NEAR(Helper::DegreeToVector2(90).y, 1, 1e-6f);
    EXPECT_NEAR(Helper::DegreeToVector2(90).x, 0, 1e-6f);
    // The factor is limited at the far end: 2 stops at the target instead of overshooting to 20.
    EXPECT_EQ(Helper::MoveObjInNewPosition({0, 0, 0}, {10, 0, 0}, 2), Vec3(10, 0, 0));
    EXPECT_EQ(Helper::MoveObjInNewPosition({0, 0, 0}, {10, 0, 0}, 0.25f), Vec3(2.5f, 0, 0));
    EXPECT_EQ(Helper::Bit(0b10010, 4), 1);
    EXPECT_EQ(Helper::Bit(0b10010, 3), 0);
    EXPECT_EQ(Helper::Bit(0b10, 33), 1);  // the shift is taken modulo 32
    EXPECT_EQ(Helper::Bit(-1, 31), -1);   // and is arithmetic
}

TEST(HelperAnglesTest, AreaColoursSpreadTheIndexBits) {
    const Color first = Helper::GetAreaColor(0);
    EXPECT_EQ(first, Color(0, 0.75f, 1, 0.5f));
    // Index 1 sets only bit 0, which shows up in blue (3 * 63 = 189) while red and green stay at
    // 63. Index 18 sets bits 1 and 4, which together bring red to 4 * 63 = 252.
    const Color one = Helper::GetAreaColor(1);
    EXPECT_FLOAT_EQ(one.r, 63 / 255.0f);
    EXPECT_FLOAT_EQ(one.g, 63 / 255.0f);
    EXPECT_FLOAT_EQ(one.b, 189 / 255.0f);
    EXPECT_FLOAT_EQ(one.a, 0.5f);
    EXPECT_FLOAT_EQ(Helper::GetAreaColor(0b010010).r, 4 * 63 / 255.0f);
}

TEST(HelperAnglesTest, NamesAndRandomTexts) {
    // Every trailing "(Clone)" goes, not just the last, and spaces within a name stay.
    EXPECT_EQ(Helper::CorrectName("Rig(Clone)(Clone)"), "Rig");
    EXPECT_EQ(Helper::CorrectName("UI Manager"), "UI Manager");
    EXPECT_EQ(Helper::GenerateRandomString(0), "");
    EXPECT_EQ(Helper::GenerateRandomString(-3), "");
    Random::Source().Seed(7);
    const std::string text = Helper::GenerateRandomString(200);
    ASSERT_EQ(text.size(), 200u);
    for (const char c : text) EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) << c;
    // With 200 draws from 36 possible characters, more than 20 different ones should turn up. A
    // generator stuck on a few characters would pass the range check above but fail here.
    EXPECT_GT(std::set<char>(text.begin(), text.end()).size(), 20u);
}

TEST(HelperAnglesTest, RandomIndexNeverRepeatsTheLastOne) {
    Random::Source().Seed(3);
    int index = 0;
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int previous = index;
        // The index is passed by reference: the call reads it as the value to avoid and stores the
        // new pick there, so each round excludes the round before. The first pick therefore cannot
        // be 0.
        const int next = Helper::GetRandomIndex(index, 4);
        EXPECT_NE(next, previous);
        EXPECT_EQ(index, next);
        EXPECT_GE(next, 0);
        EXPECT_LT(next, 4);
        seen.insert(next);
    }
    EXPECT_EQ(seen.size(), 4u);
}

}  // namespace
}  // namespace Halvorn::Brask::Scripts
