/*
 * Makes the roots of the menu's pages and, at the end of the build, the buttons that lead to them.
 * The roots are made first so that page builders can refer to pages that have no content yet. The
 * buttons come last because a page counts as built once its root has children. Some buttons are
 * plates of the profile panel found by name, so that panel has to exist by then too; the rest are
 * made here in a column.
 */
#include "content/scenes/MenuBuild.h"
#include "content/theme/WidgetKit.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "menus/MenuManager.h"

namespace Wavebreak::MenuBuild {
namespace {

constexpr float kEdge = 44;
/// Below the daily plate on the right.
constexpr float kColumnTop = -380;
constexpr Vec2 kColumnButton{380, 132};
constexpr float kColumnSpacing = 22;

/// Whether a page was built into its root.
bool Built(const Ref<Object>& root) {
    // An unset reference counts as not built, just like an empty root.
    return root.Get() && root.Get()->ChildCount() > 0;
}

/// Makes one of the profile panel's plates a button.
Ref<Button> PlateButton(Widget menu, const char* plate) {
    // The lookup goes by object name, so renaming a plate in the profile panel leaves the
    // manager's button unset without any error.
    Object* found = menu.Owner().Find(plate);
    if (!found) return {};
    return WidgetKit::AddButton(*found);
}

}  // namespace

MenuPages AddPageRoots(Scene& scene, Object& menu, Object& mainCamera) {
    MenuPages pages;
    pages.mainCamera = mainCamera;
    pages.menu = menu;
    const auto root = [&scene](const char* name) {
        Object& page = scene.CreateObject(name);
        // Switched off before it gets any content, so a page is built while hidden.
        page.SetActive(false);
        return Ref<Object>(page);
    };
    pages.cases = root("CaseWindow");
    pages.openCase = root("OpenCaseWindow");
    pages.prize = root("WinItemWindow");
    pages.daily = root("DailyWindow");
    pages.settings = root("SettingsWindow");
    pages.skins = root("SkinsWindow");
    pages.guns = root("GunsWindow");
    pages.buyLevel = root("BuyLevelWindow");
    pages.ads = root("AdsWindow");
    pages.donate = root("DonateWindow");
    pages.promocode = root("PromocodeWindow");
    pages.telegram = root("TelegramWindow");
    // Purchases and donate are one and the same root, so chips buttons on other pages open the
    // chip-package page.
    pages.purchases = pages.donate;
    return pages;
}

void AddMenuButtons(Widget menu, MenuManager& manager, const MenuPages& pages) {
    // These two windows and the cases button are set without asking whether the pages were built.
    manager._caseWindow = pages.cases;
    manager._telegramWindow = pages.telegram;
    manager._caseBtn = PlateButton(menu, "CasesPlate");
    if (Built(pages.purchases)) {
        manager._purchasesWindow = pages.purchases;
        manager._coinsButton = PlateButton(menu, "ChipsPlate");
    }
    if (Built(pages.daily)) {
        manager._dailyWindow = pages.daily;
        manager._dailyBtn = PlateButton(menu, "DailyPlate");
    }
    Widget column = menu.Column("Pages", kColumnSpacing).Align(Anchor::kTop);
    // The height has room for three buttons and two gaps, 3 * 132 + 2 * 22 = 440. Aligning to the
    // top keeps the first button in place when a page is missing.
    column.At(Anchor::kTopRight, {-kEdge, kColumnTop}, {kColumnButton.x, 3 * kColumnButton.y + 2 * kColumnSpacing});
    if (Built(pages.skins)) {
        manager._skinsWindow = pages.skins;
        manager._skinsShopButton =
            column.TextButton("ShopBtn", Tr("MenuHeroes"), Icons::Person(), Palette::kOrange).Sized(kColumnButton);
    }
    if (Built(pages.buyLevel)) {
        manager._buyLevelWindow = pages.buyLevel;
        manager._buyLevelBtn =
            column.TextButton("LevelsBtn", Tr("MenuLevels"), Icons::LevelUp(), Palette::kTeal).Sized(kColumnButton);
    }
    if (Built(pages.settings)) {
        manager._settingsWindow = pages.settings;
        manager._settingsButton =
            column.TextButton("SettingsBtn", Tr("Settings"), Icons::Gear(), Palette::kSlate).Sized(kColumnButton);
    }
}

}  // namespace Wavebreak::MenuBuild
