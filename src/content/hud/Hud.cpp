#include "content/hud/Hud.h"

#include "content/hud/HudParts.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"

namespace Wavebreak {

using Halvorn::Brask::Scripts::UIManager;

void BuildHud(Engine::Object& root) {
    UIManager& hud = root.Add<UIManager>();
    Widget screen = Widget::Screen(root, SortOrder::kHud);
    // Drawing order: the overlays lie under everything that can be read or pressed.
    HudParts::BuildOverlays(screen, hud);
    HudParts::BuildReadouts(screen, hud);
    HudParts::BuildMobileButtons(screen, hud);
    HudParts::BuildGameButtons(screen);
    HudParts::BuildWheel(screen, hud);
}

void RegisterHud() {
    Engine::Resources::AddTemplate({std::string(UIManager::kResourceName), BuildHud});
}

Engine::Object& AddLevelHud(Engine::Scene& scene) {
    Engine::Object& root = scene.Instantiate(Engine::Resources::GetTemplate(UIManager::kResourceName));
    root.name = std::string(kLevelHudName);
    return root;
}

}  // namespace Wavebreak
