#pragma once

#include <string_view>

#include "services/profile/WeaponType.h"

namespace Wavebreak::WeaponNames {

/// The type's name as written in the game, which is also the translation key of its displayed name; empty for a
/// value outside the seven types.
std::string_view Key(WeaponType type);

}  // namespace Wavebreak::WeaponNames
