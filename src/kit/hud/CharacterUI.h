#pragma once

#include <array>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Sprite.h"
#include "kit/Namespace.h"
#include "kit/WeaponsHelper.h"

namespace Engine {
class Button;
class Image;
class Label;
class Object;
class UiRect;
}  // namespace Engine

/// The records of a kit character's HUD, held by the HUD root and filled by the HUD template: they only point at
/// elements, every one of which may be left empty and is then skipped. Showing an element shows its ancestors;
/// hiding hides the element alone. "Picture" and "sprite image" fields are both `Image`s.
namespace Halvorn::Brask::Scripts::UIHelper {

/// The shape at whose edge off-map blips are held.
enum class MiniMapType : int { Circle, Rectangle };
/// Where hit markers run: along the screen's edge, or on a circle of `circleRadius`.
enum class HitIndicatorsBorder : int { Screen, Circle };

/// The weapon-wheel panel: eight slot buttons with their pictures and labels, a weapon arrow pair, and a health-kit
/// and an ammo-kit group.
struct Inventory {
    static constexpr int kSlotCount = 8;
    /// The slots' normal looks, then `HealthButton`'s (8) and `AmmoButton`'s (9).
    static constexpr int kLookCount = 10;

    Ref<Object> MainObject;
    std::array<Ref<Button>, kSlotCount> WeaponsButtons;
    std::array<Ref<Label>, kSlotCount> WeaponAmmoText;
    std::array<Ref<Image>, kSlotCount> WeaponImagePlaceholder;
    Ref<Button> UpWeaponButton, DownWeaponButton;
    Ref<Button> UpHealthButton, DownHealthButton;
    Ref<Button> UpAmmoButton, DownAmmoButton;
    Ref<Button> AmmoButton, HealthButton;
    Ref<Label> WeaponsCount, AmmoKitsCount, CurrentAmmoValue, HealthKitsCount, CurrentHealthValue;
    Ref<Image> HealthImage, AmmoImage;
    std::array<Color, kLookCount> normButtonsColors{};
    std::array<Sprite, kLookCount> normButtonsSprites{};

    /// Shows the panel's root, its arrow and use buttons, labels and kit pictures; the slot arrays keep their state.
    void ActivateAll();

    template <class F>
    void Fields(F&& visit) {
        visit(MainObject);
        visit(WeaponsButtons), visit(WeaponAmmoText), visit(WeaponImagePlaceholder);
        visit(UpWeaponButton), visit(DownWeaponButton), visit(UpHealthButton), visit(DownHealthButton);
        visit(UpAmmoButton), visit(DownAmmoButton), visit(AmmoButton), visit(HealthButton);
        visit(WeaponsCount), visit(AmmoKitsCount), visit(CurrentAmmoValue), visit(HealthKitsCount);
        visit(CurrentHealthValue), visit(HealthImage), visit(AmmoImage);
        visit(normButtonsColors), visit(normButtonsSprites);
    }
};

/// The in-level HUD: labels, pictures, the crosshair, the health bar, the minimap frame, the flash overlay and the
/// hit-marker templates. What each element shows is written by the part that owns the figure.
struct CharacterUI {
    static constexpr int kCrosshairParts = 5;

    Ref<Object> MainObject;
    Ref<Label> WeaponAmmo;               ///< "current/reserve" of the weapon in hand.
    Ref<Label> Health;                   ///< Whole health, "0" below zero.
    Ref<Label> infoTooltip;              ///< The pick-up hint.
    std::vector<Ref<Image>> hitMarkers;  ///< Templates, hidden when the HUD root starts.
    Ref<Image> WeaponAmmoImagePlaceholder;
    Ref<Image> PickupImage;
    Ref<Image> bloodSplatter;
    Ref<Image> mapPlaceholder;
    Ref<Image> aimPlaceholder;  ///< The scope picture; its parent also holds the scope fills.
    Ref<UiRect> crosshairMainObject;
    Ref<Image> HealthBar;  ///< Filled by health over starting health.
    Ref<Image> mapMask;
    Ref<Image> flashPlaceholder;
    Ref<Image> topCrosshairPart, bottomCrosshairPart, leftCrosshairPart, rightCrosshairPart, middleCrosshairPart;
    Ref<Image> attackImage;
    MiniMapType currentMiniMapType = MiniMapType::Circle;
    MiniMapType lastMiniMapType = MiniMapType::Circle;
    UIHelper::Inventory Inventory;
    int circleRadius = 300;  ///< Pixels.
    HitIndicatorsBorder hitIndicatorsBorder = HitIndicatorsBorder::Screen;

    /// The base HUD: root, ammo, attack icon, weapon picture, health text and bar; the minimap too when asked.
    void ActivateAll(bool isMapUsed);
    /// Hides the base HUD, the hint, the pick-up picture, the minimap frame, the wheel's root and the blood.
    void DisableAll();
    /// Hides the four outer crosshair parts; the middle one is left as it is.
    void DisableAllCrosshairParts();
    /// Shows the parts the crosshair type uses; the middle part shows exactly when it has a sprite.
    void ManageCrosshairParts(WeaponsHelper::CrosshairType type);
};

/// Eases the crosshair parts 1 to 4 toward the attack's part positions, scaled by `crosshairMultiplier` when it
/// is more than a tenth away from 1, by `frameTime` × 5 of the way (at most all of it). Entry 0 never moves.
void CalculateCrosshairPartsPositions(const std::array<Vec2, CharacterUI::kCrosshairParts>& partsPositions,
                                      float crosshairMultiplier,
                                      std::array<Vec2, CharacterUI::kCrosshairParts>& currentCrosshairPositions,
                                      float frameTime);

}  // namespace Halvorn::Brask::Scripts::UIHelper
