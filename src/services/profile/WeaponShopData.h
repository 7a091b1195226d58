#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "platform/Namespace.h"
#include "services/profile/WeaponType.h"

namespace Wavebreak {

/// The catalogue of guns; its rows come from the scene.
class WeaponShopData : public Component {
public:
    struct WeaponData {
        WeaponType weapon = WeaponType::Pistol;
        int cost = 0;     ///< Chips.
        int openLvl = 0;  ///< Player level from which the gun can be bought.
    };

    std::vector<WeaponData> weaponData;
};

}  // namespace Wavebreak
