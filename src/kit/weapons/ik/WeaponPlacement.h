#pragma once

#include <memory>

#include "kit/CharacterHelper.h"
#include "kit/Namespace.h"
#include "kit/weapons/ik/IKHelper.h"
#include "kit/weapons/ik/WeaponInfo.h"

namespace Engine {
class AnimationClip;
class Transform;
}  // namespace Engine

namespace Halvorn::Brask::Scripts {
class Controller;
class WeaponController;
}  // namespace Halvorn::Brask::Scripts

/// Putting a weapon into the hands: the settings slot for a character and camera mode, the weapon's own placement
/// in the right hand, the run clip swapped while aiming, and the first-person sway that lets the hands lag behind
/// the look. A weapon template carries at least one IK slot entry and one settings slot; other lists fail.
namespace Halvorn::Brask::Scripts::WeaponsHelper {

/// The slot of the first IK entry with that tag, by camera mode; without one, entry 0's (and then third person
/// never reads the top-down emulation).
void SetHandsSettingsSlot(int& SettingsSlotIndex, int tag, CharacterHelper::CameraType type,
                          const WeaponController& weaponController);
/// The first- or third-person slot of the entry with that tag; nothing without one.
void SetHandsSettingsSlot(int& SettingsSlotIndex, int tag, const WeaponController& weaponController, bool enable);
/// A zero `WeaponSize` keeps the target's scale; position and angles are always set.
void PlaceWeapon(const WeaponInfo& weaponInfo, Transform& target);
/// The active slot's pose flags, every target and the weapon itself.
void SetWeaponPositions(WeaponController& weaponController, bool placeAll, Transform* dirObj);
/// The run clip and its speed; with `resetAnimationSpeed` the aim speed too, and an aim speed of 0 restarts the
/// upper-body layer's "Idle".
void ReplaceRunAnimation(Controller& controller, std::shared_ptr<const AnimationClip> animation, float speedMultiplier,
                         bool resetAnimationSpeed, float aimAnimationMultiplier);

// First-person sway.
void SmoothWeaponMovement(WeaponController& weaponController);
/// Takes the target's pose as the start and current pose of the sway.
void SetHand(IKHelper::HandsPositions& handsPositions, Transform& ikHandle, bool& firstTake);
void CalculateHandPosition(IKHelper::HandsPositions& handsPositions, Transform& ikHandle,
                           const WeaponController& weaponController, float rotationLimit, float positionLimit,
                           float speed, float& timer, float setValue);
void SmoothHandMovement(const IKHelper::HandsPositions& handsPositions, Transform& ikHandle);

}  // namespace Halvorn::Brask::Scripts::WeaponsHelper
