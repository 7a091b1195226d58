/*
 * Shows and hides the HUD records' elements and eases the crosshair parts toward their targets.
 * The weapon wheel goes through the field walk of FieldWalk.h, while the in-level HUD names its
 * elements one by one, so each of its methods touches a chosen subset and leaves the rest as it
 * was. The single-element helpers use the same walkers, which skip an empty reference.
 */
#include "kit/hud/CharacterUI.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiRect.h"
#include "kit/hud/FieldWalk.h"

namespace Halvorn::Brask::Scripts::UIHelper {
namespace {

constexpr float kEaseRate = 5;
/// Multipliers this close to 1 ease toward the unscaled positions.
constexpr float kMultiplierTolerance = 0.1f;

template <class T>
void Show(const Ref<T>& element) {
    Detail::Walker<true>{}(element);
}

template <class T>
void Hide(const Ref<T>& element) {
    Detail::Walker<false>{}(element);
}

void ShowIf(const Ref<Image>& part, bool shown) {
    if (shown) {
        Show(part);
    } else {
        Hide(part);
    }
}

}  // namespace

void Inventory::ActivateAll() {
    UIHelper::ActivateAll(*this);
}

void CharacterUI::ActivateAll(bool isMapUsed) {
    Show(MainObject);
    Show(WeaponAmmo);
    Show(attackImage);
    Show(WeaponAmmoImagePlaceholder);
    Show(Health);
    Show(HealthBar);
    // Without a map the frame keeps its present state; it is not hidden here.
    if (!isMapUsed) return;
    Show(mapMask);
    Show(mapPlaceholder);
}

void CharacterUI::DisableAll() {
    Hide(MainObject);
    Hide(WeaponAmmo);
    Hide(attackImage);
    Hide(WeaponAmmoImagePlaceholder);
    Hide(infoTooltip);
    Hide(Health);
    Hide(HealthBar);
    Hide(PickupImage);
    Hide(mapMask);
    Hide(Inventory.MainObject);
    Hide(bloodSplatter);
}

void CharacterUI::DisableAllCrosshairParts() {
    for (const Ref<Image>* part : {&rightCrosshairPart, &leftCrosshairPart, &topCrosshairPart, &bottomCrosshairPart})
        Hide(*part);
}

void CharacterUI::ManageCrosshairParts(WeaponsHelper::CrosshairType type) {
    using Type = WeaponsHelper::CrosshairType;
    // Another type returns before a part is touched, so the crosshair stays as it was.
    if (type != Type::OnePart && type != Type::TwoParts && type != Type::FourParts) return;
    // The check guards the sprite read; ShowIf itself accepts an empty reference.
    if (middleCrosshairPart) ShowIf(middleCrosshairPart, static_cast<bool>(middleCrosshairPart->sprite));
    const bool sides = type != Type::OnePart;
    const bool ends = type == Type::FourParts;
    ShowIf(rightCrosshairPart, sides);
    ShowIf(leftCrosshairPart, sides);
    ShowIf(topCrosshairPart, ends);
    ShowIf(bottomCrosshairPart, ends);
}

void CalculateCrosshairPartsPositions(const std::array<Vec2, CharacterUI::kCrosshairParts>& partsPositions,
                                      float crosshairMultiplier,
                                      std::array<Vec2, CharacterUI::kCrosshairParts>& currentCrosshairPositions,
                                      float frameTime) {
    // A frame of 0.02 s covers a tenth of the remaining way; from 0.2 s on the clamp lands on the
    // target instead of passing it.
    const float t = std::clamp(frameTime * kEaseRate, 0.0f, 1.0f);
    // 1.05 counts as 1, while 1.5 puts the targets half as far out again.
    const float scale = std::abs(crosshairMultiplier - 1) > kMultiplierTolerance ? crosshairMultiplier : 1;
    for (size_t i = 1; i < currentCrosshairPositions.size(); ++i) {
        Vec2& current = currentCrosshairPositions[i];
        current += (partsPositions[i] * scale - current) * t;
    }
}

}  // namespace Halvorn::Brask::Scripts::UIHelper
