/*
 * Builds the two chip pages, one for watching videos and one for buying packages, and two small
 * dialogs for promo codes and the community invitation. The chip pages share their grid, tile size
 * and bottom buttons, and their toggles lead to each other. That works in any build order because
 * they hold references to page roots made earlier. Controls are collected into tile structs or set
 * on the manager, which receives labels without text where the content is not fixed.
 */
#include "content/scenes/MenuBuild.h"
#include "content/scenes/MenuPageParts.h"
#include "engine/scene/Object.h"
#include "engine/ui/widgets/TextField.h"
#include "engine/ui/widgets/Toggle.h"
#include "menus/chips/AdsPageManager.h"
#include "menus/chips/DonatePageManager.h"
#include "menus/promo/PromocodeWindow.h"

namespace Wavebreak::MenuBuild {
namespace {

constexpr int kColumns = 3;
constexpr Vec2 kTile{460, 330};
constexpr Vec2 kTileSpacing{40, 36};
constexpr Vec2 kTileButton{340, 132};
constexpr Vec2 kSideButton{420, 132};
constexpr float kEdge = 44;
constexpr Vec2 kDialog{1100, 640};
constexpr Vec2 kDialogButton{440, 124};

Widget TileGrid(Widget page) {
    // Three columns and two rows give 3 * 460 + 2 * 40 = 1460 by 2 * 330 + 36 = 696. The height is
    // fixed at two rows, so a seventh tile would need a change here.
    return page.Grid("Tiles", kColumns, kTileSpacing)
        .Around(Anchor::kCentre, {0, -40})
        .Sized({kColumns * kTile.x + (kColumns - 1) * kTileSpacing.x, 2 * kTile.y + kTileSpacing.y});
}

/// The two buttons along the bottom: the promo code and the switch to the other chip page, in a group of its own.
struct SideButtons {
    Ref<Button> promo, toggle;
};
SideButtons AddSideButtons(Widget page, const char* toggleName, const char* toggleKey, Sprite toggleIcon) {
    SideButtons made;
    made.promo = page.TextButton("PromocodeBtn", Tr("Promocode"), Icons::Gift(), Palette::kPurple)
                     .At(Anchor::kBottomLeft, {kEdge, kEdge}, kSideButton);
    // The group takes the corner position and the button stretches to fill it, so the size is set
    // on the group alone.
    Widget group = page.Group("Toggle").At(Anchor::kBottomRight, {-kEdge, kEdge}, kSideButton);
    made.toggle = group.TextButton(toggleName, Tr(toggleKey), std::move(toggleIcon), Palette::kOrange).Stretch();
    return made;
}

void AddAdsPage(MenuPages& pages) {
    Widget page = Widget::Screen(*pages.ads.Get(), SortOrder::kPages).SolidPage("Page");
    AdsPageManager& manager = pages.ads.Get()->Add<AdsPageManager>();
    // Only the back button is kept from the page top; this manager gets no header or chips button.
    manager._closeButton = AddPageTop(page, false, false).back;
    page.Text("Heading", Tr("ChipsForVideo"), FontSize::kHeading).At(Anchor::kTop, {0, -60}, {1000, 90});
    Widget grid = TileGrid(page);
    for (int i = 0; i < AdsPageManager::kTiles; ++i) {
        Widget tile = grid.Panel("Video" + std::to_string(i), Palette::kCard).Sized(kTile);
        AdsPageManager::Tile made;
        made.reward = tile.Text("Reward", {}, FontSize::kHeading).At(Anchor::kTop, {0, -20}, {420, 80}).Get<Label>();
        Widget watch = tile.TextButton("Watch" + std::to_string(i), {}, Icons::Video(), Palette::kGreen)
                           .At(Anchor::kBottom, {0, 24}, kTileButton);
        made.button = watch.Get<Button>();
        // The button's own caption doubles as the progress text. It is the first child even though
        // this button also has an icon.
        made.progress = watch.Child(0).Get<Label>();
        tile.Picture("Chips", Pictures::ChipPile(i), 120).Around(Anchor::kCentre, {0, 20});
        // Tiles are added in index order, so tile i in the manager matches the chip pile and the
        // object names numbered i.
        manager.tiles.push_back(made);
    }
    const SideButtons side = AddSideButtons(page, "ToDonateBtn", "ChipsForMoney", Icons::Cart());
    manager._promocodeButton = side.promo;
    manager._toggleButton = side.toggle;
    manager._menuWindow = pages.menu;
    manager._promocodeWindow = pages.promocode;
    manager._donateWindow = pages.donate;
}

void AddDonatePage(MenuPages& pages) {
    Widget page = Widget::Screen(*pages.donate.Get(), SortOrder::kPages).SolidPage("Page");
    DonatePageManager& manager = pages.donate.Get()->Add<DonatePageManager>();
    manager._closeButton = AddPageTop(page, false, false).back;
    page.Text("Heading", Tr("ChipsForMoney"), FontSize::kHeading).At(Anchor::kTop, {0, -60}, {1000, 90});
    Widget grid = TileGrid(page);
    // The count comes from the video page, so both pages have the same number of tiles and the
    // same series of chip piles.
    for (int i = 0; i < AdsPageManager::kTiles; ++i) {
        Widget tile = grid.Panel("Package" + std::to_string(i), Palette::kCard).Sized(kTile);
        DonatePageManager::Tile made;
        made.chips = tile.Text("Chips", {}, FontSize::kButton).At(Anchor::kTop, {0, -14}, {420, 100}).Get<Label>();
        Widget buy =
            tile.TextButton("Buy" + std::to_string(i), {}, Palette::kGreen).At(Anchor::kBottom, {0, 24}, kTileButton);
        made.button = buy.Get<Button>();
        made.price = buy.Child(0).Get<Label>();
        // The offset of 16 in both directions lets the badge stick out over the tile's corner. It
        // starts hidden and is handed over as a whole object, so its caption appears and
        // disappears with it.
        Widget badge = tile.Plate("Offer", Palette::kRed).At(Anchor::kTopRight, {16, 16}, {170, 60}).Hidden();
        badge.Text("Caption", Tr("Offer"), FontSize::kSmall);
        made.badge = badge.Owner();
        tile.Picture("Pile", Pictures::ChipPile(i), 120).Around(Anchor::kCentre, {0, 20});
        manager.tiles.push_back(made);
    }
    // This has to be the colour the buy buttons are made with, or a button put back to rest would
    // look different from one not yet touched.
    manager.restingColor = Palette::kGreen;
    const SideButtons side = AddSideButtons(page, "ToVideosBtn", "ChipsForVideo", Icons::Video());
    manager._promocodeButton = side.promo;
    manager._toggleBtn = side.toggle;
    manager._menuWindow = pages.menu;
    manager._promocodeWindow = pages.promocode;
    manager._adsPageWindow = pages.ads;
    // Reached from a shop, whose own view has gone with it.
    manager._mainCamera = pages.mainCamera;
}

void AddPromocodeWindow(MenuPages& pages) {
    // Two layers above the ordinary pages and one above the daily window, so the dialog covers
    // whichever is open behind it.
    Widget panel = Widget::Screen(*pages.promocode.Get(), SortOrder::kPages + 2).Dialog("PromocodePanel", kDialog);
    panel.Title("Promocode", Palette::kPurple);
    PromocodeWindow& window = pages.promocode.Get()->Add<PromocodeWindow>();
    window._closeButton = panel.CloseButton().Get<Button>();
    panel.Text("Hint", Tr("PromocodeHint"), FontSize::kBody).At(Anchor::kTop, {0, -110}, {960, 100});
    Widget field = panel.Field("PromoField", Tr("PromocodeHint")).At(Anchor::kCentre, {0, 10}, {760, 110});
    // The cleaner sits on the same object as the text field.
    field.Add<InputFieldCleaner>();
    window._field = field.Get<TextField>();
    window._getRewardBtn = panel.TextButton("GetRewardBtn", Tr("GetReward"), Palette::kGreen)
                               .At(Anchor::kBottom, {0, 50}, kDialogButton)
                               .Get<Button>();
    // The mark and the text below share the bottom of the dialog with the reward button. The text
    // spans -230 to 330 and the button -220 to 220, so showing both together would put one over
    // the other; that is why these two start hidden.
    window._successMark =
        panel.Picture("Success", Icons::Check(), 90, Palette::kGreen).At(Anchor::kBottom, {-260, 60}).Hidden().Owner();
    window._receivedText = panel.Text("ReceivedText", {}, FontSize::kHeading)
                               .Tint(Palette::kGold)
                               .At(Anchor::kBottom, {50, 50}, {560, 110})
                               .Hidden()
                               .Get<Label>();
}

void AddTelegramWindow(MenuPages& pages) {
    Widget panel = Widget::Screen(*pages.telegram.Get(), SortOrder::kPages + 2).Dialog("TelegramPanel", kDialog);
    panel.Title("Community", Palette::kBlue);
    TelegramWindow& window = pages.telegram.Get()->Add<TelegramWindow>();
    panel.Picture("Chat", Icons::Chat(), 120, Palette::kTeal).At(Anchor::kTop, {0, -90});
    panel.Text("Invitation", Tr("CommunityText"), FontSize::kBody).At(Anchor::kTop, {0, -220}, {980, 140});
    // The box starts at 180, just above the answer buttons, which end at 44 + 124 = 168.
    window.toggle =
        panel.CheckBox("DontShowAgain", Tr("DontShowAgain")).At(Anchor::kBottom, {0, 180}, {560, 70}).Get<Toggle>();
    // The answers are 440 wide and centred 250 either side of the middle, which leaves a gap of 60
    // between them. A wider button needs larger offsets here and below.
    window.yesBtn = panel.TextButton("TelegramYesBtn", Tr("Join"), Palette::kGreen)
                        .At(Anchor::kBottom, {250, 44}, kDialogButton)
                        .Get<Button>();
    window.noBtn = panel.TextButton("TelegramNoBtn", Tr("Later"), Palette::kSlate)
                       .At(Anchor::kBottom, {-250, 44}, kDialogButton)
                       .Get<Button>();
    window.menuWindow = pages.menu;
}

}  // namespace

void AddChipPages(MenuPages& pages) {
    // These builders do not depend on one another's results, but the main menu's buttons have to
    // be added after them, as the chips button needs a built chip-package page.
    AddAdsPage(pages);
    AddDonatePage(pages);
    AddPromocodeWindow(pages);
    AddTelegramWindow(pages);
}

}  // namespace Wavebreak::MenuBuild
