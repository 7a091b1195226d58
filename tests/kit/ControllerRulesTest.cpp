/*
 * Checks the character's movement, jump and health rules as plain functions: numbers go in, and a
 * direction, speed, height, colour or flag comes out. No scene, runtime or frame is needed, and
 * the tests share no state, so they can run in any order. Values are chosen at or just beside the
 * thresholds, so moving a limit slightly tends to break a line here.
 */
#include <gtest/gtest.h>

#include "kit/controller/ControllerRules.h"

namespace Halvorn::Brask::Scripts {
namespace {

using namespace ControllerRules;

TEST(ControllerRulesTest, InputSignsAndTopDownAnglesGiveTheDirectionGroups) {
    // Positive z is forward and positive x is right; the nine sign pairs cover the whole table.
    const std::pair<Vec3, Direction> signs[] = {
        {{0, 0, 1}, Direction::Forward},        {{-1, 0, 1}, Direction::ForwardLeft},
        {{1, 0, 1}, Direction::ForwardRight},   {{0, 0, -1}, Direction::Backward},
        {{-1, 0, -1}, Direction::BackwardLeft}, {{1, 0, -1}, Direction::BackwardRight},
        {{-1, 0, 0}, Direction::Left},          {{1, 0, 0}, Direction::Right},
        {{0, 0, 0}, Direction::Stationary},
    };
    for (const auto& [input, group] : signs) EXPECT_EQ(DirectionFromInput(input), group) << input.x << "," << input.z;
    // Band edges belong to the band below them.
    const std::pair<float, Direction> angles[] = {
        {23, Direction::Forward},      {23.5f, Direction::ForwardRight}, {68, Direction::ForwardRight},
        {113, Direction::Right},       {158, Direction::BackwardRight},  {158.5f, Direction::Backward},
        {-23, Direction::ForwardLeft}, {-68, Direction::Left},           {-113, Direction::BackwardLeft},
        {-158, Direction::Backward},   {180, Direction::Backward},       {0, Direction::Forward},
    };
    // Forward thus runs from just above -23 up to and including 23. The rule is not symmetric: 23
    // is still Forward while -23 is already ForwardLeft. Both 180 and -158 fall in Backward, which
    // spans the wrap-around.
    for (const auto& [angle, group] : angles) EXPECT_EQ(DirectionFromAngle(angle), group) << angle;
}

TEST(ControllerRulesTest, SpeedsComeByGroupAndPostureDividedByTheWeaponWeight) {
    const CharacterHelper::Speeds speeds;
    // The flags are sprint, then crouch. Diagonals use the forward or backward speed, and the
    // lateral speed is left to pure Left and Right.
    EXPECT_FLOAT_EQ(MoveSpeed(speeds, Direction::ForwardLeft, false, false, 1), speeds.NormForwardSpeed);
    EXPECT_FLOAT_EQ(MoveSpeed(speeds, Direction::BackwardRight, true, false, 2), speeds.RunBackwardSpeed / 2);
    EXPECT_FLOAT_EQ(MoveSpeed(speeds, Direction::Left, false, true, 1), speeds.CrouchLateralSpeed);
    EXPECT_FLOAT_EQ(MoveSpeed(speeds, Direction::Right, true, true, 1), speeds.RunLateralSpeed) << "sprint wins";
    EXPECT_FLOAT_EQ(MoveSpeed(speeds, Direction::Stationary, true, false, 1), 0);
}

TEST(ControllerRulesTest, SpeedStopsSlowlyStartsFastAndTendsToTwoInTheAir) {
    constexpr float dt = 0.1f;
    // At this dt stopping covers 0.05 of the gap, 4 to 3.8, and starting covers 0.3 of it, 0 to
    // 1.2.
    EXPECT_FLOAT_EQ(EaseSpeed(4, 0, true, false, dt), 4 - 4 * 0.05f);
    EXPECT_FLOAT_EQ(EaseSpeed(0, 4, false, false, dt), 4 * 0.3f);
    float speed = 8;
    // 200 steps of 0.1 s give the pull time to settle. The checks fix a range, not an exact speed.
    for (int i = 0; i < 200; ++i) speed = EaseSpeed(speed, 8, false, true, dt);
    EXPECT_GT(speed, 2);
    EXPECT_LT(speed, 8) << "the air pulls every posture toward 2";
    // A speed below zero is cut to zero, even when the target is negative too.
    EXPECT_FLOAT_EQ(EaseSpeed(-1, -5, false, false, 1), 0);
}

TEST(ControllerRulesTest, ObstacleStateHasABandOnlyOutsideFirstPerson) {
    struct Case {
        bool was;
        float distance;
        bool firstPerson, blocked;
    };
    // Outside first person 1.2 gives either answer, depending on the state before, so a character
    // standing near the limit does not flicker between blocked and free. In first person the
    // earlier state does not hold: 1.1 frees a blocked character.
    const Case cases[] = {
        {false, 0.9f, true, true}, {true, 1.1f, true, false},   {false, 0.9f, false, true},
        {true, 1.2f, false, true}, {false, 1.2f, false, false}, {true, 1.4f, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Obstructed(c.was, c.distance, c.firstPerson), c.blocked) << c.distance << " " << c.firstPerson;
    // Half of the head height 5 is 2.5: a distance of 2 falls below it and blocks, 3 does not.
    EXPECT_TRUE(TitanBlocked(true, 2, 5, false)) << "a step higher than half the head height";
    EXPECT_FALSE(TitanBlocked(true, 3, 5, false));
    EXPECT_TRUE(TitanBlocked(true, 3, 5, true)) << "a wall near the head";
    EXPECT_FALSE(TitanBlocked(false, 1, 5, true)) << "a trigger ahead never blocks";
    // Two runs of skins count as titans; their ends and the numbers just outside are tested.
    for (int skin : {10, 12, 23, 25}) EXPECT_TRUE(IsTitan(skin)) << skin;
    for (int skin : {0, 9, 13, 22, 26}) EXPECT_FALSE(IsTitan(skin)) << skin;
}

TEST(ControllerRulesTest, ACeilingLimitsOrRefusesTheRise) {
    constexpr float kHead = 1.6f, kJump = 2;
    const Rise none = JumpRise(false, 0, kHead, kJump);
    EXPECT_FALSE(none.refused);
    EXPECT_FLOAT_EQ(none.height, kJump);
    EXPECT_TRUE(JumpRise(true, 2.9f, kHead, kJump).refused);
    // The ceiling counts up to 1.6 + 2 = 3.6. At 3.4 the height is the distance less 1, and 3.7 is
    // out of reach.
    const Rise low = JumpRise(true, 3.4f, kHead, kJump);
    EXPECT_FALSE(low.refused);
    EXPECT_FLOAT_EQ(low.height, 2.4f);
    EXPECT_FLOAT_EQ(JumpRise(true, 3.7f, kHead, kJump).height, kJump) << "beyond the head height and 2";
    // 50 * 0.02 / 10 = 0.1, while 50 * 1 / 10 = 5 is capped at 1.
    EXPECT_FLOAT_EQ(RiseFraction(50, 0.02f), 0.1f);
    EXPECT_FLOAT_EQ(RiseFraction(50, 1), 1);
}

TEST(ControllerRulesTest, GravityRecoversAtRateOneAndSnapsNearRest) {
    EXPECT_FLOAT_EQ(RecoverGravity(0, -9.81f, 0.1f), -0.981f);
    // An ordinary step would reach only about -9.404; this close to the target the value snaps
    // instead.
    EXPECT_FLOAT_EQ(RecoverGravity(-9.4f, -9.81f, 0.01f), -9.81f);
    // With dt above 1 an uncapped step would overshoot to -14.62.
    EXPECT_FLOAT_EQ(RecoverGravity(-5, -9.81f, 2), -9.81f);
}

TEST(ControllerRulesTest, FeetWeightDecaysInJumpsAndSnapsBackOtherwise) {
    EXPECT_FLOAT_EQ(FeetWeight(1, true, 0.1f), 0.5f);
    EXPECT_FLOAT_EQ(FeetWeight(0.09f, true, 0.1f), 0);
    EXPECT_FLOAT_EQ(FeetWeight(0.95f, false, 0.1f), 1);
    // Outside a jump a half-faded weight goes on fading, so the landing has to set it back to 1
    // itself.
    EXPECT_FLOAT_EQ(FeetWeight(0.5f, false, 0.1f), 0.25f) << "it rises again only on landing";
}

TEST(ControllerRulesTest, HealthShowsItsTextBandAndBlood) {
    EXPECT_EQ(HealthText(-50), "0");
    EXPECT_EQ(HealthText(99.6f), "100");
    EXPECT_EQ(HealthText(42.4f), "42");
    struct Band {
        float health;
        Color color;
    };
    // The lower edge belongs to its band: 25 is still orange and 24.9 is red.
    const Band bands[] = {{75, {0, 1, 0, 1}},
                          {50, {1, 0.92156863f, 0.015686275f, 1}},
                          {25, {1, 0.54901963f, 0, 1}},
                          {24.9f, {1, 0, 0, 1}}};
    for (const Band& band : bands) {
        const Color c = HealthColor(band.health);
        EXPECT_FLOAT_EQ(c.r, band.color.r) << band.health;
        EXPECT_FLOAT_EQ(c.g, band.color.g) << band.health;
        EXPECT_FLOAT_EQ(c.b, band.color.b) << band.health;
    }
    EXPECT_FLOAT_EQ(BloodAlpha(30), 0);
    // The alpha is the share of 30 points that is missing: 15 / 30 = 0.5, held between 0 and 1.
    EXPECT_FLOAT_EQ(BloodAlpha(15), 0.5f);
    EXPECT_FLOAT_EQ(BloodAlpha(-3), 1);
    // The fraction is dropped before 50 is added, since rounding would give 151.
    EXPECT_FLOAT_EQ(OneShotDamage(100.7f), 150);
}

}  // namespace
}  // namespace Halvorn::Brask::Scripts
