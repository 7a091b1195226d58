/*
 * Passes the run's money and experience through RunTexts to the shared page.
 */
#include "world/pages/WinPageManager.h"

#include "world/pages/RunTexts.h"

namespace Wavebreak {

void WinPageManager::Enable(int money, int exp) {
    Open(RunTexts::Won(money, exp));
}

}  // namespace Wavebreak
