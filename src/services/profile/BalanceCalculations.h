#pragma once

/// The game's growth curves, as pure functions of a level. Amounts too large for an int saturate.
namespace Wavebreak::BalanceCalculations {

/// What an upgrade level multiplies health or damage by; 1 at level 1.
float GetPlayerUpgradeMultiply(int currentLevel);

/// Chips for the next upgrade level.
int GetPlayerUpgradeCost(int currentLevel);

/// Experience needed to leave this player level.
int GetNeedExp(int currentLevel);

/// How much tougher enemies and richer rewards are. Below 1 at low levels, unless `withMin`.
float GetDifficultyMultiply(int currentLevel, bool withMin);

/// Chips for a watched advert.
int GetAdsMultiply(int currentLevel);

/// `d` as a multiple of `q`, rounded up when the remainder exceeds the whole half of `q`.
int RoundToQ(float d, int q);

}  // namespace Wavebreak::BalanceCalculations
