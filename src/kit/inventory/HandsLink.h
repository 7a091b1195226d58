#pragma once

#include <string_view>

#include "engine/math/Vector.h"
#include "kit/Namespace.h"

namespace Engine {
class Animator;
class Object;
}  // namespace Engine

namespace Halvorn::Brask::Scripts {
class Controller;
class InventoryManager;
class WeaponController;
}  // namespace Halvorn::Brask::Scripts

/// The inventory's calls into the weapon's hand placement and the hand and finger IK, gathered in one place: the
/// hand settings of the weapon's current placement slot, their refill on a take, and the hand and finger poses of
/// an IK pass. A weapon without placement data reads as allowing hand IK in every pose, and its poses are left to
/// the animation.
namespace Halvorn::Brask::Scripts::InventoryLinks {

/// What the inventory reads of the weapon's current hand settings.
struct HandSettings {
    bool present = false;
    bool disableIkInNormalState = false;
    bool disableIkInCrouchState = false;
    bool disableElbowIK = false;
    /// The weapon's pose in the right hand: local position and euler degrees.
    Vec3 WeaponPosition{0, 0, 0};
    Vec3 WeaponRotation{0, 0, 0};
};

HandSettings HandsOf(const WeaponController& weapon);
/// Refills the weapon's live placement list from its authored one.
void RefillWeaponInfo(WeaponController& weapon);
/// Bends the fingers round the grip ("Weapon") or releases them ("Null"); without a weapon they are released.
void FingersRotate(const WeaponController* weapon, Animator& animator, std::string_view mode);
/// Puts both hands on the weapon's hand targets with weight `weight`.
void HandsIK(Controller& controller, WeaponController& weapon, InventoryManager& inventory, float weight);
/// The weapon has both hand targets and may use IK.
bool HandsIKReady(const WeaponController& weapon);

}  // namespace Halvorn::Brask::Scripts::InventoryLinks
