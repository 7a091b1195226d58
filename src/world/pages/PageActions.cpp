#include "world/pages/PageActions.h"

#include "services/client/Requests.h"
#include "services/overlays/Loading.h"
#include "services/profile/PlayerUpdate.h"
#include "services/sound/UiSoundManager.h"
#include "world/Finish.h"

namespace Wavebreak::PageActions {

void BackToMenu() {
    if (UiSoundManager* sounds = UiSoundManager::Instance.Get()) sounds->PlayTapSound();
    if (Loading* loading = Loading::Instance.Get()) loading->ChangeScene(kMenuScene);
}

void SettleRunMoney() {
    if (Finish::SettleRun() && Finish::MoneyCount > 0) Requests::ChangeParam(PlayerUpdate::MONEY, Finish::MoneyCount);
}

}  // namespace Wavebreak::PageActions
