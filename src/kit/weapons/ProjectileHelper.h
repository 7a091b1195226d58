#pragma once

#include "engine/math/Vector.h"
#include "kit/Namespace.h"

/// Ballistic formulas for grenades and launched projectiles. Pure functions; g is the signed vertical gravity
/// (negative downwards), times are seconds, angles radians unless named degrees.
namespace Halvorn::Brask::Scripts::ProjectileHelper {

Vec3 ComputePositionAtTimeAhead(Vec3 position, Vec3 velocity, float gravity, float time);
Vec3 ComputeVelocityAtTimeAhead(Vec3 position, Vec3 velocity, float gravity, float time);
/// One explicit step: the position moves with the old velocity, then gravity acts on the velocity.
void UpdateProjectile(Vec3& position, Vec3& velocity, float gravity, float deltaTime);
/// The start velocity that reaches `target` after `time`; a time of 0 or less is logged as an error.
Vec3 ComputeVelocityToHitTargetAtTime(Vec3 start, Vec3 target, float gravity, float time);
float ComputeSpeedToReachMaxFlatRange(float range, float gravity, float& timeToLand);
bool CanReachTargetWithSpeed(Vec3 start, Vec3 target, float gravity, float speed);
/// The two directions (high and low arc) that reach the target at `speed`; false when it is out of reach.
bool ComputeDirectionToHitTargetWithSpeed(Vec3 start, Vec3 target, float gravity, float speed, Vec3& direction1,
                                          Vec3& direction2);
/// When a body at `position` moving at `velocity` reaches `groundLevel`; false, with -1, when it never does.
bool ComputeTimeToHitGround(Vec3 position, Vec3 velocity, float groundLevel, float gravity, float& time);
float ComputeGravityToReachTargetWithSpeedAndElevation(float distance, float height, float elevation, float speed);
bool ComputeSpeedToReachTargetWithElevation(Vec3 start, Vec3 target, float elevation, float gravity, float& speed);
bool ComputeSpeedToReachFlatRangeWithElevation(float elevation, float range, float gravity, float& speed);
bool ComputeElevationToHitTargetWithSpeed(float height, float distance, float gravity, float speed,
                                          bool useSmallerAngle, float& angle);

}  // namespace Halvorn::Brask::Scripts::ProjectileHelper
