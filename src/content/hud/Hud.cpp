#include "content/hud/Hud.h"

#include "content/hud/HudParts.h"
#include "content/hud/LevelMinimap.h"
#include "content/theme/Theme.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "platform/Device.h"

namespace Wavebreak {

using Halvorn::Brask::Scripts::UIManager;

namespace {

/// Where the minimap stands from the top right corner, and its size.
struct MinimapPlace {
    Vec2 at;
    float side;
};
/// In levels the kit's weapon plate that stood in the top right gives way to the level's weapon panel on the left.
constexpr MinimapPlace kDesktopMinimap{{-190, -200}, 300};
/// A phone's top right holds the weapon buttons and the sprint button below them, so its minimap is smaller and
/// sits in the corner above them.
constexpr MinimapPlace kPhoneMinimap{{-106, -96}, 160};
constexpr float kRimWidth = 10;
constexpr int kWayDots = 24;
/// The sizes of the dots, flag and arrow on the desktop's map; a smaller map shrinks them alike.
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
    const MinimapPlace place = Device::IsPhone() ? kPhoneMinimap : kDesktopMinimap;
    const float shrink = place.side / kDesktopMinimap.side;
    Widget screen = Widget::Screen(root, SortOrder::kHud);
    screen.Fill("Rim", kRimColor, Surfaces::Disc())
        .Sized(Vec2{place.side + 2 * kRimWidth})
        .Around(Anchor::kTopRight, place.at);
    Widget frame = screen.Fill("Frame", Palette::kWell, Surfaces::Disc())
                       .Sized(Vec2{place.side})
                       .Around(Anchor::kTopRight, place.at)
                       .Masked(true);
    auto& map = root.Add<LevelMinimap>();
    map.frame = frame.Get<Engine::Image>();
    map.picture = frame.Fill("Ground", kWhite).Sized(Vec2{place.side}).Around(Anchor::kCentre).Get<Engine::Image>();
    for (int dot = 0; dot < kWayDots; ++dot)
        map.dots.push_back(frame.Picture("WayDot", Surfaces::Disc(), kDotSize * shrink, Palette::kGold)
                               .Around(Anchor::kCentre)
                               .Hidden()
                               .Get<Engine::Image>());
    map.flag = frame.Picture("FinishFlag", Icons::Flag(), kFlagSize * shrink, Palette::kRed)
                   .Around(Anchor::kCentre)
                   .Get<Engine::Image>();
    frame.Picture("HeroArrow", Icons::Arrow(), kArrowSize * shrink, Palette::kTeal).Around(Anchor::kCentre);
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
