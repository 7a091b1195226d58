/*
 * Works out levels, bonus texts and the daily state from its arguments, keeping no state, so a
 * redraw can call it freely and act on the result.
 */
#include "services/profile/Progress.h"

#include <fmt/format.h>

#include <cmath>

#include "services/profile/BalanceCalculations.h"

namespace Wavebreak::Progress {
namespace {

constexpr float kPercent = 100;
constexpr std::chrono::days kDay{1};
constexpr std::chrono::days kStreakBreaks{2};

}  // namespace

LevelProgress Reach(int level, int experience) {
    using BalanceCalculations::GetNeedExp;
    // If level 3 needs 200 and level 4 needs 300, then 550 at level 3 ends as level 5 with 50, and
    // exactly 200 as level 4 with 0.
    if (experience < GetNeedExp(level)) return {level, experience};
    int rest = experience - GetNeedExp(level);
    ++level;
    while (rest >= GetNeedExp(level)) rest -= GetNeedExp(level++);
    return {level, rest};
}

std::optional<std::string> BonusText(int upgradeLevel) {
    const float bonus = BalanceCalculations::GetPlayerUpgradeMultiply(upgradeLevel) * kPercent - kPercent;
    // Rounded before the zero test, so a bonus of 0.3 percent gives no text.
    const auto percent = static_cast<long long>(std::nearbyint(bonus));
    if (percent == 0) return std::nullopt;
    return fmt::format("{}{}%", percent > 0 ? "+" : "", percent);
}

DailyCheck CheckDaily(int streak, const std::string& lastClaim, DateTime now) {
    if (streak == 0) return {};
    const std::optional<DateTime> claimed = ServerTime::Parse(lastClaim);
    if (!claimed) return {.resetStreak = true};
    // A claim that lies ahead of the backend's clock counts as just made.
    const TimeSpan since = std::max(now - *claimed, TimeSpan::zero());
    if (since < kDay) return {.available = false, .sinceClaim = since};
    // From 24 hours to just under 48 the streak goes on; at 48 it resets, with the reward still
    // available.
    return {.resetStreak = since >= kStreakBreaks, .sinceClaim = since};
}

}  // namespace Wavebreak::Progress
