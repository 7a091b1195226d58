/*
 * Builds the main menu's profile view: level and experience, chip and case counts, two upgrade
 * cards, the daily reward and the play button. The helpers add their widgets to the same menu and
 * store references to the changing ones in the PlayerUpdate they are given, which is how that
 * component reaches them later. Values such as the level and the costs start empty. Nothing here
 * attaches a click listener; the play button is returned so that the caller can.
 */
#include "content/scenes/MenuBuild.h"
#include "engine/scene/Scene.h"
#include "engine/ui/widgets/Slider.h"
#include "services/profile/PlayerUpdate.h"

namespace Wavebreak::MenuBuild {
namespace {

constexpr float kEdge = 44;
constexpr Vec2 kLevelPlate{600, 132};
constexpr Vec2 kChipsPlate{360, 112};
constexpr Vec2 kCasesPlate{230, 112};
constexpr Vec2 kUpgradesPanel{800, 620};
constexpr Vec2 kUpgradeCard{720, 220};
constexpr Vec2 kBuyButton{250, 136};
constexpr Vec2 kDailyPlate{380, 150};
constexpr Vec2 kPlayButton{560, 180};
constexpr Vec2 kLeftText{0, 0.5f};
constexpr Vec2 kRightText{1, 0.5f};

void AddLevel(Widget menu, PlayerUpdate& panel) {
    Widget plate = menu.Plate("LevelPlate").At(Anchor::kTopLeft, {kEdge, -kEdge}, kLevelPlate);
    Widget badge = plate.Picture("Badge", Pictures::Experience(), 150).At(Anchor::kLeft, {-20, 0});
    panel._lvlText = badge.Text("Level", {}, FontSize::kHeading).Stretch(Edges{20, 26, 20, 20}).Get<Label>();
    plate.Text("Caption", Tr("Level"), FontSize::kBody).At(Anchor::kTopLeft, {140, -8}, {420, 56}).Align(kLeftText);
    Widget bar = plate.Progress("ExpBar", Palette::kTeal).At(Anchor::kBottomLeft, {150, 20}, {410, 48});
    panel._expSlider = bar.Get<Slider>();
    panel._expText = bar.Text("Exp", {}, FontSize::kSmall).Get<Label>();
}

void AddWallet(Widget menu, PlayerUpdate& panel) {
    Widget chips = menu.Plate("ChipsPlate").At(Anchor::kTopRight, {-kEdge, -kEdge}, kChipsPlate);
    chips.Picture("Chip", Pictures::Chip(), 120).At(Anchor::kLeft, {-24, 0});
    panel._moneyText =
        chips.Text("Money", {}, FontSize::kHeading).Stretch(Edges{100, 14, 28, 14}).Align(kRightText).Get<Label>();

    // Placed left of the chips plate: -44 - 360 - 30 = -434 from the right edge, which leaves a
    // gap of 30 between the two.
    Widget cases = menu.Plate("CasesPlate").At(Anchor::kTopRight, {-kEdge - kChipsPlate.x - 30, -kEdge}, kCasesPlate);
    cases.Picture("Case", Pictures::Case(2), 116).At(Anchor::kLeft, {-24, 4});
    // Held by reference because the next step changes the label itself; a copy would leave the one
    // on screen as it was.
    Label& count =
        cases.Text("Count", {}, FontSize::kHeading).Stretch(Edges{96, 14, 28, 14}).Align(kRightText).Get<Label>();
    // The count comes with a picture of its own in front; here the case beside it already says what it counts.
    count.inlineSprites = {Sprite{}};
    panel._caseCountText = count;
}

struct UpgradeLine {
    Ref<Label> level, cost, percent;
    Ref<Button> buy;
};

// The name goes into the object names of the card and its buy button, while the key is looked up
// through Tr for the caption, so the two can differ. Only the percentage takes the accent colour.
UpgradeLine AddUpgrade(Widget column, const char* name, const char* key, Sprite picture, Color accent) {
    Widget card = column.Plate(std::string(name) + "Card", Palette::kCard).Sized(kUpgradeCard);
    card.Picture("Picture", std::move(picture), 170).At(Anchor::kLeft, {20, 0});
    card.Text("Name", Tr(key), FontSize::kHeading).At(Anchor::kTopLeft, {210, -22}, {230, 76}).Align(kLeftText);
    Widget level = card.Plate("LevelPill", Palette::kWell).At(Anchor::kBottomLeft, {210, 28}, {136, 70});
    UpgradeLine line;
    level.Picture("Up", Icons::LevelUp(), 40, Palette::kGold).At(Anchor::kLeft, {16, 0});
    line.level = level.Text("Level", {}, FontSize::kBody).Stretch(Edges{56, 6, 16, 6}).Get<Label>();
    // Fits between the level pill and the buy button: the pill ends at 210 + 136 = 346, this runs
    // from 354 to 440, and the button starts at 720 - 22 - 250 = 448.
    line.percent = card.Text("Percent", {}, FontSize::kBody)
                       .At(Anchor::kBottomLeft, {354, 28}, {86, 70})
                       .Tint(accent)
                       .Get<Label>();
    Widget buy =
        card.TextButton(std::string(name) + "BuyBtn", {}, Palette::kGreen).At(Anchor::kRight, {-22, 0}, kBuyButton);
    buy.Picture("Arrow", Icons::Arrow(), 44).Around(Anchor::kTop, {0, -2});
    // Child 0 is the label that TextButton made for itself; the arrow was added after it. Anything
    // put in front of that label would make this pick up the wrong child.
    line.cost = buy.Child(0).Get<Label>();
    line.buy = buy.Get<Button>();
    return line;
}

void AddUpgrades(Widget menu, PlayerUpdate& panel) {
    Widget upgrades = menu.Panel("UpgradesPanel").At(Anchor::kLeft, {kEdge + 10, -70}, kUpgradesPanel);
    upgrades.Title("Upgrades", Palette::kPurple);
    // The insets leave 720 by 500, which holds two cards of 720 by 220 and the gap of 30 (470
    // high); a third card would not fit.
    Widget column = upgrades.Column("Lines", 30).Stretch(Edges{40, 40, 40, 80});
    const UpgradeLine health = AddUpgrade(column, "Health", "Health", Pictures::Health(), Palette::kGreen);
    const UpgradeLine damage = AddUpgrade(column, "Damage", "Damage", Pictures::Damage(), Palette::kGreen);
    panel._healthLvlText = health.level;
    panel._healthCostText = health.cost;
    panel._healthPercentText = health.percent;
    panel._healthBuyBtn = health.buy;
    panel._damageLvlText = damage.level;
    panel._damageCostText = damage.cost;
    panel._damagePercentText = damage.percent;
    panel._damageBuyBtn = damage.buy;
}

void AddDaily(Widget menu, PlayerUpdate& panel) {
    // Hangs 44 + 112 + 36 = 192 below the top edge, so it clears the chips plate by 36.
    Widget plate = menu.Plate("DailyPlate").At(Anchor::kTopRight, {-kEdge, -kEdge - kChipsPlate.y - 36}, kDailyPlate);
    plate.Picture("Gift", Pictures::Gift(), 130).At(Anchor::kLeft, {10, 0});
    plate.Text("Caption", Tr("MenuDaily"), FontSize::kBody)
        .At(Anchor::kTopRight, {-16, -14}, {220, 60})
        .Align(kRightText);
    panel._dailyText = plate.Text("State", {}, FontSize::kBody)
                           .At(Anchor::kBottomRight, {-16, 16}, {220, 60})
                           .Align(kRightText)
                           .Tint(Palette::kGold)
                           .Get<Label>();
    Widget badge =
        plate.Picture("Notify", Surfaces::Disc(), 44, Palette::kRed).Around(Anchor::kTopLeft, {14, -10}).Pulsing();
    badge.Text("Mark", "!", FontSize::kSmall);
    // The object is stored rather than the picture, so the disc and its mark can be switched
    // together.
    panel._dailyNotify = badge.Owner();
}

}  // namespace

Widget AddProfilePanel(Widget menu, PlayerUpdate& panel) {
    AddLevel(menu, panel);
    AddWallet(menu, panel);
    AddUpgrades(menu, panel);
    AddDaily(menu, panel);
    menu.Text("Logo", "<color=#FFD645>WAVE</color>BREAK", FontSize::kHuge).At(Anchor::kTop, {0, -30}, {440, 110});
    // Around centres the glow on the play button's middle: 44 + 560 / 2 = 324 from the right edge
    // and 44 + 180 / 2 = 134 from the bottom.
    menu.Picture("PlayGlow", Surfaces::Glow(), 520, Palette::kGreen.WithAlpha(0.5f))
        .Around(Anchor::kBottomRight, {-kEdge - kPlayButton.x / 2, kEdge + kPlayButton.y / 2})
        .Pulsing();
    Widget play = menu.TextButton("PlayBtn", Tr("Play"), Icons::Play(), Palette::kGreen)
                      .At(Anchor::kBottomRight, {-kEdge, kEdge}, kPlayButton);
    // This button has an icon too, yet its caption is still child 0.
    play.Child(0).Get<Label>().fontSize = FontSize::kHuge;
    return play;
}

}  // namespace Wavebreak::MenuBuild
