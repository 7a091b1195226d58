#include "content/scenes/Menu.h"

#include "content/scenes/MenuBuild.h"
#include "content/scenes/SceneServices.h"
#include "engine/scene/Scene.h"
#include "engine/ui/widgets/Button.h"
#include "menus/MenuManager.h"
#include "services/client/Auth.h"
#include "services/client/Requests.h"
#include "services/profile/PlayerUpdate.h"

namespace Wavebreak {

void BuildMenu(Engine::Scene& scene) {
    using namespace MenuBuild;
    // Texts first: everything after may look one up when it is created.
    SceneBuild::AddServices(scene);
    SceneBuild::AddOverlays(scene);
    const Backdrop backdrop = AddBackdrop(scene);
    Object& signIn = AddSignInWindow(scene);

    Object& root = scene.CreateObject("Menu");
    Widget menu = Widget::Screen(root, SortOrder::kPages);
    // The requests come first: a menu visit after a run sends its first request as the sign-in part is enabled.
    root.Add<Requests>();
    root.Add<Auth>()._authWindow = signIn;
    PlayerUpdate& panel = root.Add<PlayerUpdate>();
    Widget play = AddProfilePanel(menu, panel);
    MenuPages pages = AddPageRoots(scene, root, backdrop.camera);
    AddCasePages(pages);
    AddDailyWindow(pages);
    AddChipPages(pages);
    AddSettingsPage(pages);
    AddBuyLevelPage(pages);
    AddShopPages(scene, pages);
    MenuManager& manager = root.Add<MenuManager>();
    manager._playButton = play.Get<Button>();
    manager._mainCamera = backdrop.camera;
    manager._charactersParent = backdrop.heroes;
    AddMenuButtons(menu, manager, pages);
}

}  // namespace Wavebreak
