/*
 * Checks what the HUD's menu records do when some of their references are set and others are left
 * empty. The fixture starts a runtime and builds named rect elements below one root. The first
 * test then drives a whole UIManager through ActivateCharacterUI, while the second asks records
 * built on their own for their button lists.
 */
#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/Button.h"
#include "kit/hud/UIManager.h"

namespace Halvorn::Brask::Scripts::UIHelper {
namespace {

class MenuRecordsTest : public testing::Test {
protected:
    Object& Element(const char* name, Object* parent) {
        Object& element = Scenes::Active().CreateObject(name, parent);
        element.Add<UiRect>();
        return element;
    }
    Button& ButtonIn(const char* name, Object& parent) { return Element(name, &parent).Add<Button>(); }

    Runtime runtime;
    // Initialised after the runtime, in declaration order, because Element creates its object in
    // the active scene.
    Object& root = Element("Hud", nullptr);
};

TEST_F(MenuRecordsTest, ACharacterStartingWithoutASessionHidesEveryNetworkMenuWhateverTheTemplateShowed) {
    UIManager& hud = root.Add<UIManager>();
    auto& lobby = hud.multiplayerMenus.lobbyMainMenu;
    lobby.MainObject = &Element("Lobby", &root);
    lobby.RegionsDropdown = &Element("Regions", lobby.MainObject.Get());
    auto& over = hud.multiplayerMenus.gameOverMenu;
    over.teamsMainObject = &Element("Teams", &root);
    // Just one podium entry is filled, so the hiding has to cope with the empty references around
    // it.
    over.podiumPlaceholders[1].mainObject = &Element("Second place", &root);
    hud.multiplayerMenus.timerAfterDeath.RestartTimer = &Element("Timer", &root).Add<Label>();
    hud.SinglePlayerGame.SinglePlayerGamePause.MainObject = &Element("Pause", &root);
    hud.ActivateCharacterUI();
    for (const Object* shown :
         {lobby.MainObject.Get(), lobby.RegionsDropdown.Get(), over.teamsMainObject.Get(),
          over.podiumPlaceholders[1].mainObject.Get(), &hud.multiplayerMenus.timerAfterDeath.RestartTimer->Owner(),
          hud.SinglePlayerGame.SinglePlayerGamePause.MainObject.Get()})
        EXPECT_FALSE(shown->ActiveSelf()) << shown->name;
}

TEST_F(MenuRecordsTest, TheLobbysButtonListLeavesOutEmptyButtonsAndTheGamepadsMark) {
    LobbyMainMenu lobby;
    lobby.PlayButton = &ButtonIn("Play", root);
    lobby.exitButton = &ButtonIn("Exit", root);
    // Three buttons are set but two are listed: the one carrying the mark's name is left out, and
    // the rest keep the order Play, Exit.
    lobby.currentSelectedButton = &ButtonIn(kSelectedButtonName.data(), root);
    const auto buttons = lobby.GetAllButtons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0], lobby.PlayButton);
    EXPECT_EQ(buttons[1], lobby.exitButton);
    AllRoomsMenu rooms;
    EXPECT_EQ(rooms.GetAllButtons().size(), 2u) << "the fixed lists keep their empty entries";
}

}  // namespace
}  // namespace Halvorn::Brask::Scripts::UIHelper
