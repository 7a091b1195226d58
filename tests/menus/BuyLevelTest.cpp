#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "menus/levels/BuyLevelWindow.h"
#include "services/profile/BalanceCalculations.h"

namespace Wavebreak {
namespace {

int Term(int level) {
    return static_cast<int>(std::nearbyint(static_cast<float>(BalanceCalculations::GetNeedExp(level)) *
                                           BalanceCalculations::GetDifficultyMultiply(level, false)));
}

TEST(LevelPrice, SumsTheRoundedTermsAndSaturatesInsteadOfWrapping) {
    EXPECT_EQ(BuyLevelWindow::Price(4, 3), Term(4) + Term(5) + Term(6));
    EXPECT_EQ(BuyLevelWindow::Price(4, 0), 0);
    EXPECT_EQ(BuyLevelWindow::Price(4, -2), 0);
    // Terms this large would overflow a 32-bit sum into a small or negative price.
    constexpr int kMost = std::numeric_limits<int>::max();
    EXPECT_EQ(BuyLevelWindow::Price(200000, 20), kMost);
    EXPECT_EQ(BuyLevelWindow::Price(kMost - 3, 20), kMost);
}

}  // namespace
}  // namespace Wavebreak
