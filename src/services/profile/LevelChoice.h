#pragma once

#include <string>

/// Which level the menu's Play starts, and what the case button says when there is no case to open.
namespace Wavebreak::LevelChoice {

/// The level last chosen for a player with a pass, for the whole process: 0 before the first, then 1 or 2.
inline int PreviousMap = 0;

/// The build index of the level to start. Without a pass it is always the city; with one the city and the desert
/// take turns, starting at random in each process. The desert of a titan skin is its own scene. A skin outside the
/// catalogue counts as the first.
int SceneForPlay(bool hasPass, int selectedSkin);

/// The message of the case button without a case: "CasesCanFound", and for a player without a pass
/// "YouCanFoundTicket" on a new line, both translated by `translate`.
std::string NoCaseMessage(bool hasPass, std::string (*translate)(std::string_view));

}  // namespace Wavebreak::LevelChoice
