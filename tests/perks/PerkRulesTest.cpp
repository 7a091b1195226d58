// The perks' own arithmetic.
#include <gtest/gtest.h>

#include "perks/PerkPlungerMan.h"

namespace Wavebreak {
namespace {

// 25 times the damage upgrade's factor, rounded half to even: at level 0 the factor 0.98 gives exactly 24.5.
TEST(PerkRulesTest, ThePlungersTickFollowsTheDamageUpgradeRoundedHalfToEven) {
    for (const auto& [level, tick] : {std::pair{0, 24}, {1, 25}, {2, 26}})
        EXPECT_EQ(PerkPlungerMan::TickDamage(level), tick) << "level " << level;
}

}  // namespace
}  // namespace Wavebreak
