// The rig's per-frame step: the device in use, the crosshair, the third-person offsets eased toward aim or normal,
// and the field of view eased toward the mode's aim or normal value with the aim texture of first person; and the
// aim toggles themselves.
#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "kit/camera/CameraController.h"
#include "kit/controller/Controller.h"
#include "kit/hud/UIManager.h"
#include "kit/input/InputHelper.h"
#include "kit/input/ProjectSettings.h"
#include "kit/inventory/InventoryManager.h"
#include "kit/minimap/MinimapImages.h"
#include "kit/weapons/WeaponController.h"

namespace Halvorn::Brask::Scripts {
namespace {

// Rates are shares of the remaining gap per second: rate 10 over a frame of 0.02 s closes 0.2 of
// it.
constexpr float kOffsetRate = 5, kDistanceRate = 10, kAdjustmentDepthRate = 15, kDepthRate = 10, kFadeRate = 10;
constexpr float kAimOffsetTolerance = 0.1f, kNormOffsetTolerance = 0.01f, kDistanceTolerance = 0.1f;
constexpr float kRotationTolerance = 0.1f;
/// The aim texture fades in only after this long in first-person aim.
constexpr float kAimTextureDelay = 0.1f;
/// Past this opacity the aim texture replaces the HUD; at this one it is hidden.
constexpr float kHudSwapOpacity = 0.5f, kHiddenOpacity = 0.05f;
/// The scope's zoom closes this share of the way to its depth each frame.
constexpr float kScopeZoomShare = 0.5f;

// The clamp keeps a long frame from overshooting: rate 10 over 0.25 s gives 2.5, cut to 1, which
// lands on the target instead of beyond it.
float Share(float rate, float dt) {
    return std::clamp(rate * dt, 0.0f, 1.0f);
}

// Holds the value once it is within the tolerance, so it comes to rest near the target and not
// exactly on it: easing from 0 to 1 with tolerance 0.1 stops at 0.9 or a little above.
float Ease(float value, float target, float rate, float dt, float tolerance) {
    return std::abs(target - value) > tolerance ? value + (target - value) * Share(rate, dt) : value;
}

void Show(Image* image, bool show) {
    if (image) image->Owner().SetActive(show);
}

}  // namespace

void CameraController::OnUpdate() {
    // The camera outlives its character under the pivot, so a destroyed character leaves it standing.
    if (!setUp || !Controller || !Camera) return;
    const float dt = Time::DeltaTime();
    if (!Controller->ActiveCharacter && AimCamera && AimCamera->Enabled()) AimCamera->SetEnabled(false);
    if (Controller->projectSettings) InputHelper::CheckGamepad(useGamepad, *Controller->projectSettings);
    ControlCrosshair();
    // Aiming in the emulated top-down skips this step, so the offsets and the distance keep their
    // last values until aim ends.
    if (!(isCameraAimEnabled && Controller->emulateTDModeLikeTP)) EaseOffsets(dt);
    if (layerCamera) layerCamera->fieldOfView = Camera->fieldOfView;
    if (cameraDebug) Reset();
    desiredOffsetX = currentOffsetX;
    EaseFieldOfView(dt);
}

// Works on the live offsets inside CameraOffset, moving them toward its aim or its normal set;
// those two sets are only read here, so switching aim halfway simply turns the movement round from
// wherever it stands.
void CameraController::EaseOffsets(float dt) {
    auto& o = CameraOffset;
    float target = o.normDistance;
    if (isCameraAimEnabled) {
        o.tpCameraOffsetX = Ease(o.tpCameraOffsetX, o.aimCameraOffsetX, kOffsetRate, dt, kAimOffsetTolerance);
        o.tpCameraOffsetY = Ease(o.tpCameraOffsetY, o.aimCameraOffsetY, kOffsetRate, dt, kAimOffsetTolerance);
        target = o.aimDistance;
    } else {
        o.tpCameraOffsetX = Ease(o.tpCameraOffsetX, o.normCameraOffsetX, kOffsetRate, dt, kNormOffsetTolerance);
        o.tpCameraOffsetY = Ease(o.tpCameraOffsetY, o.normCameraOffsetY, kOffsetRate, dt, kNormOffsetTolerance);
        // The rotation offset eases back to normal only outside aim; the aim branch leaves it as
        // it is.
        const Vec3 gap = o.cameraNormRotationOffset - o.tpCameraRotationOffset;
        if (Length(gap) > kRotationTolerance) o.tpCameraRotationOffset += gap * Share(kOffsetRate, dt);
    }
    // Reset runs here only while the distance is still moving. From 3 toward 2 at share 0.2 the
    // distance goes 2.8, 2.64 and so on, and once within 0.1 both the easing and the resets stop.
    if (std::abs(o.Distance - target) > kDistanceTolerance) {
        o.Distance += (target - o.Distance) * Share(kDistanceRate, dt);
        Reset();
    }
    if (Controller->AdjustmentScene) Reset();
}

void CameraController::EaseDepth(Engine::Camera& camera, float target, float speed, float dt) const {
    camera.fieldOfView += (target - camera.fieldOfView) * Share(speed, dt);
}

// Picks at most one target for the main camera per frame. First-person aim returns before
// DisableAimTextures, so it is the one path on which the aim texture can fade in; the paths that
// reach the end fade it out and run the scope.
void CameraController::EaseFieldOfView(float dt) {
    const Scripts::Controller& c = *Controller;
    const auto& p = c.CameraParameters;
    const bool thirdPerson = Mode() == CameraType::ThirdPerson;
    // The adjustment scene returns before the timer and the textures, so neither moves there, and
    // only third person changes its field of view.
    if (c.AdjustmentScene) {
        if (thirdPerson) EaseDepth(*Camera, isCameraAimEnabled ? p.tpAimDepth : normDepth, kAdjustmentDepthRate, dt);
        return;
    }
    const WeaponController* weapon = Weapon();
    // The weapon's aimingSpeed scales the rate: 0.5 gives rate 5, while an empty hand uses the
    // plain 10.
    const float speed = weapon ? weapon->aimingSpeed * kDepthRate : kDepthRate;
    // Aim zeroes this timer at each toggle, so it measures the time since the last one and holds
    // the texture back for the first tenth of a second of aim.
    enableAimTextureTimeout += dt;
    // Top-down aim leaves the field of view, the aim texture and the scope as they stand.
    if (isCameraAimEnabled && Mode() == CameraType::TopDown) return;
    if (isCameraAimEnabled && Mode() == CameraType::FirstPerson) {
        EaseDepth(*Camera, p.fpAimDepth, speed, dt);
        if (weapon && weapon->useAimTexture && enableAimTextureTimeout > kAimTextureDelay)
            ShowAimTexture(*weapon, speed, dt);
        return;
    }
    if (isCameraAimEnabled)
        EaseDepth(*Camera, c.emulateTDModeLikeTP ? normDepth : p.tpAimDepth, speed, dt);
    else
        EaseDepth(*Camera, thirdPerson && c.isAlwaysTpAimEnabled ? p.tpAimDepth : normDepth, speed, dt);
    DisableAimTextures();
}

void CameraController::ShowAimTexture(const WeaponController& weapon, float speed, float dt) {
    if (AimCamera) {
        // The scope shares this camera and points it at the inventory's picture, so that target
        // has to be cleared before the camera serves the full-screen aim view.
        AimCamera->targetTexture = nullptr;
        AimCamera->Owner().SetActive(true);
        EaseDepth(*AimCamera, weapon.aimTextureDepth, speed, dt);
    }
    UIManager* hud = Hud();
    if (!hud || !hud->CharacterUI.aimPlaceholder) return;
    FadeAimPlaceholder(*hud, 1, dt);
    // The HUD goes once the texture is more than half opaque. At share 0.2 the opacity climbs 0.2,
    // 0.36, 0.488, 0.59, so the swap falls on the fourth frame.
    if (hud->CharacterUI.aimPlaceholder->color.a > kHudSwapOpacity) {
        hud->CharacterUI.DisableAll();
        hud->DisableAllBlips();
    }
}

void CameraController::DisableAimTextures() {
    WeaponController* weapon = Weapon();
    if (!weapon) {
        // A scope put away with no other weapon in hand would leave the aim camera drawing its picture.
        StopAimCamera();
        return;
    }
    UIManager* hud = Hud();
    Image* placeholder = hud ? hud->CharacterUI.aimPlaceholder.Get() : nullptr;
    // The placeholder's active state doubles as the sign that a fade-out is pending: once it is
    // hidden below, this block no longer runs and the HUD is not switched on again every frame.
    if (placeholder && placeholder->Owner().ActiveSelf() && weapon->useAimTexture) {
        weapon->canEnableAimTexture = false;
        FadeAimPlaceholder(*hud, 0, Time::DeltaTime());
        const float alpha = placeholder->color.a;
        // The reverse of the swap in ShowAimTexture: from 1 at share 0.2 the opacity falls 0.8,
        // 0.64, 0.512, 0.41, and the HUD returns on the fourth frame.
        if (alpha < kHudSwapOpacity) {
            hud->CharacterUI.ActivateAll(hud->useMinimap);
            hud->EnableAllBlips();
        }
        // Easing only approaches 0, so a small opacity counts as gone and the images are switched
        // off there.
        if (alpha <= kHiddenOpacity) {
            Show(placeholder, false);
            Show(hud->leftFillImageComponent.Get(), false);
            Show(hud->rightFillImageComponent.Get(), false);
        }
    }
    if (weapon->useScope)
        DrawScope(*weapon);
    else
        StopAimCamera();
}

// Without a scope the aim camera gives the screen back and rests.
void CameraController::StopAimCamera() {
    if (!AimCamera || !AimCamera->Owner().ActiveSelf()) return;
    AimCamera->targetTexture = nullptr;
    AimCamera->Owner().SetActive(false);
}

// The aim camera looks along the main one, zoomed to the scope's depth, and draws into the inventory's scope
// picture, which the scope's screen on the weapon shows.
void CameraController::DrawScope(const WeaponController& weapon) {
    if (!AimCamera) return;
    if (!AimCamera->Owner().ActiveSelf()) AimCamera->Owner().SetActive(true);
    // Halving the gap takes a field of view from 60 toward 20 through 40, 30 and 25.
    AimCamera->fieldOfView += (weapon.scopeDepth - AimCamera->fieldOfView) * kScopeZoomShare;
    // The scope picture belongs to the concrete InventoryManager, not to the WeaponInventory
    // interface, hence the cast; with another kind of inventory the target becomes null.
    const auto* inventory = dynamic_cast<const InventoryManager*>(Inventory());
    AimCamera->targetTexture = inventory ? inventory->ScopeScreenTexture : nullptr;
}

// Needs a placeholder, which both callers check first. It only ever activates the images, for a
// target above 0; switching them off after a fade-out is left to DisableAimTextures.
void CameraController::FadeAimPlaceholder(UIManager& hud, float target, float dt) {
    Image* placeholder = hud.CharacterUI.aimPlaceholder.Get();
    Image* fills[] = {hud.leftFillImageComponent.Get(), hud.rightFillImageComponent.Get()};
    if (target > 0) {
        Show(placeholder, true);
        for (Image* fill : fills) Show(fill, true);
    }
    const float alpha = placeholder->color.a + (target - placeholder->color.a) * Share(kFadeRate, dt);
    UIHelper::SetFillColor(placeholder, alpha);
    for (Image* fill : fills) UIHelper::SetFillColor(fill, alpha);
}

// Toggles aim and the animator's "Aim" flag together, so the pose and the camera agree. Top-down
// returns without touching either and without the final Reset.
void CameraController::Aim() {
    if (!Controller) return;
    enableAimTextureTimeout = 0;
    Animator* animator = Controller->anim.Get();
    switch (Mode()) {
        case CameraType::ThirdPerson:
            isCameraAimEnabled = !isCameraAimEnabled;
            if (animator) animator->SetBool("Aim", isCameraAimEnabled);
            break;
        case CameraType::FirstPerson:
            if (isCameraAimEnabled) {
                if (animator) animator->SetBool("Aim", false);
                isCameraAimEnabled = false;
                // Aim is already off when the routine starts, so on leaving first person it skips
                // its own Aim call.
                if (isDeepAimEnabled) DeepAim();
            } else {
                if (animator) animator->SetBool("Aim", true);
                isCameraAimEnabled = true;
            }
            break;
        case CameraType::TopDown: return;
    }
    Reset();
}

void CameraController::DeepAim() {
    StartRoutine(DeepAimDelay(), "DeepAimDelay");
}

Routine CameraController::DeepAimDelay() {
    // The direction is fixed before the wait, while the camera mode is read after it. If the two
    // no longer fit, as when entering but no longer in third person, neither branch runs and the
    // deep-aim flag keeps its value.
    const bool leaving = isDeepAimEnabled;
    co_await NextFrame{};
    Scripts::Controller& c = *Controller;
    // A pause outside the adjustment scene holds back only the mode switch and its timeout; the
    // aim toggle and the deep-aim flag still change.
    const bool mayRun = c.AdjustmentScene || !c.isPause;
    if (!leaving && Mode() == CameraType::ThirdPerson) {
        // Aim has to come before the switch because it acts on the current mode: here it takes the
        // third-person case.
        if (!isCameraAimEnabled) Aim();
        if (mayRun) {
            c.changeCameraTypeTimeout = 0;
            SwitchCamera(CameraType::ThirdPerson, CameraType::FirstPerson);
        }
        isDeepAimEnabled = true;
        SetSensitivity();
    } else if (leaving && Mode() == CameraType::FirstPerson) {
        if (isCameraAimEnabled) Aim();
        if (mayRun) {
            c.changeCameraTypeTimeout = 0;
            SwitchCamera(CameraType::FirstPerson, CameraType::ThirdPerson);
        }
        isDeepAimEnabled = false;
    }
}

void CameraController::ShowLayerCamera(bool show) {
    if (layerCamera) layerCamera->Owner().SetActive(show);
}

// Dereferences Controller, so it must be set; Weapon tests that first, and the other callers run
// only once OnUpdate has checked it.
WeaponInventory* CameraController::Inventory() const {
    return dynamic_cast<WeaponInventory*>(Controller->inventoryManager.Get());
}

WeaponController* CameraController::Weapon() const {
    const WeaponInventory* inventory = Controller ? Inventory() : nullptr;
    return inventory ? inventory->CurrentWeaponController() : nullptr;
}

UIManager* CameraController::Hud() const {
    return dynamic_cast<UIManager*>(Controller->UIManager.Get());
}

}  // namespace Halvorn::Brask::Scripts
