/*
 * Hides the network menus in a lobby group and a match group, and lists the main lobby menu's
 * buttons. The two groups together cover every record in `MultiplayerMenus`, so a record added
 * there needs a call in one of them.
 */
#include "kit/hud/MultiplayerMenus.h"

namespace Halvorn::Brask::Scripts::UIHelper {

// The object's name, not the field, decides what is left out: if `currentSelectedButton` refers to
// an ordinary button such as `PlayButton`, that button is listed twice.
std::vector<Ref<Button>> LobbyMainMenu::GetAllButtons() const {
    std::vector<Ref<Button>> buttons;
    for (const Ref<Button>& button :
         {ChooseGameModeButton, PlayButton, ChangeAvatarButton, openProfileMenuButton, ChangeCharacter, LoadoutButton,
          AllRoomsButton, CreateRoomButton, mapsButton, settingsButton, exitButton, currentSelectedButton})
        if (button && button->Owner().name != kSelectedButtonName) buttons.push_back(button);
    return buttons;
}

// The qualified call is needed because the plain name would find this member, which takes no
// argument.
void GameOverMenu::DisableAll() {
    UIHelper::DisableAll(*this);
    for (GameOverPlayerInfo& place : podiumPlaceholders) place.DisableAll();
}

void MultiplayerMenus::DisableLobby() {
    lobbyMainMenu.DisableAll();
    lobbyMapsUI.DisableAll();
    avatarsMenu.DisableAll();
    lobbyCharactersMenu.DisableAll();
    allRoomsMenu.DisableAll();
    createRoomMenu.DisableAll();
    profileMenu.DisableAll();
    lobbyGameModesUI.DisableAll();
    lobbyLoadoutMenu.DisableAll();
}

void MultiplayerMenus::DisableRoom() {
    pauseMenu.DisableAll();
    gameOverMenu.DisableAll();
    matchStats.DisableAll();
    spectateMenu.DisableAll();
    startMenu.DisableAll();
    timerBeforeMatch.DisableAll();
    timerAfterDeath.DisableAll();
    preMatchMenu.DisableAll();
}

}  // namespace Halvorn::Brask::Scripts::UIHelper
