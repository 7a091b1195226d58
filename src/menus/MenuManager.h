#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "platform/Namespace.h"
#include "services/profile/PlayerUpdate.h"

namespace Engine {
class Button;
}

namespace Wavebreak {

/// The main menu on the menu object: starts a level with Play, opens the menu's pages (replacing the menu or over
/// it), and shows the hero model of the selected skin while the menu is shown. A page that is not in the scene is
/// not offered: its button stays hidden.
class MenuManager : public Component, public IMenuWindows {
public:
    /// The view of the hero, shown with the menu.
    Ref<Object> _mainCamera;
    Ref<Button> _playButton;
    Ref<Button> _settingsButton, _coinsButton, _skinsShopButton, _buyLevelBtn, _caseBtn, _dailyBtn;
    /// Child N is the model of skin N.
    Ref<Object> _charactersParent;
    Ref<Object> _settingsWindow, _skinsWindow, _purchasesWindow, _buyLevelWindow, _caseWindow, _dailyWindow,
        _telegramWindow;

    /// Plays the tap, shows `window` and, with `replace`, hides the menu object until the page shows it again.
    void EnableWindow(const Ref<Object>& window, bool replace);
    void EnablePurchaseWindow() override;
    /// Shows the invitation to the community over the menu.
    void ShowCommunityInvitation() override;

    /// Plays the pop-up and loads the level that LevelChoice picks. A level that is not built into this game
    /// is not loaded; the player is told so.
    void PlayBtnClick();
    /// Opens the case page when a case of any type is waiting; otherwise says where cases are found.
    void CaseBtnClick();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void WireButton(const Ref<Button>& button, std::function<void()> click);

    Ref<Object> selectedCharacter;
    /// The music manager starts the menu's music itself in the scene it is first created in.
    static inline bool musicStarted = false;
};

}  // namespace Wavebreak
