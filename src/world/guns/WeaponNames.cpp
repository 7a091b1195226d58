/*
 * Indexes a table by the enum's numeric value, so the names must stay in the order of
 * `WeaponType`.
 */
#include "world/guns/WeaponNames.h"

#include <array>

namespace Wavebreak::WeaponNames {

std::string_view Key(WeaponType type) {
    static constexpr std::array<std::string_view, kWeaponTypeCount> kNames{
        "Pistol", "Uzi", "AK74", "Shotgun", "M4", "SniperRifle", "MachineGun"};
    const auto index = static_cast<size_t>(type);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

}  // namespace Wavebreak::WeaponNames
