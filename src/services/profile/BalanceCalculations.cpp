/*
 * Computes prices, experience and multipliers from a level. The public functions feed their own
 * constants into the one Growth curve, then round the result to hundredths and add a base, or
 * round it to a multiple of a quantum. Changing the constants, the float and double steps or the
 * rounding shifts the resulting amounts.
 */
#include "services/profile/BalanceCalculations.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Wavebreak::BalanceCalculations {
namespace {

constexpr float UPG_MULT_X = 0.1f, UPG_MULT_Y = 1.1f;
constexpr float UPG_COST_X = 50, UPG_COST_Y = 1.3f;
constexpr float DIFF_MULT_X = 0.1f, DIFF_MULT_Y = 1.15f;
constexpr float ADS_MULT_X = 37, ADS_MULT_Y = 1.3f;

constexpr float kUpgradeBase = 0.97f;
constexpr float kDifficultyBase = 0.6f;
constexpr int kChipQuantum = 5;
constexpr int kExperienceQuantum = 50;

/// x·nʸ − x·n with n two above the level. Prices depend on this exact mix of precisions.
double Growth(int level, float x, float y) {
    // The sum is made in double, so a huge level cannot overflow an int. The floor of 0 matters
    // because pow of a negative number with a fractional exponent is NaN.
    const double n = std::max(level + 2.0, 0.0);
    const float linear = x * static_cast<float>(n);
    return static_cast<double>(x) * std::pow(n, static_cast<double>(y)) - static_cast<double>(linear);
}

float Hundredths(double value) {
    return static_cast<float>(std::nearbyint(value * 100) / 100);
}

}  // namespace

float GetPlayerUpgradeMultiply(int currentLevel) {
    return Hundredths(Growth(currentLevel, UPG_MULT_X, UPG_MULT_Y)) + kUpgradeBase;
}

// At level 1, n is 3 and the curve gives about 58.56, which becomes 60 chips. GetNeedExp uses the
// same curve with a quantum of 50 and gets 50.
int GetPlayerUpgradeCost(int currentLevel) {
    return RoundToQ(static_cast<float>(Growth(currentLevel, UPG_COST_X, UPG_COST_Y)), kChipQuantum);
}

int GetNeedExp(int currentLevel) {
    return RoundToQ(static_cast<float>(Growth(currentLevel, UPG_COST_X, UPG_COST_Y)), kExperienceQuantum);
}

float GetDifficultyMultiply(int currentLevel, bool withMin) {
    const float multiplier = Hundredths(Growth(currentLevel, DIFF_MULT_X, DIFF_MULT_Y)) + kDifficultyBase;
    // Level 1 gives 0.05 + 0.6 = 0.65, which `withMin` lifts to 1.
    return withMin ? std::max(multiplier, 1.0f) : multiplier;
}

int GetAdsMultiply(int currentLevel) {
    return RoundToQ(static_cast<float>(Growth(currentLevel, ADS_MULT_X, ADS_MULT_Y)), kChipQuantum);
}

int RoundToQ(float d, int q) {
    const auto quantum = static_cast<float>(q);
    const int half = q / 2;
    // For q = 5 the whole half is 2, so 12 has remainder 2 and goes down to 10, while 12.3 goes up
    // to 15. `q` must not be 0.
    const bool roundsUp = std::fmod(d, quantum) > static_cast<float>(half);
    const double rounded = (static_cast<double>(std::trunc(d / quantum)) + (roundsUp ? 1 : 0)) * q;
    using Limits = std::numeric_limits<int>;
    // Clamped while still a double, since converting an out-of-range value to int is undefined.
    return static_cast<int>(std::clamp<double>(rounded, Limits::min(), Limits::max()));
}

}  // namespace Wavebreak::BalanceCalculations
