/*
 * Copies one set of handling values into a kit weapon and its attack. Rate, scatter and damage
 * exist both per firing mode and on the attack itself, so they are written in both places and must
 * stay equal.
 */
#include "content/guns/GunHandling.h"

#include "kit/weapons/Attack.h"
#include "kit/weapons/WeaponController.h"

namespace Wavebreak {

namespace Kit = Halvorn::Brask::Scripts;
namespace Helper = Kit::WeaponsHelper;

void ApplyHandling(Kit::WeaponController& weapon, Helper::Attack& attack, const GunHandling& handling) {
    for (auto& mode : attack.BulletsSettings) {
        mode.RateOfShoot = handling.rate;
        mode.bulletsScatterX = mode.bulletsScatterY = handling.scatter;
        if (handling.damage) mode.weapon_damage = *handling.damage;
    }
    // One mode ends up active and the other not, and currentBulletType names the active one;
    // change these three lines together.
    attack.BulletsSettings[Helper::kSingleMode].Active = !handling.automatic;
    attack.BulletsSettings[Helper::kAutoMode].Active = handling.automatic;
    attack.currentBulletType = handling.automatic ? Helper::kAutoMode : Helper::kSingleMode;
    attack.RateOfAttack = handling.rate;
    attack.bulletsScatterX = attack.bulletsScatterY = handling.scatter;
    attack.curAmmo = attack.maxAmmo = static_cast<float>(handling.magazine);
    attack.inventoryAmmo = static_cast<float>(handling.reserve);
    attack.sightType = handling.crosshair;
    attack.CrosshairSize = handling.crosshairSize;
    // Without a value, the attack and its modes keep the damage they already had.
    if (handling.damage) attack.weapon_damage = *handling.damage;
    attack.flightSpeed = handling.flight;
    weapon.weaponWeight = handling.weight;
    weapon.isShotgun = handling.shotgun;
}

}  // namespace Wavebreak
