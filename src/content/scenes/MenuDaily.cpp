/*
 * Builds the daily reward dialog: six equal tiles in a grid and a larger one for the seventh day.
 * A tile is itself a button, and its parts go to the window component in day order. The window
 * also takes the open-case manager from its page, so the case pages must be built first.
 */
#include "content/scenes/MenuBuild.h"
#include "engine/scene/Object.h"
#include "menus/cases/OpenCaseManager.h"
#include "menus/daily/DailyWindow.h"

namespace Wavebreak::MenuBuild {
namespace {

constexpr Vec2 kPanel{1560, 860};
constexpr Vec2 kTile{300, 290};
// As high as the grid beside it, two rows of 290 and a gap of 30, which makes 610.
constexpr Vec2 kLastTile{420, 610};
constexpr Vec2 kSpacing{30, 30};
constexpr int kColumns = 3;
constexpr int kDays = 7;

DailyWindow::Tile AddTile(Widget parent, int day, Vec2 size, float pictureSize) {
    Widget tile = parent.BlankButton("Day" + std::to_string(day), Palette::kCard, Surfaces::Key()).Sized(size);
    DailyWindow::Tile made;
    made.button = tile.Get<Button>();
    made.day = tile.Text("Day", {}, FontSize::kBody).At(Anchor::kTop, {0, -14}, {size.x - 30, 90}).Get<Label>();
    made.status = tile.Text("Status", {}, FontSize::kBody)
                      .Tint(Palette::kGold)
                      .At(Anchor::kBottom, {0, 18}, {size.x - 30, 56})
                      .Get<Label>();
    // The case is asked from the window's own rule, so the picture cannot disagree with it. Days
    // count from 1 here.
    const int caseType = static_cast<int>(DailyWindow::CaseForStreak(day));
    tile.Picture("Case", Pictures::Case(caseType), pictureSize).Around(Anchor::kCentre, {0, 0});
    made.effect = tile.Picture("Effect", Surfaces::Frame(), 0, Palette::kGold).Stretch().Pulsing().Hidden().Owner();
    return made;
}

}  // namespace

void AddDailyWindow(MenuPages& pages) {
    Widget panel = Widget::Screen(*pages.daily.Get(), SortOrder::kPages + 1).Dialog("DailyPanel", kPanel);
    panel.Title("MenuDaily", Palette::kOrange);
    DailyWindow& window = pages.daily.Get()->Add<DailyWindow>();
    window._backButton = panel.CloseButton().Get<Button>();
    window._menuPage = pages.menu;
    // Takes the component and not the root, unlike the menu page above.
    window._openCasePage = pages.openCase.Get()->Get<OpenCaseManager>();
    Widget days = panel.Grid("Days", kColumns, kSpacing)
                      .At(Anchor::kLeft, {50, -20}, {3 * kTile.x + 2 * kSpacing.x, 2 * kTile.y + kSpacing.y});
    // Day 1 goes to index 0, so a day's tile is at day - 1, and the last day has to be added after
    // this loop.
    for (int day = 1; day < kDays; ++day) window.tiles.push_back(AddTile(days, day, kTile, 150));
    Widget last = panel.Group("LastDay").At(Anchor::kRight, {-50, -20}, kLastTile);
    window.tiles.push_back(AddTile(last, kDays, kLastTile, 260));
}

}  // namespace Wavebreak::MenuBuild
