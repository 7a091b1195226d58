#pragma once

#include <optional>

#include "kit/WeaponsHelper.h"

namespace Halvorn::Brask::Scripts {
class WeaponController;
namespace WeaponsHelper {
struct Attack;
}
}  // namespace Halvorn::Brask::Scripts

namespace Wavebreak {

/// How a weapon handles in the kit: seconds between attacks, scatter, the loaded and the spare rounds (fuel seconds
/// for a flame, grenades for a grenade), whether it fires on its own, its crosshair and the crosshair's size, its
/// weight (which slows the holder and the hands) and whether it fires pellets. The damage is set only where the kit
/// deals it; the game's guns deal their own. `flight` is the speed its projectiles fly at.
struct GunHandling {
    float rate;
    float scatter;
    int magazine;
    int reserve;
    bool automatic;
    Halvorn::Brask::Scripts::WeaponsHelper::CrosshairType crosshair;
    float crosshairSize;
    int weight;
    bool shotgun = false;
    std::optional<int> damage;
    float flight = 20;
};

/// Writes `handling` into the weapon and its attack: both firing modes, the one in use, ammunition, crosshair,
/// damage where given, projectile speed, weight and pellets.
void ApplyHandling(Halvorn::Brask::Scripts::WeaponController& weapon,
                   Halvorn::Brask::Scripts::WeaponsHelper::Attack& attack, const GunHandling& handling);

}  // namespace Wavebreak
