#include "world/pages/PageActions.h"

#include "services/overlays/Loading.h"
#include "services/sound/UiSoundManager.h"

namespace Wavebreak::PageActions {

void BackToMenu() {
    if (UiSoundManager* sounds = UiSoundManager::Instance.Get()) sounds->PlayTapSound();
    if (Loading* loading = Loading::Instance.Get()) loading->ChangeScene(kMenuScene);
}

}  // namespace Wavebreak::PageActions
