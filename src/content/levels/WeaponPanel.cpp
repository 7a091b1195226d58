/*
 * Lays out the weapon panel and collects references to its labels and pictures in a WeaponUiData,
 * which the level passes on to the hero spawner. Labels start empty, as their values are written
 * later through those references. The panel is hidden at the end, once it is complete.
 */
#include "content/levels/WeaponPanel.h"

#include <string>
#include <utility>

#include "content/guns/GunPictures.h"
#include "content/theme/Theme.h"
#include "engine/scene/Object.h"

namespace Wavebreak::LevelBuild {

using namespace Engine;

namespace {

constexpr const char* kHudGroup = "CharacterUI";
constexpr Vec2 kPanelAt{40, -200}, kPanelSize{440, 250};
constexpr Vec2 kNameAt{0, -14}, kNameSize{400, 56};
constexpr float kPictureSize = 150;
constexpr Vec2 kPictureAt{100, 10};
constexpr Vec2 kBulletsAt{-24, 10}, kBulletsSize{200, 64};
constexpr Vec2 kFiguresAt{0, 12}, kFiguresSize{400, 56};
constexpr float kFigureIcon = 36;
// Three cells of 128 with two gaps of 4 take 392, just inside the row's 400. A fourth figure would
// need narrower cells.
constexpr Vec2 kFigureSize{128, 56};

/// One figure: its icon and the label the hero writes the value into.
Ref<Label> AddFigure(Widget row, const char* name, Sprite icon) {
    Widget cell = row.Group(std::string(name) + "Cell").Sized(kFigureSize);
    cell.Picture("Icon", std::move(icon), kFigureIcon, Palette::kGold).Around(Anchor::kLeft, {kFigureIcon / 2, 0});
    // The label gets what the icon leaves: 128 - 36 - 6 = 86 wide.
    return cell.Text(name, "", FontSize::kBody)
        .At(Anchor::kRight, {}, {kFigureSize.x - kFigureIcon - 6, kFigureSize.y})
        .Align(Anchor::kLeft);
}

}  // namespace

WeaponUiData AddWeaponPanel(Object& hud) {
    // If the HUD has no such group, the panel hangs directly on the HUD root, at the same offset.
    Object* group = hud.Find(kHudGroup);
    Widget panel = Widget(group ? *group : hud).Plate("GunInfo").At(Anchor::kTopLeft, kPanelAt, kPanelSize);
    WeaponUiData ui;
    ui.gunInfoObject = panel;
    ui.gunName = panel.Text("GunName", "", FontSize::kHeading).At(Anchor::kTop, kNameAt, kNameSize);
    // The gun icon is only a first picture; those for the weapon types are gathered in
    // `gunSprites` below.
    ui.gunImage = panel.Picture("GunImage", Icons::Gun(), kPictureSize).Around(Anchor::kLeft, kPictureAt);
    ui.bullets = panel.Text("Bullets", "", FontSize::kHeading)
                     .At(Anchor::kRight, kBulletsAt, kBulletsSize)
                     .Align(Anchor::kRight);
    Widget figures = panel.Row("Figures", 4).At(Anchor::kBottom, kFiguresAt, kFiguresSize);
    ui.fireRate = AddFigure(figures, "FireRate", Icons::Bolt());
    ui.reloadTime = AddFigure(figures, "ReloadTime", Icons::Reload());
    ui.damage = AddFigure(figures, "Damage", Icons::Crosshair());
    // One picture per weapon type, in type order, as the hero indexes them.
    for (int kind = 0; kind < kGunKinds; ++kind) ui.gunSprites.push_back(GunPicture(static_cast<GunKind>(kind)));
    panel.Hidden();
    return ui;
}

}  // namespace Wavebreak::LevelBuild
