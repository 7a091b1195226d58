// The crosshair of the current attack and the recovery from a flash grenade's blinding.
#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/effects/MotionBlur.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "kit/controller/Controller.h"
#include "kit/hud/UIManager.h"
#include "kit/inventory/InventoryManager.h"
#include "kit/weapons/WeaponController.h"

namespace Halvorn::Brask::Scripts {
namespace {

using CameraType = CharacterHelper::CameraType;

constexpr float kCursorSize = 70;
/// The flash blinds fully for this long before it fades.
constexpr float kFlashHold = 2;
constexpr float kFlashFadeRate = 0.5f, kFlashGone = 0.01f;

// A null picture means resize only: the part keeps the sprite it shows. A part the HUD does not
// have is skipped.
void Part(const Ref<Image>& part, float size, const Sprite* picture) {
    if (!part) return;
    if (auto* rect = part->Get<UiRect>()) rect->size = {size, size};
    if (picture) part->sprite = *picture;
}

}  // namespace

void InventoryManager::SetCrosshair() {
    UIManager* hud = Hud();
    const WeaponsHelper::Attack* attack = Attack();
    if (!hud || Controller->AdjustmentScene || !attack) return;
    UIHelper::CharacterUI& ui = hud->CharacterUI;
    const float size = attack->CrosshairSize;
    Part(ui.topCrosshairPart, size, &attack->UpPart);
    Part(ui.bottomCrosshairPart, size, &attack->DownPart);
    Part(ui.leftCrosshairPart, size, &attack->LeftPart);
    Part(ui.rightCrosshairPart, size, &attack->RightPart);
    if (ui.middleCrosshairPart)
        if (auto* outline = ui.middleCrosshairPart->Get<Outline>()) outline->SetEnabled(true);
    // Third person that emulates top-down counts as seen from above, so it gets the cursor in
    // place of the attack's middle part.
    const bool fromAbove = Controller->TypeOfCamera == CameraType::TopDown ||
                           (Controller->TypeOfCamera == CameraType::ThirdPerson && Controller->emulateTDModeLikeTP);
    if (!fromAbove) {
        Part(ui.middleCrosshairPart, size, &attack->MiddlePart);
    } else if (const Sprite& cursor = Controller->CameraParameters.CursorImage; cursor) {
        // The cursor has a fixed size and ignores the attack's CrosshairSize.
        Part(ui.middleCrosshairPart, kCursorSize, &cursor);
    } else {
        Part(ui.middleCrosshairPart, size, nullptr);
    }
}

// Runs each frame and first lets the hold time pass. The timer only grows here, so a later flash
// gets its full hold only if flashTimeout has been set back to 0 elsewhere.
void InventoryManager::FlashEffect() {
    UIManager* hud = Hud();
    if (!hud || !hud->CharacterUI.flashPlaceholder) return;
    flashTimeout += Time::DeltaTime();
    if (flashTimeout < kFlashHold) return;
    Image& overlay = *hud->CharacterUI.flashPlaceholder;
    if (!overlay.Owner().ActiveSelf()) return;
    // Each frame removes a share of what is left, so the fade slows towards the end: from alpha 1
    // down to 0.01 takes about 9 s after the hold.
    const float alpha = overlay.color.a - overlay.color.a * std::clamp(kFlashFadeRate * Time::DeltaTime(), 0.f, 1.f);
    overlay.color = Color{1, 1, 1, alpha};
    if (alpha > kFlashGone || !Controller->thisCamera) return;
    auto* blur = Controller->thisCamera->Get<MotionBlur>();
    if (!blur) return;
    // The overlay and the camera's blur end together. Switching the overlay off also makes the
    // ActiveSelf check above stop later frames early.
    overlay.color.a = 0;
    overlay.Owner().SetActive(false);
    blur->shutterAngle = 0;
    blur->samples = 0;
    blur->frameBlending = 0;
    Destroy(*blur);
}

}  // namespace Halvorn::Brask::Scripts
