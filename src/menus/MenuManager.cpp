#include "menus/MenuManager.h"

#include "engine/render/RenderSettings.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/widgets/Button.h"
#include "services/overlays/Loading.h"
#include "services/overlays/ModalWindow.h"
#include "services/profile/LevelChoice.h"
#include "services/sound/MusicManager.h"
#include "services/sound/UiSoundManager.h"
#include "services/text/Translation.h"

namespace Wavebreak {

void MenuManager::OnCreate() {
    if (Button* play = _playButton.Get()) play->onClick.AddListener([this] { PlayBtnClick(); });
}

void MenuManager::OnStart() {
    RenderSettings::Current().quality = PlayerUpdate::SelectedQuality();
    if (musicStarted && MusicManager::Instance) MusicManager::Instance->PlayMenuMusic();
    musicStarted = true;
}

void MenuManager::OnEnable() {
    if (Object* camera = _mainCamera.Get()) camera->SetActive(true);
    Object* models = _charactersParent.Get();
    const size_t skin = static_cast<size_t>(PlayerUpdate::SelectedSkin());
    if (!models || skin >= models->ChildCount()) return;
    selectedCharacter = models->Child(skin);
    selectedCharacter->SetActive(true);
}

void MenuManager::OnDisable() {
    if (Object* shown = selectedCharacter.Get()) shown->SetActive(false);
}

void MenuManager::EnableWindow(const Ref<Object>& window, bool replace) {
    if (UiSoundManager::Instance) UiSoundManager::Instance->PlayTapSound();
    Object* page = window.Get();
    // Without the page there would be nothing to return from, so the menu stays.
    if (!page) return;
    page->SetActive(true);
    if (replace) Owner().SetActive(false);
}

void MenuManager::EnablePurchaseWindow() {
    EnableWindow(_purchasesWindow, true);
}

void MenuManager::PlayBtnClick() {
    if (UiSoundManager::Instance) UiSoundManager::Instance->PlayPopUpSound();
    const int level = LevelChoice::SceneForPlay(PlayerUpdate::IsHavePass, PlayerUpdate::SelectedSkin());
    if (!Scenes::Exists(level) || !Loading::Instance) {
        if (ModalWindow::Instance) ModalWindow::Instance->Enable(Translate("LevelNotBuilt"), Translate("Ok"));
        return;
    }
    Loading::Instance->ChangeScene(level);
}

}  // namespace Wavebreak
