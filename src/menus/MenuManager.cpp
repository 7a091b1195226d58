/*
 * Turns clicks in the main menu into page changes or a scene load. OnCreate wires the buttons, and
 * the clicks that open a page end in EnableWindow, which either hides the menu object or leaves it
 * active under the page. The hero model follows the menu through OnEnable and OnDisable, so a skin
 * chosen on another page appears when the menu returns. Choices that depend on the profile are
 * taken from PlayerUpdate and LevelChoice.
 */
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
    WireButton(_playButton, [this] { PlayBtnClick(); });
    WireButton(_settingsButton, [this] { EnableWindow(_settingsWindow, true); });
    WireButton(_coinsButton, [this] { EnableWindow(_purchasesWindow, true); });
    WireButton(_skinsShopButton, [this] {
        EnableWindow(_skinsWindow, true);
        // The shop's own view takes over until the menu is shown again.
        if (Object* camera = _mainCamera.Get(); camera && _skinsWindow.Get()) camera->SetActive(false);
    });
    WireButton(_buyLevelBtn, [this] { EnableWindow(_buyLevelWindow, true); });
    WireButton(_caseBtn, [this] { CaseBtnClick(); });
    // Passing false keeps the menu object active, so the hero stays visible behind the daily page.
    WireButton(_dailyBtn, [this] { EnableWindow(_dailyWindow, false); });
}

// A button missing from the scene is skipped, so a menu without one still gets the others wired.
void MenuManager::WireButton(const Ref<Button>& button, std::function<void()> click) {
    if (Button* wired = button.Get()) wired->onClick.AddListener(std::move(click));
}

void MenuManager::CaseBtnClick() {
    if (PlayerUpdate::UnopenedCases() > 0) {
        EnableWindow(_caseWindow, true);
        return;
    }
    if (ModalWindow::Instance)
        ModalWindow::Instance->Enable(LevelChoice::NoCaseMessage(PlayerUpdate::IsHavePass, &Translate),
                                      Translate("Ok"));
}

void MenuManager::OnStart() {
    RenderSettings::Current().quality = PlayerUpdate::SelectedQuality();
    // The flag is static and outlives the menu object: the first menu only sets it, and a menu
    // started later asks for the music.
    if (musicStarted && MusicManager::Instance) MusicManager::Instance->PlayMenuMusic();
    musicStarted = true;
}

void MenuManager::OnEnable() {
    if (Object* camera = _mainCamera.Get()) camera->SetActive(true);
    Object* models = _charactersParent.Get();
    const size_t skin = static_cast<size_t>(PlayerUpdate::SelectedSkin());
    // A negative skin becomes a huge size_t in the cast above, so this one comparison rejects both
    // ends of the range.
    if (!models || skin >= models->ChildCount()) return;
    selectedCharacter = models->Child(skin);
    selectedCharacter->SetActive(true);
}

// Hides the model remembered by OnEnable, not the one now selected, since the selection may have
// changed meanwhile.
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

void MenuManager::ShowCommunityInvitation() {
    if (Object* invitation = _telegramWindow.Get()) invitation->SetActive(true);
}

void MenuManager::EnablePurchaseWindow() {
    EnableWindow(_purchasesWindow, true);
}

void MenuManager::PlayBtnClick() {
    if (UiSoundManager::Instance) UiSoundManager::Instance->PlayPopUpSound();
    const int level = LevelChoice::SceneForPlay(PlayerUpdate::IsHavePass, PlayerUpdate::SelectedSkin());
    // The loader is checked together with the scene, so a missing loader also ends in the message
    // instead of a null access.
    if (!Scenes::Exists(level) || !Loading::Instance) {
        if (ModalWindow::Instance) ModalWindow::Instance->Enable(Translate("LevelNotBuilt"), Translate("Ok"));
        return;
    }
    Loading::Instance->ChangeScene(level);
}

}  // namespace Wavebreak
