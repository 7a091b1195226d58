#pragma once

#include "content/theme/Theme.h"

namespace Engine {
class Scene;
}

namespace Wavebreak {
class MenuManager;
class PlayerUpdate;
}  // namespace Wavebreak

/// The pieces of the menu scene, one topic a file.
namespace Wavebreak::MenuBuild {

/// The menu object and the hidden roots of its pages, made before any page is built so that pages can lead to
/// each other. A page that is not built stays an empty root that nothing shows.
struct MenuPages {
    /// The menu's own view of the world, which the shops' views replace.
    Ref<Object> mainCamera;
    Ref<Object> menu, purchases, cases, openCase, prize, daily, settings, skins, guns, buyLevel, ads, donate, promocode,
        telegram;
};
MenuPages AddPageRoots(Engine::Scene& scene, Object& menu, Object& mainCamera);
/// The case page, the open-case page with its roulette, and the prize page.
void AddCasePages(MenuPages& pages);
/// The daily reward's window over the main menu; after the case pages, whose roulette it opens.
void AddDailyWindow(MenuPages& pages);
/// The chips-for-videos and chip-package pages, the promo-code window and the community invitation.
void AddChipPages(MenuPages& pages);
/// The settings page: language, volumes and graphics quality.
void AddSettingsPage(MenuPages& pages);
/// The level-purchase page.
void AddBuyLevelPage(MenuPages& pages);
/// The shops' own views, each a camera whose child 1 holds the 27 heroes (skins) or child 2 the 7 guns.
struct ShopStages {
    Ref<Object> skins, guns;
};
ShopStages AddShopStages(Engine::Scene& scene);
/// The skins shop and the weapons shop.
void AddShopPages(Engine::Scene& scene, MenuPages& pages);
/// The main menu's buttons to the pages; a page that was not built gets no button.
void AddMenuButtons(Widget menu, MenuManager& manager, const MenuPages& pages);
/// The hidden sign-in window with its three buttons.
Object& AddSignInWindow(Engine::Scene& scene);
/// The profile's top bar, upgrades, daily badge and Play, wired into `panel`; returns the Play button.
Widget AddProfilePanel(Widget menu, PlayerUpdate& panel);
/// What the menu's pages take from the world behind them.
struct Backdrop {
    Object& camera;
    Object& heroes;  ///< The parent of the hero models, child N showing skin N.
};
/// The world behind the menu: sea, island, camera and sun, and the stone the hero models stand on.
Backdrop AddBackdrop(Engine::Scene& scene);

}  // namespace Wavebreak::MenuBuild
