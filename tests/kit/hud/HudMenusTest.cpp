/*
 * Checks how the HUD's menus respond to a gamepad and to the phone's pause button. The fixture
 * builds small pause and options menus whose buttons count their clicks, and injected key states
 * stand in for a real pad. Control passes from SwitchMenu, which opens a menu, to a stepped frame,
 * in which the HUD reads the pad and acts on the open menu. The phone test leaves out the frames
 * and invokes the button's listeners directly.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/Button.h"
#include "kit/controller/Controller.h"
#include "kit/hud/MobileButtons.h"
#include "kit/hud/UIManager.h"
#include "kit/session/GameManager.h"

namespace Halvorn::Brask::Scripts {
namespace {

/// A HUD root with a pause menu and an options menu, each with a button that counts its clicks, and a gamepad.
class HudMenusTest : public testing::Test {
protected:
    void SetUp() override {
        root.Add<Canvas>();
        hud = &root.Add<UIManager>();
        auto& pause = hud->SinglePlayerGame.SinglePlayerGamePause;
        pause.MainObject = &Element("Pause");
        pause.Resume = &CountingButton(*pause.MainObject, "Resume", resumes);
        hud->gameOptions.MainObject = &Element("Options");
        hud->gameOptions.back = &CountingButton(*hud->gameOptions.MainObject, "Back", backs);
        hud->gamepadCursor = &Element("Cursor").Add<Image>();
        // Reports a connected pad, so that the HUD's gamepad handling has a device to read.
        Input::InjectPadPresence(true);
    }
    Object& Element(const char* name, Object* parent = nullptr) {
        Object& element = Scenes::Active().CreateObject(name, parent ? parent : &root);
        element.Add<UiRect>();
        return element;
    }
    Button& CountingButton(Object& parent, const char* name, int& clicks) {
        Object& element = Element(name, &parent);
        element.Add<Image>();
        Button& button = element.Add<Button>();
        // The counter is captured by reference, so it must still exist whenever the button can be
        // clicked.
        button.onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }
    // Holds the key for one frame and releases it for another. Without the second frame, a later
    // call would look like the same press still held.
    void PressBack() {
        Input::InjectKey(Key::PadX, true);
        runtime.Step(1.0f / 60);
        Input::InjectKey(Key::PadX, false);
        runtime.Step(1.0f / 60);
    }

    Runtime runtime;
    Input input;
    // Created in the member initialiser, so the runtime must be declared above it for a scene to
    // exist.
    Object& root = Scenes::Active().CreateObject("UI Manager");
    UIManager* hud = nullptr;
    int resumes = 0, backs = 0;
};

TEST_F(HudMenusTest, TheGamepadsBackKeyLeavesTheOptionsAndResumesFromPause) {
    hud->SwitchMenu("gameOptions", "");
    PressBack();
    EXPECT_EQ(backs, 1);
    hud->SwitchMenu("singlePlayerPause", "");
    EXPECT_EQ(hud->currentButton, hud->SinglePlayerGame.SinglePlayerGamePause.Resume) << "the cursor starts on Resume";
    PressBack();
    EXPECT_EQ(resumes, 1);
    // The count stays at 1: once the pause menu is open, the same key no longer reaches the
    // options' Back button.
    EXPECT_EQ(backs, 1);
}

TEST_F(HudMenusTest, TheCursorShowsOnlyOverAnOpenMenuWhileTheGamepadIsInUse) {
    hud->SwitchMenu("singlePlayerPause", "");
    hud->useGamepad = true;
    runtime.Step(1.0f / 60);
    EXPECT_TRUE(hud->gamepadCursor->Owner().ActiveSelf());
    // The text "null" is the menu name that closes whatever is open. Gamepad use stays on, so the
    // cursor can vanish only because no menu is left.
    hud->SwitchMenu("null", "");
    runtime.Step(1.0f / 60);
    EXPECT_FALSE(hud->gamepadCursor->Owner().ActiveSelf()) << "no menu is open";
}

TEST_F(HudMenusTest, ThePhonesPauseButtonPausesTheSessionAndKeepsItsOtherListeners) {
    Object& session = Scenes::Active().CreateObject("Game Manager");
    // An inactive session object keeps the manager from running its own frames, leaving the button
    // as the sole cause of a pause.
    session.SetActive(false);
    auto& manager = session.Add<GameManager>();
    int clicks = 0;
    Button& pause = CountingButton(root, "Pause Button", clicks);
    // The button has to be in its slot before SetMobileButtons runs, since that call attaches the
    // pause action to the buttons found there.
    hud->uiButtons[size_t(MobileButton::Pause)] = &pause;
    auto& character = Scenes::Active().CreateObject("Player").Add<Controller>();
    character.SetEnabled(false);
    character.UIManager = hud;
    UIHelper::SetMobileButtons(character);
    pause.onClick.Invoke();
    EXPECT_TRUE(manager.isPause);
    // The listener added before the pause action still ran, so wiring the button adds to its
    // listeners and does not replace them.
    EXPECT_EQ(clicks, 1);
    pause.onClick.Invoke();
    EXPECT_FALSE(manager.isPause) << "a second press resumes";
    // Pausing affects the global time scale, so resuming must bring it back to 1 for later frames
    // to advance normally.
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
}

}  // namespace
}  // namespace Halvorn::Brask::Scripts
