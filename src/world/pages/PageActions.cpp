/*
 * Gives the level's pages one shared way out and one shared way to pay: SettleRunMoney decides
 * whether the run still has money to send, and SendRunReward turns it into a request. BackToMenu
 * skips the tap or the scene change when its manager is absent.
 */
#include "world/pages/PageActions.h"

#include "engine/core/Log.h"
#include "services/client/Auth.h"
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
    // The settling call stands first, so a run that gathered 0 is settled too, with nothing sent.
    if (Finish::SettleRun() && Finish::MoneyCount > 0) SendRunReward(PlayerUpdate::MONEY, Finish::MoneyCount);
}

void SendRunReward(const std::string& key, int amount) {
    if (Auth::SessionId().empty()) {
        Engine::Log::Warning("no profile is signed in: the run's {} of {} is not sent", amount, key);
        return;
    }
    Requests::ChangeParam(key, amount);
}

}  // namespace Wavebreak::PageActions
