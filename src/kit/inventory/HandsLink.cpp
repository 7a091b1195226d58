// The inventory's calls into hand placement and hand IK. The weapon carries no placement data yet, so every weapon
// allows hand IK in every pose and the hands keep the animated pose; the hand and finger solvers plug in here.
#include "kit/inventory/HandsLink.h"

#include "kit/weapons/WeaponController.h"

namespace Halvorn::Brask::Scripts::InventoryLinks {

HandSettings HandsOf(const WeaponController&) {
    return {};
}

void RefillWeaponInfo(WeaponController&) {}

void FingersRotate(const WeaponController*, Animator&, std::string_view) {}

void HandsIK(Controller&, WeaponController&, InventoryManager&, float) {}

bool HandsIKReady(const WeaponController&) {
    return false;
}

}  // namespace Halvorn::Brask::Scripts::InventoryLinks
