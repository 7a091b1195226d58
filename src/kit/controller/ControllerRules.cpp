/*
 * Computes the character's movement, jump and health values from arguments alone. Nothing is
 * stored between calls: a caller hands last frame's speed, gravity, weight or blocked state back
 * in and keeps the result for the next frame. The easing functions close a fraction of the
 * remaining gap, rate times frame time, capped at 1 so that a long frame lands on the target
 * instead of passing it. A direction from either classifier feeds DirectionName and MoveSpeed.
 */
#include "kit/controller/ControllerRules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

namespace Halvorn::Brask::Scripts::ControllerRules {
namespace {

/// Upper bounds of the angle bands of the locked top-down camera, right side; the left side mirrors them.
constexpr float kForwardBand = 23, kForwardSideBand = 68, kSideBand = 113, kBackwardSideBand = 158;
constexpr float kFirstPersonStop = 1, kBlockDistance = 1, kFreeDistance = 1.35f;
constexpr float kStopRate = 0.5f, kStartRate = 3, kAirSpeed = 2, kAirRate = 3;
constexpr float kCeilingReach = 2, kCeilingGap = 1, kLowestRise = 2;
constexpr float kRiseRate = 0.1f, kGravitySnap = 0.5f;
constexpr float kJumpWeightFloor = 0.1f, kFeetWeightSnap = 0.9f, kFeetWeightRate = 5;
constexpr float kBloodClearHealth = 30, kOneShotExtra = 50;

}  // namespace

Direction DirectionFromInput(Vec3 input) {
    // Gives -1, 0 or 1. There is no dead zone, so an x of -0.01 with a positive z already counts
    // as ForwardLeft.
    const int side = (input.x > 0) - (input.x < 0);
    if (input.z > 0) return side < 0 ? Direction::ForwardLeft : side > 0 ? Direction::ForwardRight : Direction::Forward;
    if (input.z < 0)
        return side < 0 ? Direction::BackwardLeft : side > 0 ? Direction::BackwardRight : Direction::Backward;
    return side < 0 ? Direction::Left : side > 0 ? Direction::Right : Direction::Stationary;
}

// Each band excludes its lower bound and includes its upper one, so neighbours neither overlap nor
// leave a gap: 23 is Forward, 23.5 is ForwardRight and -23 is ForwardLeft. What lies beyond the
// bands on either side, 180 included, falls through to Backward.
Direction DirectionFromAngle(float a) {
    if (a > -kForwardBand && a <= kForwardBand) return Direction::Forward;
    if (a > kForwardBand && a <= kForwardSideBand) return Direction::ForwardRight;
    if (a > kForwardSideBand && a <= kSideBand) return Direction::Right;
    if (a > kSideBand && a <= kBackwardSideBand) return Direction::BackwardRight;
    if (a > -kForwardSideBand && a <= -kForwardBand) return Direction::ForwardLeft;
    if (a > -kSideBand && a <= -kForwardSideBand) return Direction::Left;
    if (a > -kBackwardSideBand && a <= -kSideBand) return Direction::BackwardLeft;
    return Direction::Backward;
}

const char* DirectionName(Direction direction) {
    // The names are indexed by the enum's value, so their order must match Direction; the empty
    // fifth entry is Stationary.
    static constexpr std::array<const char*, 9> kNames{
        "Forward", "Backward", "Left", "Right", "", "ForwardLeft", "ForwardRight", "BackwardLeft", "BackwardRight"};
    return kNames[static_cast<size_t>(direction)];
}

float MoveSpeed(const CharacterHelper::Speeds& s, Direction direction, bool sprint, bool crouch, float divider) {
    // Sprint is tested before crouch because both can be set: a character without room to stand
    // sprints crouched and gets the run speed.
    const auto pick = [&](float norm, float run, float crouched) { return sprint ? run : crouch ? crouched : norm; };
    float speed = 0;
    switch (direction) {
        case Direction::Forward:
        case Direction::ForwardLeft:
        case Direction::ForwardRight: speed = pick(s.NormForwardSpeed, s.RunForwardSpeed, s.CrouchForwardSpeed); break;
        case Direction::Backward:
        case Direction::BackwardLeft:
        case Direction::BackwardRight:
            speed = pick(s.NormBackwardSpeed, s.RunBackwardSpeed, s.CrouchBackwardSpeed);
            break;
        case Direction::Left:
        case Direction::Right: speed = pick(s.NormLateralSpeed, s.RunLateralSpeed, s.CrouchLateralSpeed); break;
        case Direction::Stationary: return 0;
    }
    // The divider must not be zero. A speed of 6 with a divider of 1.5 gives 4.
    return speed / divider;
}

float EaseSpeed(float current, float target, bool stationary, bool airborne, float dt) {
    // From 0 toward 5 with a frame of 0.02 s, the start rate closes 0.06 of the gap and gives 0.3;
    // in the air the next line then pulls that toward 2, to about 0.4.
    current += (target - current) * std::min(1.0f, (stationary ? kStopRate : kStartRate) * dt);
    if (airborne) current += (kAirSpeed - current) * std::min(1.0f, kAirRate * dt);
    return std::max(current, 0.0f);
}

bool Obstructed(bool wasObstructed, float distance, bool firstPerson) {
    if (firstPerson) return distance < kFirstPersonStop;
    if (distance < kBlockDistance) return true;
    if (distance > kFreeDistance) return false;
    // Keeping the old state between the two limits stops flicker at the edge: at 1.2 a character
    // coming closer is still free, while one backing away from 0.8 is still blocked.
    return wasObstructed;
}

bool TitanBlocked(bool aheadIsSolid, float aheadDistance, float belowDistance, bool wallNearHead) {
    // With the ground 10 below the head, a solid 4 below blocks, while one at 6 blocks only with a
    // wall near the head. Without a solid ahead the wall is not considered.
    return aheadIsSolid && (aheadDistance < belowDistance / 2 || wallNearHead);
}

bool IsTitan(int skin) {
    return (skin >= 10 && skin <= 12) || (skin >= 23 && skin <= 25);
}

Rise JumpRise(bool ceilingHit, float ceilingDistance, float headHeight, float jumpHeight) {
    if (!ceilingHit || ceilingDistance > headHeight + kCeilingReach) return {false, jumpHeight};
    // With headHeight 1.8, ceilings up to 3.8 away count. One at 3 allows a rise of exactly 2; one
    // at 2.9 leaves 1.9 and is refused.
    const float height = ceilingDistance - kCeilingGap;
    return {height < kLowestRise, height};
}

float RiseFraction(float jumpSpeed, float dt) {
    return std::min(1.0f, kRiseRate * jumpSpeed * dt);
}

float RecoverGravity(float current, float resting, float dt) {
    current += (resting - current) * std::min(1.0f, dt);
    return std::abs(current - resting) < kGravitySnap ? resting : current;
}

float FeetWeight(float weight, bool inJumpState, float dt) {
    // At 0.02 s a weight of 0.8 decays to 0.72. In a jump state the weight drops to 0 once it is
    // 0.1 or less; otherwise it becomes 1 from 0.9 up.
    const float decayed = weight - weight * std::min(1.0f, kFeetWeightRate * dt);
    if (inJumpState) return weight > kJumpWeightFloor ? decayed : 0;
    return weight < kFeetWeightSnap ? decayed : 1;
}

std::string HealthText(float health) {
    // The test for negatives also keeps -0.3 from being printed as "-0". The text is rounded but
    // HealthColor isn't, so 49.6 reads "50" in the colour of the band below 50.
    return health < 0 ? "0" : fmt::format("{:.0f}", health);
}

Color HealthColor(float health) {
    if (health >= 75) return {0, 1, 0, 1};
    if (health >= 50) return {1, 0.92156863f, 0.015686275f, 1};
    if (health >= 25) return {1, 0.54901963f, 0, 1};
    return {1, 0, 0, 1};
}

float BloodAlpha(float health) {
    return std::clamp(1 - health / kBloodClearHealth, 0.0f, 1.0f);
}

float OneShotDamage(float health) {
    // Truncation keeps the damage a whole number, and the extra keeps it above the health: 80.7
    // gives 130.
    return std::trunc(health) + kOneShotExtra;
}

}  // namespace Halvorn::Brask::Scripts::ControllerRules
