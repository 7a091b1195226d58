/*
 * Covers the display choices of the options menu: which resolutions are offered, which window size
 * is used, and how a choice survives a restart. The first two tests call pure functions with
 * made-up display modes. The stored-choice test builds a HUD, clicks its buttons and builds a
 * second HUD, with the preference store carrying the chosen indexes between them. Stored values
 * are positions in the button lists, not rates or sizes.
 */
#include <gtest/gtest.h>

#include "engine/core/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/Button.h"
#include "kit/hud/DisplaySettings.h"
#include "kit/hud/UIManager.h"

namespace Halvorn::Brask::Scripts::UIHelper {
namespace {

TEST(OfferedResolutions, FollowTheWindowModeKeepEveryRateAndReadAsWidthByHeight) {
    const DisplayMode display{1920, 1080, 60};
    // Largest first, as the window lists them.
    const std::vector<DisplayMode> modes{{1920, 1080, 60}, {1920, 1000, 60}, {1280, 720, 75}, {1280, 720, 60}};
    struct Case {
        WindowMode mode;
        std::vector<std::string> labels;
    };
    // In a window, 1920x1000 is dropped along with 1920x1080: it is shorter than the display but
    // just as wide. The two 1280x720 entries differ only in refresh rate and are both kept, so
    // labels may repeat.
    for (const Case& c : {Case{WindowMode::Windowed, {"1280x720", "1280x720"}},
                          Case{WindowMode::Borderless, {"1280x720", "1280x720", "1920x1000", "1920x1080"}},
                          Case{WindowMode::Exclusive, {"1280x720", "1280x720", "1920x1000", "1920x1080"}}}) {
        std::vector<std::string> labels;
        const auto offered = OfferedResolutions(modes, c.mode, display, labels);
        EXPECT_EQ(labels, c.labels) << int(c.mode);
        ASSERT_EQ(offered.size(), labels.size());
        if (c.mode == WindowMode::Windowed) {
            // The input lists 75 Hz before 60 Hz. Reading it from the end puts the 60 Hz mode
            // first in the offer.
            EXPECT_EQ(offered[0].refreshRate, 60) << "smallest first, in list order";
        }
    }
    std::vector<std::string> labels;
    EXPECT_TRUE(OfferedResolutions({{0, 0, 0}}, WindowMode::Exclusive, display, labels).empty())
        << "a display that reports no size offers nothing";
}

TEST(WindowedResolution, KeepsAFittingSizeElseTakesTheLargestSmallerMode) {
    const DisplayMode display{1920, 1080, 60};
    const std::vector<DisplayMode> modes{{1920, 1080, 60}, {1600, 900, 60}, {1280, 720, 60}};
    const Resolution kept = WindowedResolution({1280, 720, 0}, modes, display);
    EXPECT_EQ(kept.width, 1280);
    // A window as large as the display does not count as fitting, so the search takes the next
    // mode down, 1600x900.
    const Resolution smaller = WindowedResolution({1920, 1080, 0}, modes, display);
    EXPECT_EQ(smaller.width, 1600);
    EXPECT_EQ(smaller.height, 900);
    const Resolution own = WindowedResolution({1920, 1080, 0}, {{1920, 1080, 60}}, display);
    EXPECT_EQ(own.width, 1920) << "without a smaller mode the display's own size";
}

/// A HUD root with three frame-rate buttons and two resolution entries, started on a clean store.
class StoredChoicesTest : public testing::Test {
protected:
    // The preference store is shared by the whole process, so it is cleared on both sides to keep
    // choices from leaking between tests.
    void SetUp() override { Prefs::DeleteAll(); }
    void TearDown() override { Prefs::DeleteAll(); }

    UIManager& StartHud() {
        Object& root = Scenes::Active().CreateObject("Hud");
        // The root stays inactive while the button lists are filled. Activating it starts the
        // manager, which applies the stored choices to those lists, so entries added later would
        // miss that step.
        root.SetActive(false);
        auto& hud = root.Add<UIManager>();
        // A rate of 0 stands for an uncapped button. It sits last, where a first start on a
        // desktop picks it.
        for (int rate : {30, 60, 0}) hud.gameOptions.frameRateButtons.push_back(Choice(root, rate));
        for (int i = 0; i < 2; ++i) hud.gameOptions.resolutionButtons.push_back(Choice(root, 0));
        hud.gameOptions.fullscreenMode = Choice(root, 0);
        hud.gameOptions.windowedMode = Choice(root, 0);
        root.SetActive(true);
        return hud;
    }
    GameOptions::SettingsButton Choice(Object& root, int rate) {
        Object& element = Scenes::Active().CreateObject("Choice", &root);
        element.Add<UiRect>();
        element.Add<Image>();
        GameOptions::SettingsButton entry;
        entry.button = &element.Add<Button>();
        // The highlight colour is set explicitly so that a selected button, whose normal colour
        // takes this value, can be told from an unselected one.
        entry.button->colors.highlighted = Color{1, 0.8f, 0, 1};
        entry.frameRate = rate;
        return entry;
    }

    Runtime runtime;
};

TEST_F(StoredChoicesTest, AFirstStartStaysInAWindowAndAClickedChoicePersistsIntoTheNextStart) {
    UIManager& first = StartHud();
    EXPECT_EQ(Prefs::GetInt("CurrentFrameRateButton", -9), 2) << "the last button on a desktop's first start";
    EXPECT_EQ(TargetFrameRate(), 100) << "an uncapped button asks for the fixed 100";
    EXPECT_EQ(Prefs::GetInt("CurrentWindowModeButton", -9), kWindowedChoice) << "never exclusive on a first start";
    // The last of two entries, index 1, just as index 2 was the last of the three frame rates.
    EXPECT_EQ(Prefs::GetInt("CurrentResolutionButton", -9), 1);
    first.gameOptions.frameRateButtons[0].button->Click();
    // The button's rate is 30, and the target asked for is three higher.
    EXPECT_EQ(TargetFrameRate(), 33);
    first.gameOptions.fullscreenMode.button->Click();
    EXPECT_EQ(Prefs::GetInt("CurrentWindowModeButton"), kFullScreenChoice);
    // Overwrites the live target without touching the store, so the 33 seen after the next start
    // can only come from the saved index.
    SetFrameRate(60);
    UIManager& next = StartHud();
    EXPECT_EQ(TargetFrameRate(), 33) << "the stored choice is applied at the next start";
    const Button& chosen = *next.gameOptions.frameRateButtons[0].button;
    EXPECT_EQ(chosen.colors.normal, chosen.colors.highlighted) << "and carries the selected look";
    const Button& windowed = *next.gameOptions.windowedMode.button;
    // Full screen was the last window choice clicked, so the windowed button must not look
    // selected.
    EXPECT_NE(windowed.colors.normal, windowed.colors.highlighted);
}

}  // namespace
}  // namespace Halvorn::Brask::Scripts::UIHelper
