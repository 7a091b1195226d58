#include "content/hud/Hud.h"

#include "content/hud/HudParts.h"
#include "content/hud/LevelMinimap.h"
#include "content/theme/Theme.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

namespace Wavebreak {

using Halvorn::Brask::Scripts::UIManager;

namespace {

/// Below the weapon plate on the top right.
constexpr Vec2 kMinimapAt{-190, -340};
constexpr float kMinimapSide = 300;
constexpr float kRimWidth = 10;
constexpr int kWayDots = 24;
constexpr float kDotSize = 14, kFlagSize = 56, kArrowSize = 44;
constexpr Color kRimColor = kWhite.WithAlpha(0.85f);

}  // namespace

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

Engine::Object& AddLevelMinimap(Engine::Object& hud) {
    Engine::Object& root = hud.OwnerScene().CreateObject(std::string(kLevelMinimapName), &hud);
    Widget screen = Widget::Screen(root, SortOrder::kHud);
    screen.Fill("Rim", kRimColor, Surfaces::Disc())
        .Sized(Vec2{kMinimapSide + 2 * kRimWidth})
        .Around(Anchor::kTopRight, kMinimapAt);
    Widget frame = screen.Fill("Frame", Palette::kWell, Surfaces::Disc())
                       .Sized(Vec2{kMinimapSide})
                       .Around(Anchor::kTopRight, kMinimapAt)
                       .Masked(true);
    auto& map = root.Add<LevelMinimap>();
    map.frame = frame.Get<Engine::Image>();
    map.picture = frame.Fill("Ground", kWhite).Sized(Vec2{kMinimapSide}).Around(Anchor::kCentre).Get<Engine::Image>();
    for (int dot = 0; dot < kWayDots; ++dot)
        map.dots.push_back(frame.Picture("WayDot", Surfaces::Disc(), kDotSize, Palette::kGold)
                               .Around(Anchor::kCentre)
                               .Hidden()
                               .Get<Engine::Image>());
    map.flag = frame.Picture("FinishFlag", Icons::Flag(), kFlagSize, Palette::kRed)
                   .Around(Anchor::kCentre)
                   .Get<Engine::Image>();
    frame.Picture("HeroArrow", Icons::Arrow(), kArrowSize, Palette::kTeal).Around(Anchor::kCentre);
    return root;
}

Engine::Object& AddLevelHud(Engine::Scene& scene) {
    Engine::Object& root = scene.Instantiate(Engine::Resources::GetTemplate(UIManager::kResourceName));
    root.name = std::string(kLevelHudName);
    // A level's guns show their picture and count their rounds on the level's weapon panel; the kit's own count of
    // them never falls, so its plate, and the pictures the kit would show on it, stay away.
    if (auto* hud = root.Get<UIManager>()) {
        auto& ui = hud->CharacterUI;
        if (ui.WeaponAmmo)
            if (Engine::Object* plate = ui.WeaponAmmo->Owner().Parent()) plate->SetActive(false);
        ui.WeaponAmmo = {};
        ui.WeaponAmmoImagePlaceholder = {};
        ui.attackImage = {};
    }
    return root;
}

}  // namespace Wavebreak
