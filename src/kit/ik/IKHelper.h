#pragma once

#include <string_view>

#include "engine/animation/HumanBone.h"
#include "engine/math/Vector.h"
#include "kit/Namespace.h"

namespace Engine {
class Animator;
class Transform;
}  // namespace Engine

/// Feet that stand on uneven ground. Every physics step a ray is cast down above each foot and the ground point and
/// tilt under it are kept; in the animator's IK pass each foot is raised or lowered by a smoothed ground offset and
/// turned to the tilt. The side forms take "right" or "left" and ignore any other text. Distances are metres.
namespace Halvorn::Brask::Scripts {

class Controller;

namespace IKHelper {

/// A character's feet IK state and settings.
struct FeetIKVariables {
    // Ground-aligned foot rotations from the last hit; all zero until ground is first found, and only read after.
    Quat RightFootIKRotation{0, 0, 0, 0};
    Quat LeftFootIKRotation{0, 0, 0, 0};
    Vec3 RightFootPosition{0, 0, 0};  ///< Start of the right foot's ground ray.
    Vec3 LeftFootPosition{0, 0, 0};
    /// The ground point under the foot, raised by `pelvisOffset`; zero when no ground was found.
    Vec3 LeftFootIKPosition{0, 0, 0};
    Vec3 RightFootIKPosition{0, 0, 0};
    float LastRightFootPosition = 0;  ///< The right foot's smoothed height offset, in the character's space.
    float LastLeftFootPosition = 0;
    float LastPelvisPosition = 0;           ///< The pelvis height of the last IK pass.
    float feetToIKPositionSpeed = 0.5f;     ///< Share of the remaining offset taken per IK pass.
    float heightFromGroundRaycast = 1.15f;  ///< How far above the character's root the rays start.
    float raycastDownDistance = 1.5f;       ///< How far below the root the rays reach.
    float pelvisOffset = 0;
};

/// Puts the side's ray start above its foot bone.
void AdjustFeetTarget(Controller& controller, std::string_view type);
/// Probes the ground under the side's ray start.
void FeetPositionSolver(Controller& controller, std::string_view type);
/// Places the side's foot goal in the IK pass.
void MoveFeetToIkPoint(Controller& controller, std::string_view type);

/// The foot bone's world position at `heightFromGroundRaycast` above the character's root; unchanged without the bone.
void AdjustFeetTarget(Vec3& feetPositions, HumanBone footBone, const Animator& anim, const Transform& transform,
                      float heightFromGroundRaycast);
/// Casts down from `fromSkyPosition` over the environment. No ground gives a zero point; a hit on a character, a
/// weapon or an enemy keeps the last point and rotation.
void FeetPositionSolver(Vec3 fromSkyPosition, Vec3& feetIkPositions, Quat& feetIkRotations, float raycastDownDistance,
                        float heightFromGroundRaycast, float pelvisOffset, const Transform& transform);
/// Moves the goal from the animated foot by the smoothed ground offset and turns it to the ground; a zero ground
/// point leaves the foot as animated.
void MoveFeetToIkPoint(IKGoal foot, Vec3 curPositionIk, const Quat& curRotationIk, float& lastFootPosition,
                       Animator& anim, const Transform& transform, float feetToIKPositionSpeed);
/// Lowers the pelvis by the lower foot's smoothed offset when that foot stands below the root, weighted like the
/// feet, so a nearly straight animated leg can still reach lower ground.
void LowerPelvis(Animator& anim, float lastRightFootPosition, float lastLeftFootPosition, float weight);
/// Lowers the pelvis halfway toward the lower foot's ground.
void MovePelvisHeight(Vec3 RightFootIKPosition, Vec3 LeftFootIKPosition, float LastPelvisPosition, Animator& anim,
                      const Transform& transform);

}  // namespace IKHelper
}  // namespace Halvorn::Brask::Scripts
