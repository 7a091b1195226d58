// The rig's per-frame step: the device in use, the crosshair, the third-person offsets eased toward aim or normal,
// and the field of view eased toward the mode's aim or normal value; and the aim toggles themselves.
#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "kit/camera/CameraController.h"
#include "kit/controller/Controller.h"
#include "kit/input/InputHelper.h"
#include "kit/input/ProjectSettings.h"

namespace Halvorn::Brask::Scripts {
namespace {

constexpr float kOffsetRate = 5, kDistanceRate = 10, kAdjustmentDepthRate = 15, kDepthRate = 10;
constexpr float kAimOffsetTolerance = 0.1f, kNormOffsetTolerance = 0.01f, kDistanceTolerance = 0.1f;
constexpr float kRotationTolerance = 0.1f;
/// The aim texture fades in only after this long in first-person aim.
constexpr float kAimTextureDelay = 0.1f;
constexpr float kMoveThreshold = 0.3f, kAttackSpread = 1.5f, kWalkSpread = 2;

float Share(float rate, float dt) {
    return std::clamp(rate * dt, 0.0f, 1.0f);
}

float Ease(float value, float target, float rate, float dt, float tolerance) {
    return std::abs(target - value) > tolerance ? value + (target - value) * Share(rate, dt) : value;
}

}  // namespace

void CameraController::OnUpdate() {
    // The camera outlives its character under the pivot, so a destroyed character leaves it standing.
    if (!setUp || !Controller || !Camera) return;
    const float dt = Time::DeltaTime();
    if (!Controller->ActiveCharacter && AimCamera && AimCamera->Enabled()) AimCamera->SetEnabled(false);
    if (Controller->projectSettings) InputHelper::CheckGamepad(useGamepad, *Controller->projectSettings);
    ControlCrosshair();
    if (!(isCameraAimEnabled && Controller->emulateTDModeLikeTP)) EaseOffsets(dt);
    if (layerCamera) layerCamera->fieldOfView = Camera->fieldOfView;
    if (cameraDebug) Reset();
    desiredOffsetX = currentOffsetX;
    EaseFieldOfView(dt);
}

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
        const Vec3 gap = o.cameraNormRotationOffset - o.tpCameraRotationOffset;
        if (Length(gap) > kRotationTolerance) o.tpCameraRotationOffset += gap * Share(kOffsetRate, dt);
    }
    if (std::abs(o.Distance - target) > kDistanceTolerance) {
        o.Distance += (target - o.Distance) * Share(kDistanceRate, dt);
        Reset();
    }
    if (Controller->AdjustmentScene) Reset();
}

void CameraController::EaseDepth(Engine::Camera& camera, float target, float speed, float dt) const {
    camera.fieldOfView += (target - camera.fieldOfView) * Share(speed, dt);
}

void CameraController::EaseFieldOfView(float dt) {
    const Scripts::Controller& c = *Controller;
    const auto& p = c.CameraParameters;
    const bool thirdPerson = Mode() == CameraType::ThirdPerson;
    if (c.AdjustmentScene) {
        if (thirdPerson) EaseDepth(*Camera, isCameraAimEnabled ? p.tpAimDepth : normDepth, kAdjustmentDepthRate, dt);
        return;
    }
    CameraWeaponAim aim;
    const bool armed = ActiveWeaponAim(aim);
    const float speed = armed ? aim.aimingSpeed * kDepthRate : kDepthRate;
    enableAimTextureTimeout += dt;
    if (isCameraAimEnabled && Mode() == CameraType::TopDown) return;
    if (isCameraAimEnabled && Mode() == CameraType::FirstPerson) {
        EaseDepth(*Camera, p.fpAimDepth, speed, dt);
        if (armed && aim.useAimTexture && enableAimTextureTimeout > kAimTextureDelay && AimCamera) {
            AimCamera->targetTexture = nullptr;
            AimCamera->Owner().SetActive(true);
            EaseDepth(*AimCamera, aim.aimTextureDepth, speed, dt);
        }
        return;
    }
    if (isCameraAimEnabled)
        EaseDepth(*Camera, c.emulateTDModeLikeTP ? normDepth : p.tpAimDepth, speed, dt);
    else
        EaseDepth(*Camera, thirdPerson && c.isAlwaysTpAimEnabled ? p.tpAimDepth : normDepth, speed, dt);
    // Out of first-person aim the aim camera gives the screen back. Scope pictures belong to the inventory.
    if (AimCamera && AimCamera->Owner().ActiveSelf() && !(armed && aim.useScope)) {
        AimCamera->targetTexture = nullptr;
        AimCamera->Owner().SetActive(false);
    }
}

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
    const bool leaving = isDeepAimEnabled;
    co_await NextFrame{};
    Scripts::Controller& c = *Controller;
    const bool mayRun = c.AdjustmentScene || !c.isPause;
    if (!leaving && Mode() == CameraType::ThirdPerson) {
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

const CameraWeaponSource* CameraController::WeaponSource() const {
    return dynamic_cast<const CameraWeaponSource*>(Controller->inventoryManager.Get());
}

bool CameraController::ActiveWeaponAim(CameraWeaponAim& aim) const {
    const CameraWeaponSource* weapons = Controller ? WeaponSource() : nullptr;
    return weapons && weapons->ActiveWeaponAim(aim);
}

void CameraController::ControlCrosshair() {
    const Scripts::Controller& c = *Controller;
    auto* crosshair = dynamic_cast<CameraCrosshair*>(c.UIManager.Get());
    if (!crosshair || !c.ActiveCharacter || c.AdjustmentScene || !crosshair->HasCrosshair()) return;
    const CameraWeaponSource* weapons = WeaponSource();
    if (c.isPause || cameraPause || c.isRemoteCharacter) {
        crosshair->ShowCrosshair(false);
        crosshair->ShowPickUpPrompt(false);
        if (!IsMobile()) Input::SetCursorMode(CursorMode::Free);
        return;
    }
    CameraWeaponAim aim;
    const bool armed = weapons && weapons->ActiveWeaponAim(aim);
    const bool allowed = !armed || (!aim.blockedByObstacle && !(aim.isReloadEnabled && Mode() != CameraType::TopDown) &&
                                    !(aim.throwsGrenades && aim.isAimEnabled));
    crosshair->ShowCrosshair(CrosshairWanted(armed ? &aim : nullptr, weapons) && allowed);
    if (armed) SpreadCrosshair(*crosshair);
    const bool lockedTopDown = Mode() == CameraType::TopDown && c.CameraParameters.lockCamera;
    if (!lockedTopDown && !IsMobile() && Input::CursorMode() != CursorMode::Locked)
        Input::SetCursorMode(CursorMode::Locked);
    crosshair->ShowPickUpPrompt(weapons && weapons->PickUpInReach());
}

bool CameraController::CrosshairWanted(const CameraWeaponAim* aim, const CameraWeaponSource* weapons) const {
    const Scripts::Controller& c = *Controller;
    if (!weapons || weapons->PickUpInReach() || c.health <= 0 || !weapons->SlotHoldsEntry()) return false;
    if (aim && aim->bareHands) return false;
    switch (Mode()) {
        case CameraType::TopDown: return !c.CameraParameters.lockCamera || useGamepad || IsMobile();
        case CameraType::ThirdPerson: return (isCameraAimEnabled || c.isAlwaysTpAimEnabled) && !cameraOcclusion;
        case CameraType::FirstPerson: return !isCameraAimEnabled;
    }
    return false;
}

void CameraController::SpreadCrosshair(CameraCrosshair& crosshair) {
    const Animator* animator = Controller->anim.Get();
    float spread = 1;
    if (animator && animator->GetBool("Attack"))
        spread = kAttackSpread;
    else if (animator && (std::abs(animator->GetFloat("Horizontal")) > kMoveThreshold ||
                          std::abs(animator->GetFloat("Vertical")) > kMoveThreshold))
        spread = kWalkSpread;
    crosshairMultiplier = spread;
    crosshair.SpreadCrosshair(crosshairMultiplier);
}

}  // namespace Halvorn::Brask::Scripts
