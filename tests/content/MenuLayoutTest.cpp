/*
 * Opens the menu scene for four device sizes and checks that panels and buttons stay on screen,
 * keep apart and are large enough to press. The fixture opens a menu for the device before a test
 * and closes it afterwards. One test measures the panels that show on opening; the other activates
 * the pop-up pages in turn, steps a frame, gathers the live buttons of the page and compares their
 * rectangles.
 */
#include <gtest/gtest.h>

#include "content/MenuScene.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/Button.h"
#include "platform/Device.h"

namespace Wavebreak {
namespace {

/// The menu scene laid out on screens from 4:3 to 21:9, with no backend to answer it.
struct Device {
    // Together with the height in millimetres this gives the pixel density: 720 pixels over 62 mm
    // are about 11.6 pixels per millimetre.
    IVec2 pixels;
    float heightMm;  ///< Of the screen held sideways.
};

class MenuLayoutTest : public testing::TestWithParam<Device> {
protected:
    void SetUp() override { menu.Open(GetParam().pixels); }
    void TearDown() override { menu.Close(); }

    Rect Area(const char* name) { return Scenes::Find(name, true)->Get<UiRect>()->ScreenRect(); }

    MenuScene menu;
};

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST_P(MenuLayoutTest, ThePanelsLieOnScreenApartAndButtonsAreThumbSized) {
    const Vec2 screen(GetParam().pixels);
    const std::vector<const char*> panels{"LevelPlate", "Logo",          "CasesPlate", "ChipsPlate",
                                          "DailyPlate", "UpgradesPanel", "PlayBtn",    "Menu/Pages"};
    for (size_t i = 0; i < panels.size(); ++i) {
        const Rect area = Area(panels[i]);
        EXPECT_TRUE(area.min.x >= 0 && area.min.y >= 0 && area.max.x <= screen.x && area.max.y <= screen.y)
            << panels[i] << " leaves the screen";
        // Overlap gives the same answer in either order, so starting at i + 1 tests a pair once
        // and never a panel against itself.
        for (size_t j = i + 1; j < panels.size(); ++j)
            EXPECT_FALSE(Overlap(area, Area(panels[j]))) << panels[i] << " covers " << panels[j];
    }
    // Inside the upgrade cards, the texts keep clear of the buy buttons.
    for (const char* line : {"Health", "Damage"}) {
        const Rect button = Area((std::string(line) + "BuyBtn").c_str());
        for (const char* part : {"Name", "LevelPill", "Percent"}) {
            const std::string path = std::string(line) + "Card/" + part;
            EXPECT_FALSE(Overlap(Area(path.c_str()), button)) << path;
        }
    }
    // A thumb needs about 7 mm.
    const float thumb = screen.y * 7 / GetParam().heightMm;
    for (const char* button : {"PlayBtn", "HealthBuyBtn", "DamageBuyBtn", "GuestBtn", "OkBtn"})
        EXPECT_GE(Area(button).Size().y, thumb) << button;
}

TEST_P(MenuLayoutTest, EveryPageKeepsItsButtonsOnScreenApartAndThumbSized) {
    const Vec2 screen(GetParam().pixels);
    // Seven millimetres in this screen's pixels: 768 * 7 / 150 is about 36 on the first device,
    // 1080 * 7 / 68 about 111 on the third.
    const float thumb = screen.y * 7 / GetParam().heightMm;
    PlayerUpdate::HaveSkins = "0";
    PlayerUpdate::HaveGun = "0";
    for (const char* name :
         {"CaseWindow", "OpenCaseWindow", "WinItemWindow", "DailyWindow", "SettingsWindow", "SkinsWindow", "GunsWindow",
          "BuyLevelWindow", "AdsWindow", "DonateWindow", "PromocodeWindow", "TelegramWindow"}) {
        Object& page = *Scenes::Find(name, true);
        page.SetActive(true);
        menu.runtime->Step(1.0f / 60);
        std::vector<std::pair<std::string, Rect>> buttons;
        for (Button* button : page.GetAllInChildren<Button>())
            if (button->IsLive()) buttons.emplace_back(button->Owner().name, button->Require<UiRect>().ScreenRect());
        // Without a live button the loops below would check nothing and the page would pass, so an
        // empty list is a failure.
        EXPECT_FALSE(buttons.empty()) << name;
        for (size_t i = 0; i < buttons.size(); ++i) {
            const auto& [button, area] = buttons[i];
            EXPECT_TRUE(area.min.x >= 0 && area.min.y >= 0 && area.max.x <= screen.x && area.max.y <= screen.y)
                << name << "/" << button << " leaves the screen";
            // The theme's close cross is pressed with Escape as well, and is not counted.
            if (button != "Close") {
                // The shorter side decides, so a long but flat button fails: with a thumb of 81
                // pixels, 300 by 60 is too small.
                EXPECT_GE(std::min(area.Size().x, area.Size().y), thumb) << name << "/" << button;
            }
            for (size_t j = i + 1; j < buttons.size(); ++j)
                EXPECT_FALSE(Overlap(area, buttons[j].second))
                    << name << ": " << button << " covers " << buttons[j].first;
        }
        // Hidden again before the next page opens, so that one page at a time is up while its
        // buttons are measured.
        page.SetActive(false);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuLayoutTest,
                         testing::Values(Device{{1024, 768}, 150}, Device{{1280, 720}, 62}, Device{{2520, 1080}, 68},
                                         Device{{2400, 1080}, 70}));

}  // namespace
}  // namespace Wavebreak
