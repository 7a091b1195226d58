#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "kit/CharacterHelper.h"
#include "kit/Namespace.h"

/// The character's rules as plain computation: direction groups, speeds, the obstacle test, the jump's rise and the
/// gravity it recovers, the feet IK weight and the health display. Angles are degrees, speeds metres a second,
/// times seconds.
namespace Halvorn::Brask::Scripts::ControllerRules {

/// The group of a move input; the numbers are those the animator and the weapons read.
enum class Direction : int {
    Forward,
    Backward,
    Left,
    Right,
    Stationary,
    ForwardLeft,
    ForwardRight,
    BackwardLeft,
    BackwardRight
};

/// By the signs of the input's x (right) and z (forward).
Direction DirectionFromInput(Vec3 input);
/// By the signed angle from the character's forward to the input, for the locked top-down camera.
Direction DirectionFromAngle(float degrees);
/// The animator bool that names a group; empty for Stationary.
const char* DirectionName(Direction direction);

/// The speed of a group and posture, divided by the weapon's weight divider; Stationary is 0.
float MoveSpeed(const CharacterHelper::Speeds& speeds, Direction direction, bool sprint, bool crouch, float divider);
/// One frame of easing toward the target speed: slow to stop, fast to start, toward 2 in the air, never negative.
float EaseSpeed(float current, float target, bool stationary, bool airborne, float dt);

/// The blocked state after the obstacle ray met a solid at `distance`. First person stops under 1; the other modes
/// block under 1 and free over 1.35, keeping the state in between.
bool Obstructed(bool wasObstructed, float distance, bool firstPerson);
/// A titan stops where the ground ahead lies less than half as far below its head as the ground under it.
bool TitanBlocked(bool aheadIsSolid, float aheadDistance, float belowDistance, bool wallNearHead);
/// Skins 10 to 12 and 23 to 25 are titans, which test the ground and obstacles at their scale.
bool IsTitan(int skin);

/// What a jump may rise to. A ceiling within `headHeight` + 2 limits the rise to its distance less 1, and one that
/// leaves less than 2 refuses the rise.
struct Rise {
    bool refused = false;
    float height = 0;
};
Rise JumpRise(bool ceilingHit, float ceilingDistance, float headHeight, float jumpHeight);
/// The fraction of the gap to the top closed in a frame.
float RiseFraction(float jumpSpeed, float dt);
/// After the rise the fall speed climbs back toward the resting gravity, snapping within 0.5.
float RecoverGravity(float current, float resting, float dt);
/// The feet IK weight in third person and top-down: it decays in a jump state or below 0.9 and snaps otherwise.
float FeetWeight(float weight, bool inJumpState, float dt);

/// The health text: whole points, "0" below zero.
std::string HealthText(float health);
/// The health bar's band colour.
Color HealthColor(float health);
/// The blood overlay's opacity: clear at 30 and above, opaque at 0 and below.
float BloodAlpha(float health);
/// The damage of a one-shot kill.
float OneShotDamage(float health);

}  // namespace Halvorn::Brask::Scripts::ControllerRules
