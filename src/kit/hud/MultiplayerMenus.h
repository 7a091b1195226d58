/*
 * Describes each network menu as a struct of element references with a list of the fields a walk
 * should reach. The macro turns that list into `Fields`, which calls a visitor on the fields in
 * order, and `DisableAll`, which hands the record to the shared hiding walk. `GameOverMenu`
 * declares its own pair to take in its podium, and `MultiplayerMenus` gathers the menus and hides
 * them by group. A field that is declared but not listed still compiles and is silently passed
 * over, so a new element has to be added in both places.
 */
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "kit/Namespace.h"
#include "kit/hud/FieldWalk.h"

namespace Engine {
class Texture;
class UiRect;
}  // namespace Engine

/// The lobby and match menus of network play, which this game does not offer. They are plain records pointing at
/// HUD elements, kept so that a HUD template may carry them; the HUD root only ever hides them. A transform or a
/// dropdown field is held as a rectangle or an object; a rectangle, a slider, a toggle, a texture or a colour is
/// passed over by the field walks.
namespace Halvorn::Brask::Scripts::UIHelper {

namespace Detail {
// The comma fold calls the visitor from left to right, so the listed order is the visiting order.
// Fields arrive as references, which lets a visitor change the record itself and not a copy. The
// field types differ, so the visitor must be callable with each of them.
template <class F, class... Fields>
void VisitEach(F& visit, Fields&... fields) {
    (visit(fields), ...);
}
}  // namespace Detail

// Each record lists its fields once, in declaration order, for the walks.
#define KIT_MENU_FIELDS(...)                   \
    template <class F>                         \
    void Fields(F&& visit) {                   \
        Detail::VisitEach(visit, __VA_ARGS__); \
    }                                          \
    void DisableAll() {                        \
        UIHelper::DisableAll(*this);           \
    }

using Texture2D = std::shared_ptr<Texture>;

// The list names all five fields, so one walk reaches the root object and the elements separately.
struct AllRoomsMenu {
    Ref<Object> MainObject;
    Ref<ScrollView> scrollRect;
    Ref<TextField> Password;
    Ref<Button> BackButton, JoinButton;
    // Empty references are kept, so the result always has two entries and a caller must test each
    // before use. `LobbyMainMenu::GetAllButtons` differs by leaving empty ones out.
    std::vector<Ref<Button>> GetAllButtons() const { return {BackButton, JoinButton}; }
    KIT_MENU_FIELDS(MainObject, scrollRect, Password, BackButton, JoinButton)
};

// The two sliders and the toggle are in the field list, so a visitor must accept those reference
// types even if it does nothing with them.
struct CreateRoomMenu {
    Ref<Object> MainObject;
    Ref<Button> BackButton, CreateButton;
    Ref<TextField> GameName, Password;
    Ref<Label> currentMode, currentMap, maxPlayersText;
    Ref<Slider> maxPlayers;
    Ref<Label> gameDurationText;
    Ref<Slider> gameDuration;
    Ref<Toggle> canKillEachOther;
    std::vector<Ref<Button>> GetAllButtons() const { return {BackButton, CreateButton}; }
    KIT_MENU_FIELDS(MainObject, BackButton, CreateButton, GameName, Password, currentMode, currentMap, maxPlayersText,
                    maxPlayers, gameDurationText, gameDuration, canKillEachOther)
};

// `currentSelectedButton` is walked like the other buttons; if it refers to one of them, that
// button is visited twice, which a visitor must tolerate.
struct LobbyMainMenu {
    Ref<Object> MainObject;
    Ref<Label> ConnectionStatus, CurrentModeAndMap, currentMoney, currentLevel, nickname;
    Ref<Image> Avatar;
    Ref<Object> RegionsDropdown;
    Ref<TextField> nicknameInputField;
    Ref<Button> ChooseGameModeButton, PlayButton, ChangeAvatarButton, openProfileMenuButton, ChangeCharacter,
        LoadoutButton, AllRoomsButton, CreateRoomButton, mapsButton, settingsButton, exitButton, currentSelectedButton;
    /// Every present button but the one named as the gamepad's choice.
    std::vector<Ref<Button>> GetAllButtons() const;
    KIT_MENU_FIELDS(MainObject, ConnectionStatus, CurrentModeAndMap, currentMoney, currentLevel, nickname, Avatar,
                    RegionsDropdown, nicknameInputField, ChooseGameModeButton, PlayButton, ChangeAvatarButton,
                    openProfileMenuButton, ChangeCharacter, LoadoutButton, AllRoomsButton, CreateRoomButton, mapsButton,
                    settingsButton, exitButton, currentSelectedButton)
};

// `firstTimeMenuOpened` is state, not an element. It is not in the field list, so hiding the menu
// leaves it as it was.
struct LobbyMapsUI {
    Ref<Object> MainObject;
    Ref<ScrollView> scrollRect;
    Ref<Button> gameModesButton, backButton, currentSelectedButton;
    Ref<Label> GameModesButtonText;
    bool firstTimeMenuOpened = false;
    // Leaves out `currentSelectedButton`, although the field walk does visit it.
    std::vector<Ref<Button>> GetAllButtons() const { return {gameModesButton, backButton}; }
    KIT_MENU_FIELDS(MainObject, scrollRect, gameModesButton, backButton, currentSelectedButton, GameModesButtonText)
};

// The root is spelt `mainObject` here but `MainObject` in `LobbyMapsUI`, so generic code should go
// through `Fields` and not rely on one member name.
struct LobbyCharactersMenu {
    Ref<Object> mainObject;
    Ref<Button> upButton, downButton, backButton, interactionButton;
    Ref<Label> interactionButtonText, requiredStatsAndStatus;
    Ref<ScrollView> weaponsScrollRect;
    Ref<Image> weaponPlaceholder;
    KIT_MENU_FIELDS(mainObject, upButton, downButton, backButton, interactionButton, interactionButtonText,
                    requiredStatsAndStatus, weaponsScrollRect, weaponPlaceholder)
};

// Every field is an element reference and is listed. The progress bar's fill is an image of its
// own, so the walk reaches it apart from the `progress` label.
struct ProfileMenu {
    Ref<Object> mainObject;
    Ref<Label> money, score, level, currentLevel, nextLevel, progress;
    Ref<TextField> nickNameInputField;
    Ref<Image> progressBarFill, avatar;
    Ref<Button> changeAvatarButton, backButton;
    KIT_MENU_FIELDS(mainObject, money, score, level, currentLevel, nextLevel, progress, nickNameInputField,
                    progressBarFill, avatar, changeAvatarButton, backButton)
};

// Has no button list of its own; its two buttons are reached by name or through `Fields`.
struct AvatarsMenu {
    Ref<Object> MainObject;
    Ref<ScrollView> scrollRect;
    Ref<Button> BackButton, currentSelectedButton;
    bool firstTimeMenuOpened = false;
    KIT_MENU_FIELDS(MainObject, scrollRect, BackButton, currentSelectedButton)
};

// Holds six root objects for different match layouts. The walk visits all six without asking which
// is in use, so hiding needs no knowledge of the current mode.
struct MatchStats {
    Ref<Object> TeamsSurvivalMain, TeamsMatchUIMain, NotTeamsMatchUIMain, NotTeamsSurvivalMain, DominationMain,
        HardPointMain;
    Ref<ScrollView> KillDeathStatsScrollRect;
    // These rectangles are not in the field list, so a walk never switches them directly; they
    // vanish only along with a parent that is hidden.
    Ref<UiRect> firstTeamPlayersList, secondTeamPlayersList, playersList;
    Ref<Label> firstTeamMatchStats, secondTeamMatchStats, TargetText, CurrentPlaceText, FirstPlaceStats, PlayerStats,
        MatchTimer, HardPointTimer, AddScorePopup;
    Ref<Image> A_CurrentFill, A_CapturedFill, B_CurrentFill, B_CapturedFill, C_CurrentFill, C_CapturedFill,
        HardPoint_CurrentFill, HardPoint_CapturedFill;
    // Shared pointers, so the record keeps these textures alive as long as it holds them. They are
    // picture data with no scene object to switch, and are not listed.
    Texture2D A_ScreenTargetTexture, B_ScreenTargetTexture, C_ScreenTargetTexture, HardPoint_ScreenTargetTexture;
    Ref<Image> A_ScreenTarget, B_ScreenTarget, C_ScreenTarget, FirstPlaceStatsBackground, PlayerStatsBackground,
        TeamImagePlaceholder, firstTeamLogoPlaceholder, secondTeamLogoPlaceholder, firstTeamMatchStatsBackground,
        secondTeamMatchStatsBackground;
    // A plain value that starts value-initialised; no walk visits it.
    Color PlayerStatsHighlight{};
    KIT_MENU_FIELDS(TeamsSurvivalMain, TeamsMatchUIMain, NotTeamsMatchUIMain, NotTeamsSurvivalMain, DominationMain,
                    HardPointMain, KillDeathStatsScrollRect, firstTeamMatchStats, secondTeamMatchStats, TargetText,
                    CurrentPlaceText, FirstPlaceStats, PlayerStats, MatchTimer, HardPointTimer, AddScorePopup,
                    A_CurrentFill, A_CapturedFill, B_CurrentFill, B_CapturedFill, C_CurrentFill, C_CapturedFill,
                    HardPoint_CurrentFill, HardPoint_CapturedFill, A_ScreenTarget, B_ScreenTarget, C_ScreenTarget,
                    FirstPlaceStatsBackground, PlayerStatsBackground, TeamImagePlaceholder, firstTeamLogoPlaceholder,
                    secondTeamLogoPlaceholder, firstTeamMatchStatsBackground, secondTeamMatchStatsBackground)
};

// Has to be defined before `GameOverMenu`, which stores three of these by value and so needs the
// complete type.
struct GameOverPlayerInfo {
    Ref<Object> mainObject;
    Ref<Label> nickname, score;
    Ref<Image> avatar;
    KIT_MENU_FIELDS(mainObject, nickname, score, avatar)
};

// Carries separate roots and status labels for matches with and without teams; both sets are
// listed, so a walk covers either kind.
struct GameOverMenu {
    Ref<Object> teamsMainObject, notTeamsMainObject;
    Ref<Label> teamsStatus, notTeamsStatus, firstTeamScore, firstTeamScoreMeaning, secondTeamScore,
        secondTeamScoreMeaning, firstTeamName, secondTeamName, roundStatusText, moneyProfit, newLevel;
    Ref<Image> firstTeamBackground, secondTeamBackground, victoryImage, defeatImage, drawImage,
        firstTeamLogoPlaceholder, secondTeamLogoPlaceholder;
    Ref<Button> playAgainButton, exitButton, matchStatsButton, backButton;
    // Not passed on by `Fields`, because a visitor takes element references and these are whole
    // records. Any walk besides `DisableAll` that should reach the podium must loop over them
    // itself.
    std::array<GameOverPlayerInfo, 3> podiumPlaceholders;
    // Written out because the macro would also define `DisableAll` inside the class, which would
    // clash with the separate one declared below.
    template <class F>
    void Fields(F&& visit) {
        Detail::VisitEach(visit, teamsMainObject, notTeamsMainObject, teamsStatus, notTeamsStatus, firstTeamScore,
                          firstTeamScoreMeaning, secondTeamScore, secondTeamScoreMeaning, firstTeamName, secondTeamName,
                          roundStatusText, moneyProfit, newLevel, firstTeamBackground, secondTeamBackground,
                          victoryImage, defeatImage, drawImage, firstTeamLogoPlaceholder, secondTeamLogoPlaceholder,
                          playAgainButton, exitButton, matchStatsButton, backButton);
    }
    /// Also hides the three podium records.
    void DisableAll();
};

// Both roots, with and without teams, are listed along with all three scroll views, so hiding
// works whichever form was open.
struct PauseMenu {
    Ref<Object> teamsPauseMenuMain, notTeamsPauseMenuMain;
    Ref<ScrollView> secondTeamScrollRect, firstTeamScrollRect, notTeamsScrollRect;
    Ref<Button> exitButton, resumeButton, optionsButton;
    Ref<Label> firstTeamName, secondTeamName, firstTeamScore, secondTeamScore, firstTeamTotalWins, secondTeamTotalWins,
        currentGameAndPassword;
    KIT_MENU_FIELDS(teamsPauseMenuMain, notTeamsPauseMenuMain, secondTeamScrollRect, firstTeamScrollRect,
                    notTeamsScrollRect, exitButton, resumeButton, optionsButton, firstTeamName, secondTeamName,
                    firstTeamScore, secondTeamScore, firstTeamTotalWins, secondTeamTotalWins, currentGameAndPassword)
};

// The three labels are listed apart from the buttons, `equipButtonText` included, so a walk treats
// a button and its caption as two elements.
struct LobbyLoadoutMenu {
    Ref<Object> mainObject;
    Ref<ScrollView> scrollRect;
    Ref<Button> equipButton, backButton, currentSelectedButton;
    Ref<Label> weaponInfo, purchaseWarning, equipButtonText;
    bool firstTimeMenuOpened = false;
    KIT_MENU_FIELDS(mainObject, scrollRect, equipButton, backButton, currentSelectedButton, weaponInfo, purchaseWarning,
                    equipButtonText)
};

// The counterpart of `LobbyMapsUI`: each has a button named for the other menu, and both button
// lists put it before the back button.
struct LobbyGameModesUI {
    Ref<Object> MainObject;
    Ref<ScrollView> scrollRect;
    Ref<Label> Info, MapButtonText;
    Ref<Button> MapsButton, BackButton, currentSelectedButton;
    bool firstTimeMenuOpened = false;
    std::vector<Ref<Button>> GetAllButtons() const { return {MapsButton, BackButton}; }
    KIT_MENU_FIELDS(MainObject, scrollRect, Info, MapButtonText, MapsButton, BackButton, currentSelectedButton)
};

// The four buttons are visited before the label, after the root object.
struct SpectateMenu {
    Ref<Object> MainObject;
    Ref<Button> MatchStatsButton, ExitButton, ChangeCameraButton, BackButton;
    Ref<Label> PlayerStats;
    KIT_MENU_FIELDS(MainObject, MatchStatsButton, ExitButton, ChangeCameraButton, BackButton, PlayerStats)
};

// `PlayersContent` is a scroll view despite its name, so a visitor receives it as that type.
struct StartMenu {
    Ref<Object> MainObject;
    Ref<ScrollView> PlayersContent;
    Ref<Label> FindPlayersStatsText, FindPlayersTimer;
    Ref<Button> ExitButton;
    KIT_MENU_FIELDS(MainObject, PlayersContent, FindPlayersStatsText, FindPlayersTimer, ExitButton)
};

// The background is listed on its own, so it is switched even if it does not stand under
// `MainObject`.
struct TimerBeforeMatch {
    Ref<Object> MainObject;
    Ref<Image> Background;
    Ref<Label> StartMatchTimer;
    KIT_MENU_FIELDS(MainObject, Background, StartMatchTimer)
};

// The button and the timer label are separate entries, so a visitor can treat them differently by
// type.
struct TimerAfterDeath {
    Ref<Object> MainObject;
    Ref<Button> LaunchButton;
    Ref<Label> RestartTimer;
    KIT_MENU_FIELDS(MainObject, LaunchButton, RestartTimer)
};

// The smallest record, yet it goes through the same macro, so `DisableRoom` can treat it like its
// neighbours.
struct PreMatchMenu {
    Ref<Object> MainObject;
    Ref<Label> Status;
    KIT_MENU_FIELDS(MainObject, Status)
};

#undef KIT_MENU_FIELDS

/// The lobby's menus and the match's, one record of each.
struct MultiplayerMenus {
    // The nine records from here to `lobbyLoadoutMenu` form the lobby group that `DisableLobby`
    // hides.
    LobbyMainMenu lobbyMainMenu;
    LobbyMapsUI lobbyMapsUI;
    AvatarsMenu avatarsMenu;
    LobbyCharactersMenu lobbyCharactersMenu;
    AllRoomsMenu allRoomsMenu;
    CreateRoomMenu createRoomMenu;
    ProfileMenu profileMenu;
    LobbyGameModesUI lobbyGameModesUI;
    LobbyLoadoutMenu lobbyLoadoutMenu;
    // The remaining eight records, from here on, are the match group that `DisableRoom` hides.
    PauseMenu pauseMenu;
    GameOverMenu gameOverMenu;
    MatchStats matchStats;
    SpectateMenu spectateMenu;
    StartMenu startMenu;
    TimerBeforeMatch timerBeforeMatch;
    TimerAfterDeath timerAfterDeath;
    PreMatchMenu preMatchMenu;

    // The two calls touch separate records, so they can run in either order, and hiding everything
    // takes both.
    void DisableLobby();
    void DisableRoom();
};

}  // namespace Halvorn::Brask::Scripts::UIHelper
