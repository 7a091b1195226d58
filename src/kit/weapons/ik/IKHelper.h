#pragma once

#include <string_view>

#include "engine/math/Vector.h"
#include "kit/Namespace.h"
#include "kit/weapons/ik/WeaponInfo.h"

namespace Engine {
class Transform;
}

namespace Halvorn::Brask::Scripts {
class Controller;
class WeaponController;
}  // namespace Halvorn::Brask::Scripts

/// Where a weapon's hand targets stand and how they move: the validity of each pose of a settings slot, the
/// placement of the targets under the upper-body bone, and the glide of the live targets between poses that the
/// weapon controller runs every frame. Stateless; positions are metres local to the upper-body bone, angles degrees.
namespace Halvorn::Brask::Scripts::IKHelper {

/// Which pose the placement tools edit; the game never sets it.
enum class IkDebugMode : int { Norm, Aim, ObjectDetection, Crouch };

/// The first-person sway state of one hand target: positions hold its local (y, z), rotations its local euler (x, y)
/// folded to (-180, 180].
struct HandsPositions {
    Vec2 startHandPosition{0, 0}, startHandRotation{0, 0};
    Vec2 desiredHandPosition{0, 0}, desiredHandRotation{0, 0};
    Vec2 currentHandPosition{0, 0}, currentHandRotation{0, 0};
};

// Pose validity.
/// False only when both elbow positions are the zero vector.
bool CheckIKPosition(Vec3 position_1, Vec3 position_2);
/// False only when all four vectors of a pose are the zero vector.
bool CheckIKPosition(Vec3 position_1, Vec3 position_2, Vec3 rotation_1, Vec3 rotation_2);
void CheckIK(bool& CanUseElbowIK, bool& CanUseIK, bool& CanUseAimIK, bool& CanUseWallIK, bool& CanUseCrouchIK,
             const WeaponsHelper::WeaponInfo& weaponInfo);

// Placement.
/// The live targets get the one pose the weapon's state calls for (an aim without an aim pose is dropped first),
/// the elbow hints their positions; in the placement tools' scene the markers get their poses.
void PlaceAllIKObjects(WeaponController& script, const WeaponsHelper::WeaponInfo& weaponInfo, bool placeAll,
                       Transform* dirObj);
/// Under `parent`; a zero pose puts the target on the hand bone `parent2`, turned by the character's hand offset.
void PlaceIKObject(const Controller& controller, Transform& obj, Vec3 pos, Vec3 rot, Transform& parent,
                   Transform& parent2, std::string_view side);
/// Under `parent` at `pos`, or at twice `dir` read as a local position when `pos` is zero.
void PlaceIKObject(Transform& obj, Vec3 pos, Vec3 dir, Transform& parent);

// Transitions between poses, one frame each.
/// The aim, wall and crouch steps; each runs only while the other two transitions are done.
void ManageHandsPositions(WeaponController& weaponController);
void SetAimPosition(WeaponController& weaponController);
void SetWallPosition(WeaponController& weaponController);
void SetCrouchPosition(WeaponController& weaponController);
/// Degrees between two rotations; 0 when they are within a millionth of each other.
float RotationAngle(const Quat& a, const Quat& b);
/// The glide's linear speed, metres a second: it rises as the remaining turn closes on the whole turn, and never
/// falls to 0, even for a transition that starts with no turn at all.
float GlideSpeed(float desiredRotationAngle, float remainingAngle, float speed);
/// One frame of a target pair moving toward `target`: placed at once in the instant mode of the aim and crouch
/// steps (ending after one second), else gliding until the right target is within 0.01 on every axis.
void MovingIKObject(Transform& RightObj, Transform& LeftObj, const WeaponsHelper::HandsPose& target,
                    bool& endTransition, bool leftHand, bool& tpsMode, float speed, std::string_view type, float& timer,
                    float desiredRotationAngle);
/// Re-anchors the live targets to the upper body where the hands stand now, before a transition starts.
void ConvertIKPosition(Vec3 leftPosition, Vec3 rightPosition, WeaponController& weaponController);
void ConvertIKObjPosition(Transform& obj, Transform& hand, Transform& parent, Vec3 targetPosition,
                          const WeaponController& weaponController, std::string_view side);

}  // namespace Halvorn::Brask::Scripts::IKHelper
