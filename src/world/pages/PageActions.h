#pragma once

/// What the level's pages have in common.
namespace Wavebreak::PageActions {

/// What every way out of a level does: a tap, then the menu scene behind the loading picture.
void BackToMenu();

}  // namespace Wavebreak::PageActions
