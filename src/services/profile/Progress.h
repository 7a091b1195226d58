#pragma once

#include <optional>
#include <string>

#include "services/client/ServerTime.h"

/// What the profile panel shows and sends, as plain functions of the profile.
namespace Wavebreak::Progress {

struct LevelProgress {
    int level = 0;
    int experience = 0;  ///< Gathered inside `level`.

    bool operator==(const LevelProgress&) const = default;
};

/// Where the held experience takes a player: every level it covers is left, and what is over counts in the next.
LevelProgress Reach(int level, int experience);

/// The bonus of an upgrade level in whole percent: "+31%", "-2%"; nothing at 0%.
std::optional<std::string> BonusText(int upgradeLevel);

/// The daily reward's state at the backend's time `now`.
struct DailyCheck {
    bool available = true;
    bool resetStreak = false;  ///< Two days or more have passed, or the stored claim time is unreadable.
    TimeSpan sinceClaim{};     ///< Since a readable claim; zero without one.
};

/// `streak` 0 is always available; otherwise `lastClaim` (in the form of ServerTime::Format) is at least a day ago.
DailyCheck CheckDaily(int streak, const std::string& lastClaim, DateTime now);

}  // namespace Wavebreak::Progress
