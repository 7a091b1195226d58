/*
 * Clicks through the pause page, the tutorial and the win page and checks what they do to game
 * time, the visible pages and the stored profile. The fixture registers two scenes, loads the menu
 * and then the level, and BuildLevel wires the pages by hand while the level is built. Tests then
 * act through button clicks alone or through the tutorial's Enable, and read the results from the
 * global time scale, the active scene and the preferences. Since the time scale is shared by the
 * whole program, it is put back after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "services/overlays/Loading.h"
#include "services/profile/PlayerUpdate.h"
#include "services/profile/PreferenceStore.h"
#include "services/text/Translation.h"
#include "world/pages/Pause.h"
#include "world/pages/TutorialManager.h"
#include "world/pages/WinPageManager.h"

namespace Wavebreak {
namespace {

Button& NewButton(Scene& scene, const char* name) {
    Object& object = scene.CreateObject(name);
    return object.Add<Button>();
}

/// A menu with the loading screen, and a level holding the pause page and the tutorial as a level's pages are
/// wired: the pause button outside its page, four tutorial pages with their boxes and buttons.
class LevelPages : public testing::Test {
protected:
    void SetUp() override {
        // Written before the level is loaded, so the tutorial finds itself still needed from its
        // first moment.
        store.SetInt(PlayerUpdate::NEED_TUTORIAL, 1);
        InstallPreferences(&store);
        Scenes::Register(kMenuScene, "Menu", [](Scene& scene) { scene.CreateObject("Loading").Add<Loading>(); });
        // BuildLevel fills the fixture's pointers, which stay null or empty until this scene has
        // been built.
        Scenes::Register(kCityScene, "Game", [this](Scene& scene) { BuildLevel(scene); });
        // The menu is loaded first and given a frame, so its Loading component has been created
        // before the level is entered.
        Scenes::Load(kMenuScene);
        Frames(1);
        Scenes::Load(kCityScene);
        Frames(1);
    }
    void TearDown() override {
        InstallPreferences(nullptr);
        // A test that stops while paused would otherwise leave the scale at 0 and freeze game time
        // for the tests after it.
        Time::SetTimeScale(1);
    }
    void BuildLevel(Scene& scene) {
        // A root object of its own: the page hides itself when created, and a button inside it
        // would be hidden too, leaving nothing to open the page with.
        pauseBtn = &NewButton(scene, "PauseBtn");
        Object& page = scene.CreateObject("Pause");
        continueBtn = &scene.CreateObject("Continue", &page).Add<Button>();
        menuBtn = &scene.CreateObject("Menu", &page).Add<Button>();
        pause = &page.Add<Pause>();
        pause->_pauseBtn = pauseBtn;
        pause->_continueBtn = continueBtn;
        pause->_menuBtn = menuBtn;

        Object& tutorial = scene.CreateObject("Tutorial");
        // Kept inactive until the lists below are full, so the manager comes to life with its
        // pages, boxes and buttons in place.
        tutorial.SetActive(false);
        auto& manager = tutorial.Add<TutorialManager>();
        for (int i = 0; i < 4; ++i) {
            Object& shown = scene.CreateObject("Page" + std::to_string(i), &tutorial);
            pages.push_back(&shown);
            manager._pages.push_back(shown);
        }
        for (int language = 0; language < 2; ++language) {
            // Each language has two pages in a row: language 0 has pages 0 and 1, language 1 has 2
            // and 3. The Next button sits on the first of a pair, at language * 2, and the box and
            // Ok button on the second, at language * 2 + 1.
            Object& last = *pages[static_cast<size_t>(language * 2 + 1)];
            boxes.push_back(&scene.CreateObject("Box", &last).Add<Toggle>());
            nexts.push_back(&scene.CreateObject("Next", pages[static_cast<size_t>(language * 2)]).Add<Button>());
            oks.push_back(&scene.CreateObject("Ok", &last).Add<Button>());
            manager._toggles.push_back(*boxes.back());
            manager._nextBtns.push_back(*nexts.back());
            manager._okBtns.push_back(*oks.back());
        }
        tutorial.SetActive(true);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(1.0f / 60);
    }
    // Gives the index of the one visible page, -1 when none is visible and -2 when several are, so
    // two pages shown at once cannot pass for a valid answer.
    int ShownPage() const {
        int shown = -1;
        for (size_t i = 0; i < pages.size(); ++i)
            if (pages[i]->ActiveInHierarchy()) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    }

    Runtime runtime;
    MemoryPreferences store;
    Pause* pause = nullptr;
    Button *pauseBtn = nullptr, *continueBtn = nullptr, *menuBtn = nullptr;
    std::vector<Object*> pages;
    std::vector<Toggle*> boxes;
    std::vector<Button*> nexts, oks;
};

TEST_F(LevelPages, PauseStopsGameTimeUntilContinueAndLeavesAtFullSpeed) {
    EXPECT_FALSE(pause->Owner().ActiveSelf()) << "the page hides itself at its creation";
    EXPECT_EQ(Time::TimeScale(), 1);
    pauseBtn->Click();
    EXPECT_TRUE(pause->Owner().ActiveSelf());
    EXPECT_EQ(Time::TimeScale(), 0);
    continueBtn->Click();
    EXPECT_EQ(Time::TimeScale(), 1);
    // Paused again so that the menu button is pressed at scale 0 and has to restore the speed
    // itself.
    pauseBtn->Click();
    menuBtn->Click();
    EXPECT_EQ(Time::TimeScale(), 1);
    // The change of scene is not expected at once; ten frames give it time to finish.
    Frames(10);
    EXPECT_EQ(Scenes::Active().BuildIndex(), kMenuScene);
}

TEST_F(LevelPages, TutorialOpensInThePlayersLanguageAndATickedBoxEndsItForGood) {
    struct Case {
        const char* language;
        int firstPage;
    };
    // DE has no pages of its own and opens the English pair at index 2, as any fallback row
    // should.
    for (const Case& c : {Case{"RU", 0}, Case{"EN", 2}, Case{"DE", 2}}) {
        SCOPED_TRACE(c.language);
        // The language is changed in the store alone, so Enable must look it up afresh on each
        // opening.
        store.SetString(Translation::KEY_LANGUAGE, c.language);
        TutorialManager::Instance->Enable();
        EXPECT_EQ(ShownPage(), c.firstPage);
        EXPECT_EQ(Time::TimeScale(), 0);
        // Turns the first page back into the language index: 0 / 2 is 0 and 2 / 2 is 1.
        const size_t language = static_cast<size_t>(c.firstPage / 2);
        nexts[language]->Click();
        EXPECT_EQ(ShownPage(), c.firstPage + 1);
        oks[language]->Click();
        EXPECT_FALSE(TutorialManager::Instance->Owner().ActiveSelf());
        EXPECT_EQ(Time::TimeScale(), 1);
        EXPECT_EQ(PlayerUpdate::NeedTutorial(), 1) << "an unticked box brings it back next time";
    }
    // The language is still DE from the last row, so pages 2 and 3 are in use, and their box and
    // buttons have index 1.
    boxes[1]->SetOn(true);
    TutorialManager::Instance->Enable();
    nexts[1]->Click();
    oks[1]->Click();
    EXPECT_EQ(PlayerUpdate::NeedTutorial(), 0);
    // With the flag now 0, the same call that opened the tutorial before must leave it hidden.
    TutorialManager::Instance->Enable();
    EXPECT_FALSE(TutorialManager::Instance->Owner().ActiveSelf());
}

TEST(RunPages, TheWinLineNamesExperienceThenMoneyInRed) {
    Runtime runtime;
    Object& page = Scenes::Active().CreateObject("Win");
    page.SetActive(false);
    auto& win = page.Add<WinPageManager>();
    auto& label = Scenes::Active().CreateObject("Text", &page).Add<Label>();
    win._gettedText = label;
    // Money is passed first and experience second, the reverse of their order in the text; two
    // different numbers make a swap show.
    win.Enable(120, 35);
    EXPECT_TRUE(page.ActiveSelf());
    EXPECT_EQ(label.Text(), "Received<color=red> 35 </color>ExpAnd<color=red> 120<sprite index=0></color>");
}

}  // namespace
}  // namespace Wavebreak
