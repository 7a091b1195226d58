/*
 * Lays out the level's overlay pages in a scene of their own and checks their rectangles on 4:3,
 * 16:9 and 21:9 screens. The fixture sets the screen size first, then registers and loads the
 * scene and steps one frame; the test switches pages on by name and compares their areas with the
 * screen and with one another.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/levels/LevelPages.h"
#include "engine/render/Screen.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "platform/Namespace.h"

namespace Wavebreak {
namespace {

// The comparisons are strict, so neighbours may share an edge: spans 0 to 10 and 10 to 20 do not
// overlap, because 10 < 10 is false.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool Inside(const Rect& area, Vec2 screen) {
    return area.min.x >= 0 && area.min.y >= 0 && area.max.x <= screen.x && area.max.y <= screen.y;
}

class LevelPagesLayout : public testing::TestWithParam<IVec2> {
protected:
    void SetUp() override {
        Screen::SetSize(GetParam().x, GetParam().y);
        Ui::SetScreenSize(GetParam());
        Scenes::Register(1, "Level", [](Scene& scene) { LevelBuild::AddLevelPages(scene, nullptr); });
        Scenes::Load(1);
        runtime.Step(1.0f / 60);
    }
    // The name has to exist in the loaded scene, since the result is dereferenced at once.
    Object& Find(const std::string& name) { return *Scenes::Find(name, true); }
    Rect Area(const std::string& name) { return Find(name).Get<UiRect>()->ScreenRect(); }

    Runtime runtime;
};

// Every page and its controls lie on screen; the tutorial's lines keep clear of its button and box.
TEST_P(LevelPagesLayout, PagesFitFrom4By3To21By9) {
    const Vec2 screen(GetParam());
    for (const char* page : {"PausePage", "WinPage", "LosePage", "RebornPage", "Tutorial"}) Find(page).SetActive(true);
    for (const char* name : {"ContinueBtn", "PausePage/Panel", "WinPage/Panel", "LosePage/Panel", "RebornPage/Panel",
                             "RebornPage/Panel/RebornBtn", "RebornPage/Panel/ContinueBtn"})
        EXPECT_TRUE(Inside(Area(name), screen)) << name;
    EXPECT_FALSE(Overlap(Area("RebornPage/Panel/RebornBtn"), Area("RebornPage/Panel/ContinueBtn")));
    EXPECT_FALSE(Overlap(Area("RebornPage/Panel/Text"), Area("RebornPage/Panel/RebornBtn")));
    for (const char* language : {"RU", "EN"}) {
        for (const char* number : {"1", "2"}) {
            const std::string page = std::string("Page") + number + language;
            Find(page).SetActive(true);
            runtime.Step(1.0f / 60);
            EXPECT_TRUE(Inside(Area(page), screen)) << page;
            // Names are joined from number and language: "1" and "RU" give Page1RU with NextBtnRU,
            // "2" and "EN" give Page2EN with OkBtnEN.
            const std::string button = (number[0] == '1' ? "NextBtn" : "OkBtn") + std::string(language);
            for (int line = 0; line < 3; ++line) {
                const Rect text = Area(page + "/Lines/Line" + std::to_string(line));
                // Pages opened in earlier rounds stay active, so lines are compared only with the
                // controls that belong to their own page.
                EXPECT_FALSE(Overlap(text, Area(button))) << page << " line " << line;
                if (number[0] == '2') {
                    EXPECT_FALSE(Overlap(text, Area(page + "/NeverAgain"))) << page;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelPagesLayout,
                         testing::Values(IVec2{1024, 768}, IVec2{1280, 720}, IVec2{2520, 1080}));

}  // namespace
}  // namespace Wavebreak
