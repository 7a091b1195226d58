/*
 * Builds the three full-screen pages of the case flow: choosing a case, rolling the roulette and
 * showing the prize. Each page gets a manager on its root, and the managers are wired to one
 * another's roots rather than components, so the pages can be built in any order among themselves.
 * The daily window is different: it takes the open-case manager itself and so has to be built
 * after this. The roulette's strip starts without cells, and the open-case manager gets a function
 * for making them.
 */
#include "content/scenes/MenuBuild.h"
#include "content/scenes/MenuPageParts.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiRect.h"
#include "menus/cases/CasePageManager.h"
#include "menus/cases/OpenCaseManager.h"
#include "menus/cases/RouletteDraw.h"
#include "menus/cases/RouletteSpin.h"
#include "menus/cases/WinCasePageManager.h"

namespace Wavebreak::MenuBuild {
namespace {

constexpr Vec2 kCaseCard{440, 620};
constexpr float kCaseSpacing = 50;
constexpr Vec2 kOpenButton{340, 132};
constexpr Vec2 kRouletteFrame{1560, 300};
constexpr Vec2 kCell{180, 240};
// A cell is 180 wide, so a pitch of 200 leaves gaps of 20, and the 1560 wide frame shows a little
// under eight cells at once.
constexpr float kCellPitch = 200;
constexpr Vec2 kPointer{10, 300};
constexpr Vec2 kRollButton{520, 140};
constexpr float kPrizePicture = 320;
/// Seconds the strip takes to come to rest; the page waits until 11 s before it shows the prize.
constexpr float kSpinSeconds = 9.5f;

struct CaseCard {
    const char* name;
    const char* key;
    CaseType type;
    Color color;
};
constexpr CaseCard kCards[] = {
    {"Standart", "StandartCaseName", CaseType::Standart, Palette::kBlue},
    {"Weapon", "WeaponCaseName", CaseType::Weapon, Palette::kOrange},
    {"Premium", "PremiumCaseName", CaseType::Premium, Palette::kPurple},
};

/// Gives a page the top bar's header, back and chips buttons.
template <class Manager>
void AddTop(Widget page, Manager& manager) {
    // Works for any manager that has these three members under these exact names; one that lacks
    // them fails to compile.
    const PageTop top = AddPageTop(page);
    manager.header = top.header;
    manager._backButton = top.back;
    manager._moneyBtn = top.money;
}

Widget NewScreen(const Ref<Object>& root, int sortOrder = SortOrder::kPages) {
    // Uses the root without a check, so the page roots must have been made before.
    return Widget::Screen(*root.Get(), sortOrder).SolidPage("Page");
}

void AddCasePage(MenuPages& pages) {
    Widget page = NewScreen(pages.cases);
    CasePageManager& manager = pages.cases.Get()->Add<CasePageManager>();
    AddTop(page, manager);
    manager._menuPage = pages.menu;
    manager._openCasePage = pages.openCase;
    manager._purchasesWindow = pages.purchases;
    page.Text("Heading", Tr("MenuCases"), FontSize::kHeading).At(Anchor::kTop, {0, -190}, {900, 90});
    Widget row = page.Row("Cases", kCaseSpacing).Stretch(Edges{0, 60, 0, 280});
    // These two lists follow the order of kCards and share its index. A new card needs an entry in
    // both, or the loop reads past their ends.
    Ref<Label>* counts[] = {&manager._standartPcsText, &manager._weaponPcsText, &manager._premiumPcsText};
    Ref<Button>* buttons[] = {&manager._standartBtn, &manager._weaponBtn, &manager._premiumBtn};
    for (size_t i = 0; i < std::size(kCards); ++i) {
        const CaseCard& card = kCards[i];
        Widget panel = row.Panel(std::string(card.name) + "Card", Palette::kCard).Sized(kCaseCard);
        panel.Picture("Glow", Surfaces::Glow(), 380, card.color.WithAlpha(0.5f)).At(Anchor::kTop, {0, 10});
        // The picture is picked by the case type's value and not by the loop index, so the cards
        // can be reordered without mixing up their pictures.
        panel.Picture("Case", Pictures::Case(static_cast<int>(card.type)), 260).At(Anchor::kTop, {0, -40});
        panel.Text("Name", Tr(card.key), FontSize::kButton).At(Anchor::kTop, {0, -300}, {400, 64});
        *counts[i] =
            panel.Text("Count", {}, FontSize::kBody).Tint(Palette::kMuted).At(Anchor::kTop, {0, -366}, {400, 50});
        *buttons[i] = panel.TextButton(std::string(card.name) + "OpenBtn", Tr("Open"), Palette::kGreen)
                          .At(Anchor::kBottom, {0, 30}, kOpenButton);
    }
}

/// One cell of the strip: its picture, the glow of a rare prize and the amount.
Object& AddCell(Object& strip) {
    // Serves as the manager's cell template, so it may rely on nothing but the strip it is given.
    // The picture and the amount are left empty and the glow hidden, since the prize is not known
    // here.
    Widget cell = Widget(strip).Plate("Cell", Palette::kCard).Sized(kCell);
    // Cells are placed by their middle along the strip's left edge.
    cell.Area().SetAnchors(Anchor::kLeft);
    cell.Picture("Picture", {}, 150).Around(Anchor::kCentre, {0, 16});
    cell.Picture("Glow", Surfaces::Frame(), 0, Palette::kGold).Stretch().Hidden();
    cell.Text("Amount", {}, FontSize::kSmall).Tint(Palette::kGold).At(Anchor::kBottom, {0, 8}, {170, 44});
    return cell.Owner();
}

void AddRoulette(Widget page, OpenCaseManager& manager) {
    Widget frame =
        page.Plate("Roulette", Palette::kWell).Around(Anchor::kCentre, {0, 20}).Sized(kRouletteFrame).Masked();
    // The strip is far longer than the frame, which is why the frame is masked.
    Widget strip = frame.Group("Strip");
    UiRect& area = strip.Area();
    area.SetAnchors(Anchor::kCentre);
    // With the pivot on its left edge and the anchor in the frame's centre, the unmoved strip
    // begins right under the pointer. A point 1000 along the strip is under the pointer once the
    // strip has moved 1000 to the left.
    area.pivot = {0, 0.5f};
    area.size = {kCellPitch * RouletteDraw::kCells, kCell.y};
    RouletteSpin& spin = strip.Add<RouletteSpin>();
    // The same pitch sets the strip's length above; the two must agree or the cells and the
    // movement drift apart.
    spin.pitch = kCellPitch;
    spin.spinSeconds = kSpinSeconds;
    // Left off and rewound, so opening the page does not start a spin; something has to enable it
    // for a roll.
    spin.SetEnabled(false);
    spin.Rewind();
    // Made after the strip so that it is drawn over the passing cells.
    Widget pointer = frame.Fill("Pointer", Palette::kGold).Sized(kPointer).Around(Anchor::kCentre);
    pointer.Add<RouletteSound>().strip = strip.Owner();
    frame.Picture("Marker", Icons::Arrow(), 60, Palette::kGold).Around(Anchor::kBottom, {0, 30});
    manager._itemsParent = strip.Owner();
    manager._animator = spin;
    manager._itemTemplate = AddCell;
}

void AddOpenCasePage(MenuPages& pages) {
    Widget page = NewScreen(pages.openCase);
    OpenCaseManager& manager = pages.openCase.Get()->Add<OpenCaseManager>();
    AddTop(page, manager);
    manager._casePage = pages.cases;
    manager._winItemPage = pages.prize;
    manager._purchasesWindow = pages.purchases;
    manager._menuPage = pages.menu;
    manager.sprites = PrizePictures();
    manager._ticketSprite = Pictures::Ticket();
    manager._availableText =
        page.Text("Available", {}, FontSize::kButton).Tint(Palette::kMuted).At(Anchor::kTop, {0, -200}, {900, 70});
    AddRoulette(page, manager);
    Widget roll =
        page.TextButton("RollBtn", {}, Icons::Video(), Palette::kGreen).At(Anchor::kBottom, {0, 110}, kRollButton);
    manager._rollBtn = roll.Get<Button>();
    // The manager gets the whole object and not just its label, so the notice can be shown or
    // hidden as one.
    manager._notifyTextObj = page.Text("Notice", Tr("CaseVideoNotice"), FontSize::kSmall)
                                 .Tint(Palette::kMuted)
                                 .At(Anchor::kBottom, {0, 40}, {1200, 50})
                                 .Owner();
}

void AddPrizePage(MenuPages& pages) {
    Widget page = NewScreen(pages.prize);
    WinCasePageManager& manager = pages.prize.Get()->Add<WinCasePageManager>();
    AddTop(page, manager);
    manager._menuWindow = pages.menu;
    manager._purchasesWindow = pages.purchases;
    Widget stage = page.Group("Stage").Around(Anchor::kCentre, {0, 80}).Sized({kPrizePicture, kPrizePicture});
    // The rays are added before the prize picture and so lie behind it. At 700 they reach well
    // outside the 320 wide stage, which has no mask to cut them off.
    manager.glow = stage.Picture("Glow", Surfaces::Rays(), 700, Palette::kGold.WithAlpha(0.6f)).Spinning(20).Owner();
    manager.image = stage.Picture("Prize", {}, kPrizePicture).Get<Image>();
    manager.winText = page.Text("WinText", {}, FontSize::kHeading).Around(Anchor::kCentre, {0, -190}).Sized({1400, 90});
    manager.countText = page.Text("Count", {}, FontSize::kHeading)
                            .Tint(Palette::kGold)
                            .Around(Anchor::kCentre, {0, -280})
                            .Sized({800, 80});
    manager._menuButton = page.TextButton("ToMenuBtn", Tr("ToMenu"), Icons::Home(), Palette::kGreen)
                              .At(Anchor::kBottom, {0, 60}, kRollButton);
}

}  // namespace

void AddCasePages(MenuPages& pages) {
    // The order of these three calls is free, since the pages only refer to roots that already
    // exist.
    AddCasePage(pages);
    AddOpenCasePage(pages);
    AddPrizePage(pages);
}

}  // namespace Wavebreak::MenuBuild
