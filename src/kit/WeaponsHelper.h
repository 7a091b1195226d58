#pragma once

#include "engine/scene/Ref.h"
#include "kit/Namespace.h"

namespace Engine {
class Object;
}

namespace Halvorn::Brask::Scripts::WeaponsHelper {

/// The kind of an attack; the numbers are fixed because templates store them.
enum class TypeOfAttack : int { Bullets, Rockets, GrenadeLauncher, Flame, Melee, Grenade, Minigun };

/// Which crosshair pieces the HUD shows for an attack.
enum class CrosshairType : int { OnePart, TwoParts, FourParts };

/// One weapon configured for an inventory slot on the character's template: a weapon template, or the bare hands.
/// An entry with neither is skipped when the inventory starts.
struct WeaponSlotInInventory {
    Ref<Object> weapon;
    bool fistAttack = false;
};

}  // namespace Halvorn::Brask::Scripts::WeaponsHelper
