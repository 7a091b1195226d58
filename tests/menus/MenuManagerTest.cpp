/*
 * Runs the menu inside a scene built from scratch for each test. SetUp installs in-memory
 * preferences, starts a runtime, registers Build as the menu scene and loads it; the tests then
 * click the play button, switch the menu off and on or call the manager, and look objects up by
 * name to see which are active. Step advances the runtime in frames of 1/60 s, for results that
 * need time, such as the scene change behind the loading screen.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/widgets/Button.h"
#include "menus/MenuManager.h"
#include "services/overlays/Loading.h"
#include "services/overlays/ModalWindow.h"
#include "services/profile/LevelChoice.h"
#include "services/profile/PreferenceStore.h"

namespace Wavebreak {
namespace {

/// A menu object with its manager, three hero models and a purchases page, beside the message window and the
/// loading screen it relies on.
class MenuManagerTest : public testing::Test {
protected:
    void SetUp() override {
        // The preferences go in before the runtime starts and come out after it ends, so a store
        // is installed for as long as scene objects exist.
        InstallPreferences(&preferences);
        runtime.emplace();
        Scenes::Register(kMenuScene, "Menu", [this](Scene& scene) { Build(scene); });
        Scenes::Load(kMenuScene);
        Step();
    }
    void TearDown() override {
        runtime.reset();
        InstallPreferences(nullptr);
        // These values are static and outlive the fixture. Left as a test set them, they would
        // change which level the next test's play button picks.
        LevelChoice::PreviousMap = 0;
        PlayerUpdate::IsHavePass = false;
    }

    void Build(Scene& scene) {
        Object& window = scene.CreateObject("ModalWindow");
        ModalWindow& modal = window.Add<ModalWindow>();
        modal._title = scene.CreateObject("Title", &window).Add<Label>();
        Object& ok = scene.CreateObject("OkBtn", &window);
        modal._okBtn = ok.Add<Button>();
        scene.CreateObject("Caption", &ok).Add<Label>();
        Object& loading = scene.CreateObject("Loading");
        loading.Add<Loading>();

        Object& menu = scene.CreateObject("Menu");
        MenuManager& manager = menu.Add<MenuManager>();
        manager._playButton = scene.CreateObject("PlayBtn", &menu).Add<Button>();
        Object& models = scene.CreateObject("Heroes");
        // The models start inactive, so a hero found active later was switched on by the manager.
        for (int skin = 0; skin < 3; ++skin)
            scene.CreateObject("Hero" + std::to_string(skin), &models).SetActive(false);
        manager._charactersParent = models;
        // Without the flag `_purchasesWindow` stays unset, which is the case of a build that has
        // no page to open.
        if (withPurchases) {
            Object& page = scene.CreateObject("Purchases");
            page.SetActive(false);
            manager._purchasesWindow = page;
        }
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime->Step(1.0f / 60);
    }
    // Finds inactive objects too, as the tests need to switch the menu back on after hiding it.
    // The result is dereferenced unchecked, so the name must exist in the scene.
    Object& Find(const char* name) { return *Scenes::Find(name, true); }
    MenuManager& Manager() { return *Find("Menu").Get<MenuManager>(); }
    bool MessageShown() { return ModalWindow::Instance && ModalWindow::Instance->IsShown(); }

    MemoryPreferences preferences;
    std::optional<Runtime> runtime;
    bool withPurchases = false;
};

TEST_F(MenuManagerTest, PlayWithoutTheLevelBuiltSaysSoAndStays) {
    // The desert comes next for a player with a pass, and no test builds one.
    PlayerUpdate::IsHavePass = true;
    LevelChoice::PreviousMap = 1;
    Find("PlayBtn").Get<Button>()->Click();
    EXPECT_TRUE(MessageShown());
    EXPECT_EQ(Find("Title").Get<Label>()->Text(), "LevelNotBuilt");
    // 30 frames are half a second, well over the 12 frames in which the next test expects a
    // finished scene change, so a load started by mistake would show here.
    Step(30);
    EXPECT_EQ(Scenes::Active().Name(), "Menu");
    EXPECT_FALSE(Find("Loading").ActiveSelf());
}

TEST_F(MenuManagerTest, PlayGoesThroughTheLoadingScreenToTheCity) {
    // Registering the city is what makes this level available; with no pass and PreviousMap at 0
    // the play button picks it.
    Scenes::Register(kCityScene, "Game", [](Scene& scene) { scene.CreateObject("Street"); });
    Find("PlayBtn").Get<Button>()->Click();
    EXPECT_TRUE(Find("Loading").ActiveSelf()) << "the picture shows while the level loads";
    EXPECT_FALSE(MessageShown());
    Step(12);
    EXPECT_EQ(Scenes::Active().Name(), "Game");
}

TEST_F(MenuManagerTest, TheSelectedHeroShowsWithTheMenuAndAStraySkinShowsTheFirst) {
    // With three models, a stored 2 is the last valid index, while 99 is out of range and falls
    // back to index 0.
    for (const auto& [stored, shown] : {std::pair{2, "Hero2"}, {99, "Hero0"}}) {
        preferences.SetInt(PlayerUpdate::SELECTED_SKIN, stored);
        // The stored skin is applied when the menu is enabled, so the menu has to go off and on
        // after the value is written. Going off must also hide all the heroes, or the model of the
        // previous round would stay beside the new one.
        Find("Menu").SetActive(false);
        for (int skin = 0; skin < 3; ++skin) EXPECT_FALSE(Find(("Hero" + std::to_string(skin)).c_str()).ActiveSelf());
        Find("Menu").SetActive(true);
        EXPECT_TRUE(Find(shown).ActiveSelf()) << "stored skin " << stored;
    }
}

TEST_F(MenuManagerTest, ThePurchasesPageReplacesTheMenuOnlyWhenThereIsOne) {
    Manager().EnablePurchaseWindow();
    EXPECT_TRUE(Find("Menu").ActiveSelf()) << "no page to return from: the menu stays";

    // The running scene was built without a page. Ending it, setting the flag and calling SetUp
    // again makes Build run with the page included.
    runtime.reset();
    withPurchases = true;
    SetUp();
    Manager().EnablePurchaseWindow();
    EXPECT_TRUE(Find("Purchases").ActiveSelf());
    EXPECT_FALSE(Find("Menu").ActiveSelf());
}

}  // namespace
}  // namespace Wavebreak
