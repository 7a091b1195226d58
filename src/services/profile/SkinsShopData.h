#pragma once

#include <array>

#include "services/profile/Skin.h"

namespace Wavebreak {

/// The catalogue of heroes.
struct SkinsShopData {
    struct SkinsData {
        Skin skin;
        int cost;     ///< Chips.
        int openLvl;  ///< Player level from which the skin can be bought.
        float healthMultiplier;
        float damageMultiplier;
    };

    /// In the order of Skin.
    static const std::array<SkinsData, kSkinCount> skinsData;

    /// `index` is a Skin's number.
    static float GetHealthMultiplier(int index) { return skinsData.at(index).healthMultiplier; }
    static float GetDamageMultiplier(int index) { return skinsData.at(index).damageMultiplier; }
};

}  // namespace Wavebreak
