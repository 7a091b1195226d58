#pragma once

#include <functional>
#include <vector>

namespace Wavebreak {

/// From which draw on a template already used once, twice, three times or any number of times is taken again.
struct UsageRule {
    int once, twice, thrice, any;
};

inline constexpr UsageRule kLotUsage{126, 151, 201, 251};     ///< Super blocks and whole blocks.
inline constexpr UsageRule kCornerUsage{101, 151, 201, 251};  ///< Corners; also plain and residential lines.
inline constexpr UsageRule kLineUsage{126, 151, 201, 251};    ///< Downtown and slope lines.
inline constexpr UsageRule kMiddleUsage{101, 151, 201, 201};  ///< The middle line of a double strip.

/// Whether a template used `count` times may be taken at the `draw`-th draw of its scope (counted from 1).
bool AcceptsUse(int count, int draw, const UsageRule& rule);

/// Draws template indices with equal chance until one passes `AcceptsUse` and `allowed` (when given); `draws`
/// carries the count across the calls of one scope. Leaves the counts alone: the caller adds the use it keeps.
/// Needs a non-empty `counts`.
int DrawByUsage(const std::vector<int>& counts, int& draws, const UsageRule& rule,
                const std::function<bool(int)>& allowed = {});

}  // namespace Wavebreak
