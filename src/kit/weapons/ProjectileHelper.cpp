/*
 * Solves the parabola of a body under constant vertical gravity for whichever quantity is unknown:
 * position, velocity, speed, direction, elevation, gravity or time. Each problem is split into a
 * flat distance in the XZ plane and a height along Y. The reach tests and both aiming functions
 * share one discriminant, so they agree on what is within reach. No state is kept between calls.
 */
#include "kit/weapons/ProjectileHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/math/Math.h"

namespace Halvorn::Brask::Scripts::ProjectileHelper {
namespace {

constexpr float kShortVector = 1e-5f;
constexpr float kHalf = 0.5f;
constexpr float kRightAngle = 1.5707963f;
constexpr float kDegreesPerRadian = 57.29578f;

Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

// Points closer than the threshold on the flat plane give a zero vector, which avoids dividing by
// a length near zero.
Vec3 FlatDirection(Vec3 start, Vec3 target) {
    const Vec3 flat = Flat(target - start);
    const float length = Length(flat);
    return length > kShortVector ? flat / length : Vec3{0, 0, 0};
}

// The part under the root when the path equation is solved for the tangent of the elevation;
// negative means out of reach. With speed 10, gravity -10 and level ground, 8 m gives 10000 - 6400
// = 3600, and 10 m gives 0, the longest range.
float Discriminant(float speed, float gravity, float height, float distance) {
    const float v2 = speed * speed;
    return v2 * v2 + gravity * (2 * height * v2 - gravity * distance * distance);
}

/// Turns the flat direction up by the arc whose tangent is given, about the axis across it.
Vec3 Raised(Vec3 flat, float tangent) {
    // AngleAxis is given degrees here, while the elevation parameters below are in radians.
    const float degrees = std::atan(tangent) * kDegreesPerRadian;
    return AngleAxis(degrees, Cross(flat, kUp)) * flat;
}

}  // namespace

Vec3 ComputePositionAtTimeAhead(Vec3 position, Vec3 velocity, float gravity, float time) {
    return position + velocity * time + Vec3{0, kHalf * gravity * time * time, 0};
}

Vec3 ComputeVelocityAtTimeAhead(Vec3 /*position*/, Vec3 velocity, float gravity, float time) {
    return velocity + Vec3{0, gravity * time, 0};
}

// Differs from the closed form above by half of gravity * deltaTime squared per step: at -10 and
// 0.02 s it ends 0.002 m higher.
void UpdateProjectile(Vec3& position, Vec3& velocity, float gravity, float deltaTime) {
    position += velocity * deltaTime;
    velocity.y += gravity * deltaTime;
}

// Needs a time above 0, as both parts divide by it. A target 5 m higher after 1 s at gravity -10
// needs (5 + 5) / 1 = 10 upwards.
Vec3 ComputeVelocityToHitTargetAtTime(Vec3 start, Vec3 target, float gravity, float time) {
    if (time <= 0) Log::Error("ComputeStartVelocity called with invalid timeToTargetPosition");
    const float flatDistance = Length(Flat(target - start));
    const Vec3 horizontal = FlatDirection(start, target) * (flatDistance / time);
    const float vertical = (target.y - start.y - kHalf * gravity * time * time) / time;
    return {horizontal.x, vertical, horizontal.z};
}

// Assumes a 45 degree launch, where the horizontal and vertical speeds are equal. Range 10 at
// gravity -10 lands after 1.41 s, giving 7.07 horizontally and a speed of 10. Gravity must be
// negative.
float ComputeSpeedToReachMaxFlatRange(float range, float gravity, float& timeToLand) {
    timeToLand = std::sqrt(range / (-kHalf * gravity));
    constexpr float kCos45 = 0.707107f;
    return range / timeToLand / kCos45;
}

bool CanReachTargetWithSpeed(Vec3 start, Vec3 target, float gravity, float speed) {
    return Discriminant(speed, gravity, target.y - start.y, Length(Flat(target - start))) >= 0;
}

bool ComputeDirectionToHitTargetWithSpeed(Vec3 start, Vec3 target, float gravity, float speed, Vec3& direction1,
                                          Vec3& direction2) {
    const float distance = Length(Flat(target - start));
    const float d = Discriminant(speed, gravity, target.y - start.y, distance);
    const Vec3 flat = distance > kShortVector ? FlatDirection(start, target) : Vec3{0, 0, 0};
    // Clamped so that an unreachable target still yields real numbers; both directions then
    // coincide, and only the return value tells the failure.
    const float root = std::sqrt(std::max(d, 0.0f));
    const float v2 = speed * speed;
    direction1 = Raised(flat, (v2 + root) / (-gravity * distance));
    direction2 = Raised(flat, (v2 - root) / (-gravity * distance));
    return d >= 0;
}

bool ComputeTimeToHitGround(Vec3 position, Vec3 velocity, float groundLevel, float gravity, float& time) {
    const float d = velocity.y * velocity.y + 2 * gravity * (groundLevel - position.y);
    time = -1;
    if (d < 0) return false;
    const float root = std::sqrt(d);
    // The later of the two crossings is the one on the way down: rising at 10 from ground level
    // under gravity -10 gives 0 and 2 s, so 2.
    const float t = std::max((root - velocity.y) / gravity, (-velocity.y - root) / gravity);
    if (t < 0) return false;
    time = t;
    return true;
}

float ComputeGravityToReachTargetWithSpeedAndElevation(float distance, float height, float elevation, float speed) {
    const float c = std::cos(elevation);
    return 2 * c * c * speed * speed * (height - distance * std::tan(elevation)) / (distance * distance);
}

bool ComputeSpeedToReachTargetWithElevation(Vec3 start, Vec3 target, float elevation, float gravity, float& speed) {
    speed = 0;
    const float distance = Length(Flat(target - start));
    const float height = target.y - start.y;
    constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
    // The tangent is of no use straight up, so this case is solved apart: only a target directly
    // above or below can be hit, and one at or below the start needs no speed. A height of 5 at
    // gravity -10 needs 10.
    if (std::fabs(elevation - kRightAngle) <= kEpsilon) {
        if (distance > kEpsilon) return false;
        if (height <= 0) return true;
        speed = std::sqrt(-2 * gravity * height);
        return true;
    }
    const float rise = distance * std::tan(elevation);
    // Gravity bends the path below the launch line, so a target on or above that line cannot be
    // hit at any speed.
    if (height >= rise) return false;
    const float c = std::cos(elevation);
    speed = std::sqrt(gravity * distance * distance / (2 * c * c * (height - rise)));
    return true;
}

bool ComputeSpeedToReachFlatRangeWithElevation(float elevation, float range, float gravity, float& speed) {
    speed = 0;
    if (elevation <= 0) return false;
    // The square of the horizontal speed; dividing its root by the cosine gives the full speed. At
    // 45 degrees, range 10 and gravity -10 it is 50, so the speed is 10.
    const float k = -gravity * range / (2 * std::tan(elevation));
    if (k < 0) return false;
    speed = std::sqrt(k) / std::cos(elevation);
    return true;
}

bool ComputeElevationToHitTargetWithSpeed(float height, float distance, float gravity, float speed,
                                          bool useSmallerAngle, float& angle) {
    angle = 0;
    const float d = Discriminant(speed, gravity, height, distance);
    if (d < 0) return false;
    const float root = std::sqrt(d);
    const float v2 = speed * speed;
    const float high = (v2 + root) / (-gravity * distance);
    const float low = (v2 - root) / (-gravity * distance);
    // For speed 10, gravity -10 and 8 m of level ground the tangents are 2 and 0.5, so the smaller
    // angle is about 0.46 rad and the larger 1.11.
    angle = std::atan(useSmallerAngle ? std::min(high, low) : std::max(high, low));
    return true;
}

}  // namespace Halvorn::Brask::Scripts::ProjectileHelper
