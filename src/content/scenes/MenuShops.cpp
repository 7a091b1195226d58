/*
 * Builds the hero shop and the gun shop, which share their tiles, buy area and page top but have
 * separate managers. Each page makes its grid first, pushing the tiles' images and unlock notices
 * into the manager in index order, and later WireShop stores the common references. Tile clicks go
 * to the manager's SelectSkin or SelectGun. The preview cameras come from AddShopStages, which
 * must run before the pages are built so that each manager can be given its camera.
 */
#include "content/guns/GunPictures.h"
#include "content/scenes/MenuBuild.h"
#include "content/scenes/MenuPageParts.h"
#include "engine/scene/Object.h"
#include "menus/shops/SkinsManager.h"
#include "menus/shops/WeaponsShopManager.h"

namespace Wavebreak::MenuBuild {
namespace {

constexpr float kEdge = 44;
constexpr Vec2 kTile{150, 150};
constexpr float kTileSpacing = 16;
constexpr int kSkinColumns = 4;
// Has to match the number of portraits: HeroPortrait clamps its index, so a fifteenth tile would
// repeat portrait 13.
constexpr int kSkinTiles = 14;
constexpr Vec2 kGunTile{300, 150};
constexpr int kGunColumns = 2;
constexpr Vec2 kSidePanel{620, 640};
constexpr Vec2 kBuyButton{520, 132};
constexpr Vec2 kLevelButton{150, 132};
constexpr Vec2 kSwitchButton{420, 132};
constexpr Color kRestingTile{24 / 255.0f, 28 / 255.0f, 29 / 255.0f, 1};
constexpr Vec2 kLeftText{0, 0.5f};

/// Unlock levels and prices keep step with the heroes': each gun costs what the hero of its place does.
// clang-format off
const std::vector<WeaponShopData::WeaponData> kGunRows{
    {WeaponType::Pistol, 0, 1}, {WeaponType::Uzi, 1000, 2}, {WeaponType::AK74, 5000, 5},
    {WeaponType::Shotgun, 29000, 10}, {WeaponType::M4, 76000, 20}, {WeaponType::SniperRifle, 400000, 35},
    {WeaponType::MachineGun, 1000000, 50},
};
// clang-format on

/// A shop's tile: its highlight image and the unlock notice across its foot.
struct ShopTile {
    Ref<Image> image;
    Ref<Label> lock;
};
ShopTile AddTile(Widget grid, std::string name, Vec2 size, Sprite picture, float pictureSize) {
    Widget tile = grid.BlankButton(std::move(name), kRestingTile, Surfaces::Rounded()).Sized(size);
    tile.Picture("Picture", std::move(picture), pictureSize).Around(Anchor::kCentre, {0, 8});
    Widget lock =
        tile.Text("Lock", {}, FontSize::kSmall).Tint(Palette::kGold).At(Anchor::kBottom, {0, 4}, {size.x - 8, 40});
    // The image is the tile's background, not the picture on it; the same object carries the
    // Button to which the pages attach their click.
    return {tile.Get<Image>(), lock.Get<Label>()};
}

/// The buy area: child 0 the buy button itself, child 1 the unlock notice.
struct BuyArea {
    Ref<Object> container;
    Ref<Button> button;
    Ref<Label> buyText, lockText;
};
BuyArea AddBuyArea(Widget panel, const char* buttonName) {
    Widget container = panel.Group("BuyArea").At(Anchor::kBottom, {0, 36}, kBuyButton);
    Widget buy = container.TextButton(buttonName, {}, Palette::kGreen).Stretch();
    // Fills the same area as the buy button, so only one of the two should be visible at a time;
    // the notice starts hidden.
    Widget lock = container.Plate("Locked", Palette::kWell).Stretch().Hidden();
    lock.Picture("Lock", Icons::Lock(), 56, Palette::kGold).At(Anchor::kLeft, {24, 0});
    // The values follow the member order of BuyArea: container, button, buyText, lockText. Child 0
    // of the buy button is its caption.
    return {container.Owner(), buy.Get<Button>(), buy.Child(0).Get<Label>(),
            lock.Text("Level", {}, FontSize::kBody).Stretch(Edges{90, 10, 20, 10}).Get<Label>()};
}

/// What both shops take from the page around them.
template <class Shop>
void WireShop(Shop& shop, Widget page, Object& camera, const MenuPages& pages, const BuyArea& buy) {
    // Passing false leaves out the level plate, so only the back button, the money button and the
    // money text of the result are used below.
    const PageTop top = AddPageTop(page, false);
    shop._closeButton = top.back;
    shop._moneyBtn = top.money;
    shop._moneyText = top.header._moneyText;
    shop._camera = camera;
    shop._menuWindow = pages.menu;
    shop._purchasesWindow = pages.purchases;
    shop._buyBtnContainer = buy.container;
    shop._buyButton = buy.button;
    shop._buyText = buy.buyText;
    shop._lockText = buy.lockText;
}

Widget AddShopPage(const Ref<Object>& root, const char* heading) {
    Widget page = Widget::Screen(*root.Get(), SortOrder::kPages).Page("Page", kClear);
    page.Text("Heading", Tr(heading), FontSize::kHeading).At(Anchor::kTop, {0, -50}, {800, 90});
    return page;
}

Widget AddSidePanel(Widget page) {
    return page.Panel("Info").At(Anchor::kRight, {-kEdge, -40}, kSidePanel);
}

// Fills two references for the caller: the label receives the text, and the row receives the
// object that holds both text and picture, so the line can be switched as a whole.
void AddBonusRow(Widget column, const char* name, Sprite picture, Ref<Label>& label, Ref<Object>& row) {
    Widget line = column.Group(name).Sized({520, 80});
    line.Picture("Picture", std::move(picture), 70).At(Anchor::kLeft);
    label = line.Text("Bonus", {}, FontSize::kButton)
                .Tint(Palette::kGreen)
                .At(Anchor::kLeft, {90, 0}, {400, 70})
                .Align(kLeftText)
                .Get<Label>();
    row = line.Owner();
}

void AddSkinsPage(MenuPages& pages, Object& camera) {
    Widget page = AddShopPage(pages.skins, "MenuHeroes");
    SkinsManager& shop = pages.skins.Get()->Add<SkinsManager>();
    shop._gunsShopWindow = pages.guns;
    // Four columns of 150 + 16 make 664, one spacing more than the tiles need, and 14 tiles take
    // four rows, the last with two.
    Widget grid =
        page.Grid("Heroes", kSkinColumns, {kTileSpacing, kTileSpacing})
            .Align(Anchor::kTopLeft)
            .At(Anchor::kLeft, {kEdge, -40}, {kSkinColumns * (kTile.x + kTileSpacing), 4 * (kTile.y + kTileSpacing)});
    for (int tile = 0; tile < kSkinTiles; ++tile) {
        const ShopTile made = AddTile(grid, "Hero" + std::to_string(tile), kTile, HeroPortrait(tile), 120);
        // Tile and skin numbers are kept apart: the portrait is picked by tile, while the click
        // passes on the skin that TileSkin gives for it.
        const int skin = SkinsManager::TileSkin(tile);
        // The lambda outlives this function: skin is captured by value because it is local to the
        // loop, and shop refers to the component on the page's object, not to a local.
        made.image.Get()->Require<Button>().onClick.AddListener([&shop, skin] { shop.SelectSkin(skin); });
        shop.tiles.push_back(made.image);
        shop.tileLocks.push_back(made.lock);
    }
    Widget info = AddSidePanel(page);
    Widget levels = info.Row("Levels", 20).At(Anchor::kTop, {0, -30}, {340, kLevelButton.y});
    shop._oneLvlBtn = levels.TextButton("OneLvlBtn", "I", Palette::kCard).Sized(kLevelButton);
    shop._twoLvlBtn = levels.TextButton("TwoLvlBtn", "II", Palette::kCard).Sized(kLevelButton);
    Widget bonuses = info.Column("Bonuses", 10).At(Anchor::kTop, {0, -160}, {520, 170});
    AddBonusRow(bonuses, "HealthRow", Pictures::Health(), shop._healthBonus, shop._healthRow);
    AddBonusRow(bonuses, "DamageRow", Pictures::Damage(), shop._damageBonus, shop._damageRow);
    shop._perkText = info.Text("Perk", {}, FontSize::kSmall).At(Anchor::kTop, {0, -340}, {560, 120}).Get<Label>();
    // WireShop adds the top strip as well as storing references. The buy area is made by the
    // caller because its parent differs: the side panel for heroes, a group of its own for guns.
    WireShop(shop, page, camera, pages, AddBuyArea(info, "SkinBuyBtn"));
    shop._gunsButton = page.TextButton("GunsBtn", Tr("MenuWeapons"), Icons::Gun(), Palette::kOrange)
                           .At(Anchor::kBottomLeft, {kEdge, kEdge}, kSwitchButton)
                           .Get<Button>();
}

void AddGunsPage(MenuPages& pages, Object& camera) {
    Widget page = AddShopPage(pages.guns, "MenuWeapons");
    pages.guns.Get()->Add<WeaponShopData>().weaponData = kGunRows;
    WeaponsShopManager& shop = pages.guns.Get()->Add<WeaponsShopManager>();
    shop._skinsWindow = pages.skins;
    Widget grid = page.Grid("Guns", kGunColumns, {kTileSpacing, kTileSpacing})
                      .Align(Anchor::kTopLeft)
                      .At(Anchor::kLeft, {kEdge, -40},
                          {kGunColumns * (kGunTile.x + kTileSpacing), 4 * (kGunTile.y + kTileSpacing)});
    // One index serves the row, the picture and the click, so kGunRows has to follow the order of
    // GunKind: tile 1 draws GunKind 1 and belongs to row 1, the Uzi.
    for (int gun = 0; gun < static_cast<int>(kGunRows.size()); ++gun) {
        const ShopTile made =
            AddTile(grid, "Gun" + std::to_string(gun), kGunTile, GunPicture(static_cast<GunKind>(gun)), 260);
        made.image.Get()->Require<Button>().onClick.AddListener([&shop, gun] { shop.SelectGun(gun); });
        shop.tiles.push_back(made.image);
        shop.tileLocks.push_back(made.lock);
    }
    // The group is 132 + 72 = 204 high because AddBuyArea lifts its container 36 from the bottom,
    // which leaves the same 36 above it.
    WireShop(shop, page, camera, pages,
             AddBuyArea(page.Group("Buy").At(Anchor::kBottomRight, {-kEdge, kEdge}, {kBuyButton.x, kBuyButton.y + 72}),
                        "GunBuyBtn"));
    shop._skinsButton = page.TextButton("SkinsBtn", Tr("MenuHeroes"), Icons::Person(), Palette::kOrange)
                            .At(Anchor::kBottomLeft, {kEdge, kEdge}, kSwitchButton)
                            .Get<Button>();
}

}  // namespace

void AddShopPages(Scene& scene, MenuPages& pages) {
    const ShopStages stages = AddShopStages(scene);
    AddSkinsPage(pages, *stages.skins.Get());
    AddGunsPage(pages, *stages.guns.Get());
}

}  // namespace Wavebreak::MenuBuild
