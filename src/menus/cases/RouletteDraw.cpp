/*
 * Draws the strip's cells by weight and translates the prize into a profile change. Candidates
 * prepares the list, Fill draws an index into it for each cell through Pick, and GrantOf is
 * applied later to the item at the prize cell. Indices from Fill are valid only for the same list
 * that was passed in.
 */
#include "menus/cases/RouletteDraw.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "services/profile/PlayerUpdate.h"

namespace Wavebreak::RouletteDraw {
namespace {

/// Skin prizes from Speakerman to CameraTitan stand in prize order for skins 1 to 12.
constexpr int kFirstSkinPrizeOffset = static_cast<int>(PrizeType::Speakerman) - static_cast<int>(Skin::Speakerman);
// Subtracting this from a gun prize gives its WeaponType, which holds only while both enums list
// the guns in the same order without gaps.
constexpr int kFirstGunPrizeOffset = static_cast<int>(PrizeType::Uzi) - static_cast<int>(WeaponType::Uzi);

float TotalWeight(const std::vector<RouletteItem>& candidates) {
    float total = 0;
    for (const RouletteItem& item : candidates) total += item.Chanse;
    return total;
}

}  // namespace

std::vector<RouletteItem> Candidates(const std::vector<RouletteItem>& table, bool hasPass, const Sprite& ticket) {
    std::vector<RouletteItem> candidates = table;
    if (!hasPass) {
        // The ticket's 150 joins a Standart table of 100, so it takes 150 of 250, or 60% of draws.
        candidates.push_back({.PrizeType = PrizeType::Ticket, .Sprite = ticket, .Chanse = kTicketChanse});
    }
    return candidates;
}

int Pick(const std::vector<RouletteItem>& candidates, float r) {
    for (size_t j = 0; j < candidates.size(); ++j) {
        // With weights 15, 15, 15 a draw of 20 fails the first test, drops to 5 and lands on index
        // 1; exactly 15 still lands on index 0.
        if (r <= candidates[j].Chanse) return static_cast<int>(j);
        r -= candidates[j].Chanse;
    }
    return static_cast<int>(candidates.size()) - 1;
}

std::vector<int> Fill(const std::vector<RouletteItem>& candidates) {
    std::vector<int> cells;
    // Pick would return -1 for an empty list, so this returns no cells, which FillRoulette checks
    // for.
    if (candidates.empty()) return cells;
    const float total = TotalWeight(candidates);
    const int n = static_cast<int>(candidates.size());
    const int glowing = static_cast<int>(
        std::count_if(candidates.begin(), candidates.end(), [](const RouletteItem& item) { return item.IsWithGlow; }));
    for (int draw = 0; draw < kCells; ++draw) {
        int drawn = Pick(candidates, Engine::Random::Range(0.0f, total));
        // The test of the draw number comes first because cells[kPrizeCell] exists only once cell
        // 95 has been drawn.
        const bool nextToPlainPrize =
            draw == kPrizeCell + 1 && !candidates[drawn].IsWithGlow && !candidates[cells[kPrizeCell]].IsWithGlow;
        // Only the neighbour is replaced, so the odds of the prize itself stay as drawn. For
        // Standart with a pass there are 12 candidates and 4 glow, so the range starts at index 8.
        if (nextToPlainPrize && glowing > 0) drawn = Engine::Random::Range(n - glowing, n);
        cells.push_back(drawn);
    }
    return cells;
}

std::optional<Grant> GrantOf(const RouletteItem& item) {
    const int value = static_cast<int>(item.PrizeType);
    switch (item.PrizeType) {
        case PrizeType::HealthUp: return Grant{PlayerUpdate::LVL_HEALTH, item.Count};
        case PrizeType::DamageUp: return Grant{PlayerUpdate::LVL_DAMAGE, item.Count};
        case PrizeType::Experience: return Grant{PlayerUpdate::CURRENT_EXP, item.Count};
        case PrizeType::Chips: return Grant{PlayerUpdate::MONEY, item.Count};
        case PrizeType::Ticket: return Grant{PlayerUpdate::HAVE_PASS, 1};
        // Handled apart because the shared offset covers only the skins up to CameraTitan.
        case PrizeType::Vormak:
            if (PlayerUpdate::Owns(Skin::Vormak)) return std::nullopt;
            return Grant{PlayerUpdate::HAVE_SKIN, static_cast<int>(Skin::Vormak)};
        default: break;
    }
    // Ticket also lies above the guns in prize order, but the switch has already returned for it.
    if (item.PrizeType >= PrizeType::Uzi) {
        const int gun = value - kFirstGunPrizeOffset;
        if (PlayerUpdate::Owns(static_cast<WeaponType>(gun))) return std::nullopt;
        // For guns and skins the amount field carries the number of the item, not a quantity.
        return Grant{PlayerUpdate::HAVE_GUN, gun};
    }
    // By the order in PrizeName, TVMan is 5 and Speakerman 4; with Speakerman as skin 1 the offset
    // is 3, so TVMan becomes skin 2.
    const int skin = value - kFirstSkinPrizeOffset;
    if (PlayerUpdate::Owns(static_cast<Skin>(skin))) return std::nullopt;
    return Grant{PlayerUpdate::HAVE_SKIN, skin};
}

}  // namespace Wavebreak::RouletteDraw
