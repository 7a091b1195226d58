/*
 * Words the gathered money through RunTexts and hands it to the shared page.
 */
#include "world/pages/LosePageManager.h"

#include "world/pages/RunTexts.h"

namespace Wavebreak {

void LosePageManager::Enable(int money) {
    Open(RunTexts::Gathered(money));
}

}  // namespace Wavebreak
