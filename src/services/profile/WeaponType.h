#pragma once

namespace Wavebreak {

/// The guns. The numbers are the ids of the profile's owned list, and index loot templates and HUD icons.
enum class WeaponType { Pistol, Uzi, AK74, Shotgun, M4, SniperRifle, MachineGun };

inline constexpr int kWeaponTypeCount = static_cast<int>(WeaponType::MachineGun) + 1;

}  // namespace Wavebreak
