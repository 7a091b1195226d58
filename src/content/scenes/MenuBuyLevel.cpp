/*
 * Builds the level-purchase dialog on its hidden root and hands its controls to the window
 * component. The root and the references to the menu and purchases pages must already be set, as
 * the root is used without a check. The labels for the question, the count and the price button
 * are created empty, for the window to fill.
 */
#include "content/scenes/MenuBuild.h"
#include "engine/scene/Object.h"
#include "menus/levels/BuyLevelWindow.h"

namespace Wavebreak::MenuBuild {
namespace {

constexpr Vec2 kPanel{1240, 760};
constexpr Vec2 kSlider{680, 60};
constexpr float kStepButton = 132;
constexpr Vec2 kBuyButton{560, 132};
constexpr int kMostLevels = 20;

}  // namespace

void AddBuyLevelPage(MenuPages& pages) {
    Widget panel = Widget::Screen(*pages.buyLevel.Get(), SortOrder::kPages).Dialog("BuyLevelPanel", kPanel);
    panel.Title("MenuLevels", Palette::kTeal);
    BuyLevelWindow& window = pages.buyLevel.Get()->Add<BuyLevelWindow>();
    window._closeBtn = panel.CloseButton().Get<Button>();
    window._menuWindow = pages.menu;
    window._purchasesWindow = pages.purchases;
    panel.Picture("Badge", Pictures::Experience(), 120).At(Anchor::kTop, {0, -70});
    window._titleText =
        panel.Text("Question", {}, FontSize::kButton).At(Anchor::kTop, {0, -200}, {1100, 110}).Get<Label>();
    // The spare 60 leaves a gap of 30 between the slider and the button on either side: 680 + 2 *
    // 132 + 60 = 1004 in all.
    Widget row = panel.Group("Count").At(Anchor::kCentre, {0, -70}, {kSlider.x + 2 * kStepButton + 60, kStepButton});
    window._minusBtn =
        row.IconButton("MinusBtn", Icons::Minus(), Palette::kSlate).At(Anchor::kLeft, {}, {kStepButton, kStepButton});
    window._plusBtn =
        row.IconButton("PlusBtn", Icons::Plus(), Palette::kSlate).At(Anchor::kRight, {}, {kStepButton, kStepButton});
    // The range starts at 1, so the slider cannot stand at zero levels.
    Widget slider = row.NumberSlider("LevelsSlider", 1, kMostLevels).Around(Anchor::kCentre).Sized(kSlider);
    window._slider = slider.Get<Slider>();
    window._sliderValue =
        panel.Text("Levels", {}, FontSize::kHeading).At(Anchor::kCentre, {0, 25}, {300, 60}).Get<Label>();
    Widget buy = panel.TextButton("BuyLevelBtn", {}, Palette::kGreen).At(Anchor::kBottom, {0, 50}, kBuyButton);
    window._buyBtn = buy.Get<Button>();
    // The button's caption is its first child; adding a child before it would break this lookup.
    window._buyText = buy.Child(0).Get<Label>();
}

}  // namespace Wavebreak::MenuBuild
