#pragma once

#include "kit/Namespace.h"
#include "kit/WeaponsHelper.h"

namespace Halvorn::Brask::Scripts::UIHelper {

/// What the on-screen buttons' visibility reads of the inventory and of its weapon controller in hand.
struct InventoryButtonFacts {
    bool inventoryIsOpened = false;
    int allWeaponsCount = 0;
    bool HasFistAttack = false;
    /// Weapons held in the current slot, and whether the slot's current one is the bare hands.
    int weaponsInCurrentSlot = 0;
    bool currentWeaponIsFist = false;
    /// An active weapon controller; the fields below describe it and its current attack.
    bool hasWeaponController = false;
    bool activeAimMode = false;
    int attackCount = 0;
    WeaponsHelper::TypeOfAttack currentAttackType = WeaponsHelper::TypeOfAttack::Bullets;
    bool autoAttack = false;
    /// The first attack fires bullets with both of its firing modes active.
    bool firstAttackHasTwoBulletModes = false;
};

}  // namespace Halvorn::Brask::Scripts::UIHelper
