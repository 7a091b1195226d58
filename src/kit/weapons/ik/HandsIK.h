#pragma once

#include <string_view>

#include "engine/math/Vector.h"
#include "kit/HelperRecords.h"
#include "kit/Namespace.h"
#include "kit/weapons/ik/WeaponInfo.h"

namespace Engine {
class Animator;
class Component;
class Object;
class Transform;
enum class HumanBone;
}  // namespace Engine

namespace Halvorn::Brask::Scripts {
class Controller;
class WeaponController;
}  // namespace Halvorn::Brask::Scripts

/// The hands on the gun: the weapon's ten target objects, and what the inventory's IK pass calls to pull the hands
/// onto the live targets, the elbows toward their hints and the fingers round the grip. IK goals hold for the pass
/// in which they are set; finger bends are laid on the animated pose once a frame, however many passes it has.
namespace Halvorn::Brask::Scripts::Helper {

/// The ten targets under `parent`, as invisible markers of `size` hundredths of a metre. Outside the placement
/// tools' scene (`adjusment` false) the markers lose their renderers: the hand pair when `hide`, the rest always.
void CreateObjects(WeaponsHelper::IKObjects& IkObjects, Transform& parent, bool adjusment, bool hide, float size,
                   CubeSolid mode);
/// Shows or hides one marker; only markers that kept their renderer have one to switch.
void HideIKObjects(bool value, bool hideInHierarchy, Object& obj);
void HideAllObjects(const WeaponsHelper::IKObjects& IkObjects);

/// Inside the animator's IK pass: elbow hints, the re-parenting of the targets onto the hand bones once no
/// transition runs at full weight, and the hand goals at `value` weight (nothing for a negative weight).
void HandsIK(const Controller& controller, const WeaponController& weaponController, Transform& LeftIKObject,
             Transform& RightIKObject, Transform& leftParent, Transform& rightParent, float value, bool pinObj);
/// The inventory's form; the inventory itself is not read.
void HandsIK(const Controller& controller, const WeaponController& weaponController, const Component* weaponManager,
             Transform& LeftIKObject, Transform& RightIKObject, Transform& leftParent, Transform& rightParent,
             float value, bool pinObj);
/// Bends the fingers by the slot's angles ("Weapon") or leaves the animated pose ("Null"), once a frame per
/// animator; any other type does nothing.
void FingersRotate(const WeaponsHelper::WeaponInfo* weaponInfo, Animator& anim, std::string_view type);
inline void FingersRotate(const WeaponsHelper::WeaponInfo& weaponInfo, Animator& anim, std::string_view type) {
    FingersRotate(&weaponInfo, anim, type);
}
/// One axis ("X", "Y" or "Z"; any other is no turn) over both hands, right first; joints the rig lacks are skipped.
void RotateFingersByAxis(std::string_view axis, float leftAngle, float rightAngle, float leftThumbAngle,
                         float rightThumbAngle, Animator& anim, std::string_view type);
/// Turns the bone by `angle` degrees about its own `axis`, after its current local rotation.
void FingersRotation(Animator& anim, float angle, HumanBone finger, Vec3 axis);

}  // namespace Halvorn::Brask::Scripts::Helper
