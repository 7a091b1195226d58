#pragma once

#include <optional>
#include <string>
#include <vector>

#include "menus/cases/RouletteItem.h"

namespace Wavebreak {

/// The strip of a roulette: 100 weighted draws from the candidates, the prize at cell 95.
namespace RouletteDraw {

inline constexpr int kCells = 100;
inline constexpr int kPrizeCell = 95;
/// The ticket's weight against a table's 100: it fills most cells of a player without a pass.
inline constexpr float kTicketChanse = 150;

/// A copy of `table`, with the ticket last when the player has no pass.
std::vector<RouletteItem> Candidates(const std::vector<RouletteItem>& table, bool hasPass, const Sprite& ticket);

/// Index of the candidate that a draw `r` in [0, sum of weights] lands on. A remainder that float rounding leaves
/// above the last weight lands on the last candidate.
int Pick(const std::vector<RouletteItem>& candidates, float r);

/// One candidate index per cell. Cell 95 is the prize; when it and the drawn cell 96 are both plain, cell 96 shows
/// one of the rare candidates at the end of the list instead, so that the strip seems to stop just short of one.
std::vector<int> Fill(const std::vector<RouletteItem>& candidates);

/// The profile change that grants a prize, or none for a skin or gun already owned.
struct Grant {
    std::string key;
    int amount = 0;
};
std::optional<Grant> GrantOf(const RouletteItem& item);

}  // namespace RouletteDraw
}  // namespace Wavebreak
