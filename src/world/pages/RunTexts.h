#pragma once

#include <string>

namespace Wavebreak::RunTexts {

/// The win page's line: what the run earned in experience and money, the money with its icon, in the game's markup.
std::string Won(int money, int experience);
/// The line of the lose and revive pages: the money the run has gathered.
std::string Gathered(int money);

}  // namespace Wavebreak::RunTexts
