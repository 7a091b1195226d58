#pragma once

#include <string>

/// What the level's pages have in common.
namespace Wavebreak::PageActions {

/// What every way out of a level does: a tap, then the menu scene behind the loading picture.
void BackToMenu();

/// Settles the run: the first settlement of a run sends its money to the profile when there is any; later ones
/// send nothing.
void SettleRunMoney();

/// Sends one of the run's rewards to the signed-in profile. A level started by name has no profile signed in: the
/// backend would refuse the change, so nothing is sent, the log says what went unpaid and the page stays clear.
void SendRunReward(const std::string& key, int amount);

}  // namespace Wavebreak::PageActions
