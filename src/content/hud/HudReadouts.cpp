// The HUD's read-outs: health, the weapon in hand, the crosshair, the pick-up hint, the minimap frame and the
// hit-marker template.
#include "content/hud/HudParts.h"
#include "content/theme/Theme.h"
#include "engine/ui/UiRect.h"

namespace Wavebreak::HudParts {
namespace {

constexpr Vec2 kHealthPlateAt{200, -55}, kHealthPlateSize{520, 90};
constexpr Vec2 kHealthBarAt{-24, 0}, kHealthBarSize{400, 50};
constexpr float kHealthBarInset = 4;
constexpr Vec2 kWeaponPlateAt{-40, -40}, kWeaponPlateSize{440, 140};
constexpr float kCrosshairSize = 160;
constexpr float kCrosshairGap = 34;
constexpr Vec2 kCrosshairBar{8, 30};
constexpr float kCrosshairDot = 12;
constexpr Vec2 kTooltipAt{0, 380}, kTooltipSize{900, 70};
constexpr Vec2 kPickupAt{0, 480};
constexpr Vec2 kMinimapAt{320, -300};
constexpr float kMinimapSize = 220;
constexpr float kHitMarkerSize = 90;
constexpr Vec2 kHitMarkerPivot{0.05f, 0.5f};
constexpr Color kCrosshairColor = kWhite.WithAlpha(0.9f);

/// The hero's health slider, laid out as the hero expects: the well, then the fill area holding the fill it tints.
void BuildHealth(Widget hud, HudRoot& root) {
    Widget plate = hud.Plate("HealthPlate").At(Anchor::kTopLeft, kHealthPlateAt, kHealthPlateSize);
    plate.Picture("HeartIcon", Icons::Heart(), 64, Palette::kRed).Around(Anchor::kLeft, {48, 0});
    Widget track = plate.Group("HealthBar").At(Anchor::kRight, kHealthBarAt, kHealthBarSize);
    track.Fill("Background", Palette::kWell, Surfaces::Pill()).Stretch();
    Widget fill = track.Group("Fill Area")
                      .Stretch(Edges::All(kHealthBarInset))
                      .Fill("Fill", Palette::kGreen, Surfaces::BarFill());
    fill.Stretch().Get<Image>().fill = Image::Fill::Horizontal;
    // The game's hero moves the slider, which stretches the fill; a bare kit character, which leaves the slider
    // full, moves the fill amount instead.
    Slider& slider = track.Add<Slider>();
    slider.interactable = false;
    slider.transition = Control::Transition::None;
    slider.fill = fill.Get<UiRect>();
    slider.SetValue(1);
    root.CharacterUI.HealthBar = fill;
    root.CharacterUI.Health = track.Text("HealthText", "100", FontSize::kBody);
}

void BuildWeapon(Widget hud, HudRoot& root) {
    Widget plate = hud.Plate("WeaponPlate").At(Anchor::kTopRight, kWeaponPlateAt, kWeaponPlateSize);
    root.CharacterUI.WeaponAmmoImagePlaceholder =
        plate.Picture("WeaponPicture", Icons::Gun(), 110).Around(Anchor::kLeft, {90, 0});
    root.CharacterUI.WeaponAmmo =
        plate.Text("AmmoText", "", FontSize::kHeading).At(Anchor::kRight, {-70, 0}, {230, 100}).Align(Anchor::kRight);
    root.CharacterUI.attackImage =
        plate.Picture("AttackMode", Icons::Bullet(), 44, Palette::kGold).Around(Anchor::kRight, {-38, 0});
}

void BuildCrosshair(Widget hud, HudRoot& root) {
    Widget crosshair = hud.Group("Crosshair").Sized({kCrosshairSize, kCrosshairSize}).Around(Anchor::kCentre);
    auto& ui = root.CharacterUI;
    ui.crosshairMainObject = crosshair.Get<UiRect>();
    ui.middleCrosshairPart = crosshair.Picture("Middle", Surfaces::Disc(), kCrosshairDot, kCrosshairColor);
    auto bar = [&](const char* name, Vec2 at, Vec2 size) {
        return crosshair.Fill(name, kCrosshairColor, Surfaces::Rounded()).Sized(size).Around(Anchor::kCentre, at);
    };
    const Vec2 upright = kCrosshairBar, flat{kCrosshairBar.y, kCrosshairBar.x};
    ui.topCrosshairPart = bar("Top", {0, kCrosshairGap}, upright);
    ui.bottomCrosshairPart = bar("Bottom", {0, -kCrosshairGap}, upright);
    ui.leftCrosshairPart = bar("Left", {-kCrosshairGap, 0}, flat);
    ui.rightCrosshairPart = bar("Right", {kCrosshairGap, 0}, flat);
}

void BuildHints(Widget hud, HudRoot& root) {
    auto& ui = root.CharacterUI;
    ui.infoTooltip =
        hud.Text("InfoTooltip", "", FontSize::kBody).At(Anchor::kBottom, kTooltipAt, kTooltipSize).Hidden();
    ui.PickupImage = hud.Picture("PickupPicture", Icons::Hand(), 110).Around(Anchor::kBottom, kPickupAt).Hidden();
    Widget mask = hud.Fill("MinimapMask", kWhite, Surfaces::Disc())
                      .Sized({kMinimapSize, kMinimapSize})
                      .Around(Anchor::kTopLeft, kMinimapAt)
                      .Masked(true);
    ui.mapMask = mask;
    ui.mapPlaceholder = mask.Fill("Map Placeholder", Palette::kWell);
    Widget marker =
        hud.Picture("HitMarker", Icons::HitArrow(), kHitMarkerSize, Palette::kRed).Around(Anchor::kCentre, {0, 240});
    // A marker is placed and turned about the tail of its arrow, so on the screen's edge it lies wholly inside.
    marker.Get<UiRect>().pivot = kHitMarkerPivot;
    ui.hitMarkers.push_back(marker);
}

}  // namespace

void BuildReadouts(Widget screen, HudRoot& root) {
    Widget hud = screen.Group("CharacterUI");
    root.CharacterUI.MainObject = hud;
    BuildHealth(hud, root);
    BuildWeapon(hud, root);
    BuildCrosshair(hud, root);
    BuildHints(hud, root);
}

void BuildOverlays(Widget screen, HudRoot& root) {
    auto& ui = root.CharacterUI;
    ui.bloodSplatter = screen.Fill("BloodSplatter", kWhite.WithAlpha(0), BloodEdges()).Hidden();
    // The scope fills are made beside the scope picture, inside this group.
    Widget scope = screen.Group("Scope");
    ui.aimPlaceholder = scope.Picture("ScopePicture", ScopeView(), 1080).Around(Anchor::kCentre);
    ui.aimPlaceholder->keepAspect = false;
    ui.flashPlaceholder = screen.Fill("Flash", kWhite).Hidden();
}

}  // namespace Wavebreak::HudParts
