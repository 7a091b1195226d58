#pragma once

/// What the level's pages have in common.
namespace Wavebreak::PageActions {

/// What every way out of a level does: a tap, then the menu scene behind the loading picture.
void BackToMenu();

/// Settles the run: the first settlement of a run sends its money to the profile when there is any; later ones
/// send nothing.
void SettleRunMoney();

}  // namespace Wavebreak::PageActions
