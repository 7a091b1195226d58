#pragma once

#include <cstdint>

#include "platform/Namespace.h"

namespace Wavebreak {

/// The level's end zone. For now it holds the run totals that every kill with a reward adds to; the finish zone's
/// own behaviour resets them when a level starts.
class Finish {
public:
    /// The maximum health of every enemy and boss killed with a reward.
    static inline int64_t AllDamage = 0;
    /// Chips earned in the run.
    static inline int32_t MoneyCount = 0;

    /// Set at the first touch of the finish and kept for the rest of the level: the waves stay off.
    static bool IsBossActived() { return isBossActived; }
    static void SetIsBossActived(bool value) { isBossActived = value; }

    /// A run pays out once, whichever way it ends (the final death, leaving the revive page, the win): true for the
    /// first caller of a run, which then sends what is due, and false for every later one.
    static bool SettleRun() {
        if (runSettled) return false;
        runSettled = true;
        return true;
    }
    static bool IsRunSettled() { return runSettled; }

    /// Back to an empty run, as on the finish's first frame.
    static void ResetRunTotals() {
        AllDamage = 0;
        MoneyCount = 0;
        isBossActived = false;
        runSettled = false;
    }

private:
    static inline bool isBossActived = false;
    static inline bool runSettled = false;
};

}  // namespace Wavebreak
