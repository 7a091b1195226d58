/*
 * Puts the shared top strip on a menu page and collects references to the parts that change at run
 * time. The level, experience and money texts are created empty, so whoever receives the returned
 * references has to fill them. No click listeners are attached here.
 */
#include "content/scenes/MenuPageParts.h"

#include "engine/ui/widgets/Slider.h"

namespace Wavebreak::MenuBuild {
namespace {

constexpr float kEdge = 44;
constexpr Vec2 kLevelPlate{560, 120};
constexpr Vec2 kChipsButton{380, 132};
constexpr float kBackSize = 132;
constexpr Vec2 kLeftText{0, 0.5f};
constexpr Vec2 kRightText{1, 0.5f};

}  // namespace

PageTop AddPageTop(Widget page, bool withLevel, bool withChips) {
    PageTop top;
    Widget back = page.IconButton("BackBtn", Icons::Back(), Palette::kSlate)
                      .At(Anchor::kTopLeft, {kEdge, -kEdge}, {kBackSize, kBackSize})
                      .Shortcut(Key::Escape);
    top.back = back.Get<Button>();
    if (withLevel) {
        // The plate starts 44 + 132 + 30 = 206 from the left edge, which leaves a gap of 30 after
        // the back button.
        Widget plate = page.Plate("LevelPlate").At(Anchor::kTopLeft, {kEdge + kBackSize + 30, -kEdge}, kLevelPlate);
        Widget badge = plate.Picture("Badge", Pictures::Experience(), 130).At(Anchor::kLeft, {-16, 0});
        top.header._lvlText = badge.Text("Level", {}, FontSize::kBody).Stretch(Edges{18, 22, 18, 18}).Get<Label>();
        Widget bar = plate.Progress("ExpBar", Palette::kTeal).At(Anchor::kLeft, {130, 0}, {400, 46});
        top.header._expSlider = bar.Get<Slider>();
        top.header._expText = bar.Text("Exp", {}, FontSize::kSmall).Get<Label>();
    }
    // Without chips, the money button and the header's money text keep their default state, so a
    // caller that passes false must not use them.
    if (!withChips) return top;
    Widget chips = page.BlankButton("ChipsBtn", Palette::kInk.WithAlpha(0.6f), Surfaces::Pill())
                       .At(Anchor::kTopRight, {-kEdge, -kEdge}, kChipsButton);
    chips.Picture("Chip", Pictures::Chip(), 110).At(Anchor::kLeft, {-20, 0});
    // The insets keep the number off both pictures: the chip reaches 110 - 20 = 90 from the left,
    // and the plus takes 14 + 44 = 58 from the right.
    top.header._moneyText =
        chips.Text("Money", {}, FontSize::kHeading).Stretch(Edges{96, 14, 64, 14}).Align(kRightText).Get<Label>();
    chips.Picture("Add", Icons::Plus(), 44, Palette::kGreen).At(Anchor::kRight, {-14, 0});
    top.money = chips.Get<Button>();
    return top;
}

Widget LeftText(Widget parent, std::string name, const Caption& caption, float fontSize) {
    return parent.Text(std::move(name), caption, fontSize).Align(kLeftText);
}

}  // namespace Wavebreak::MenuBuild
