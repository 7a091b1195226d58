#pragma once

#include <array>
#include <vector>

#include "menus/cases/RouletteItem.h"

namespace Wavebreak {

/// The pictures the tables show: health, damage, chips and experience; the six guns from Uzi on; the thirteen
/// skins of the skin prizes in prize order.
struct PrizeSprites {
    std::array<Sprite, 4> items{};
    std::array<Sprite, 6> weapons{};
    std::array<Sprite, 13> skins{};
};

/// The three fixed prize tables. `multiply` scales the chips and experience amounts (the product truncated);
/// `levelPostfix` follows the upgrade amounts.
struct PrizeTables {
    std::vector<RouletteItem> standart, weapon, premium;

    static PrizeTables Build(float multiply, const std::string& levelPostfix, const PrizeSprites& sprites);
    /// An empty table for a type that has none.
    const std::vector<RouletteItem>& Of(CaseType type) const;
};

}  // namespace Wavebreak
