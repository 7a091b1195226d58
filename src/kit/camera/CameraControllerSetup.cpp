// Creation, the one-time set-up of the rig, and the resets that apply a mode's offsets and sensitivities.
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "kit/Helper.h"
#include "kit/camera/CameraController.h"
#include "kit/controller/Controller.h"
#include "kit/hud/UIManager.h"
#include "kit/input/ProjectSettings.h"
#include "kit/weapons/WeaponController.h"
#include "platform/Device.h"

namespace Halvorn::Brask::Scripts {
namespace {

// Builds the camera rig once and gives it the values of the current mode. Creation makes the
// pivot; set-up then hangs the camera from it, seeds the follow position from the head and ends
// with Reset, which can be run again to apply sensitivities and offsets. Set-up needs both
// controller and pivot, and setUp turns true only at its end, so the frame update stays idle until
// the rig is complete.
constexpr const char* kPivotPrefix = "Camera <-> ";
}  // namespace

void CameraController::OnCreate() {
    Camera = Get<Engine::Camera>();
    if (!Controller) {
        Log::Error("Disconnect between camera and controller");
        return;
    }
    if (!pivot) {
        const std::string name = kPivotPrefix + Helper::CorrectName(Controller->Owner().name);
        pivot = &Scenes::Active().CreateObject(name);
    }
}

void CameraController::InitializeParameters() {
    if (!Controller || !pivot || setUp) return;
    if (!layerCamera) {
        layerCamera = &Helper::NewCamera("LayerCamera", GetTransform(), "CameraController");
        layerCamera->Owner().SetActive(false);
    }
    if (Camera) normDepth = Camera->fieldOfView;
    PrepareAimPlaceholder();
    BuildRig();
    auto& offset = CameraOffset;
    // The aim offsets overwrite the normal ones for good. This has to come before the copy below,
    // which turns the normal ones into the third-person offsets.
    if (Controller->CameraParameters.alwaysTPAimMode) {
        offset.normCameraOffsetX = offset.aimCameraOffsetX;
        offset.normCameraOffsetY = offset.aimCameraOffsetY;
    }
    offset.tpCameraOffsetX = offset.normCameraOffsetX;
    offset.tpCameraOffsetY = offset.normCameraOffsetY;
    offset.Distance = offset.normDistance;
    // Third person damps _position towards its target; starting it and the floor height at the
    // head keeps the view from sweeping in from elsewhere.
    _position = HeadPosition();
    floorHeight = _position.y;
    PlaceEyePoint();
    // Reset shows the head in the other modes but leaves it alone in first person, so it is hidden
    // here.
    if (Mode() == CameraType::FirstPerson) HideHeadLayer(true);
    if (AimCamera) {
        Helper::CameraExtensions::LayerCullingHide(*AimCamera, Helper::kCharacterLayer);
        AimCamera->Owner().SetActive(false);
    }
    SetAnimVariables();
    // Counts the mode as already reached, so the first frame places the view directly and does not
    // travel to it.
    setCameraType = true;
    StartLook();
    // The curves exist from the start, so first person sways before any weapon has been taken.
    InitializeHeadBobbingValues(nullptr);
    Reset();
    setUp = true;
}

void CameraController::BuildRig() {
    Transform& pivotTransform = pivot->transform;
    // Marks the spot the camera would hold with nothing in the way; the occlusion check tests it
    // to decide whether a pulled-in camera may go back out.
    preOcclededCamera = &Helper::NewObject(pivotTransform, "preOclCamera").Owner();
    Owner().SetParent(pivot.Get(), false);
    GetTransform().SetPositionAndRotation(Vec3{0}, kIdentity);
    body = Controller->BodyObjects.TopBody;
    BodyLookAt = &Scenes::Active().CreateObject("BodyLookAt");
    const Vec3 forward = Controller->GetTransform().Forward();
    LastGamepadAxis = {forward.x, forward.z};
    const Vec3 angles = pivotTransform.LocalEulerAngles();
    targetDirection = {angles.x, angles.y};
}

void CameraController::PrepareAimPlaceholder() {
    UIManager* hud = Hud();
    if (!hud) return;
    // Hidden and clear, so the aim texture fades in from nothing.
    if (Image* placeholder = hud->CharacterUI.aimPlaceholder.Get()) {
        placeholder->Owner().SetActive(false);
        placeholder->color = Color{1, 1, 1, 0};
    }
    for (UiRect* fill : {hud->leftScopeTextureFill.Get(), hud->rightScopeTextureFill.Get()})
        if (fill) fill->Owner().SetActive(false);
}

// Hung from the head, the eye point moves with it. A missing head logs the same message as a
// missing eye point, and set-up carries on in either case.
void CameraController::PlaceEyePoint() {
    Object* head = Controller->BodyObjects.Head.Get();
    if (!CameraPosition || !head) {
        Log::Error("<color=red>Missing component</color>: [Camera position]");
        return;
    }
    CameraPosition->SetParent(head, false);
    CameraPosition->transform.SetLocalPosition(CameraOffset.cameraObjPos);
    CameraPosition->transform.SetLocalEulerAngles(CameraOffset.cameraObjRot);
}

void CameraController::StartLook() {
    if (Mode() == CameraType::FirstPerson) {
        mouseX = mouseY = 0;
        return;
    }
    const Vec3 local = Controller->GetTransform().LocalEulerAngles();
    mouseX = local.y;
    mouseY = local.x;
    if (Mode() == CameraType::TopDown && BodyLookAt)
        BodyLookAt->transform.SetPosition(Controller->GetTransform().Position());
}

void CameraController::Reset() {
    if (!Controller) return;
    switch (Mode()) {
        case CameraType::TopDown:
            HideHeadLayer(false);
            currentSensitivityX = currentSensitivityY = Controller->CameraParameters.tdXMouseSensitivity;
            return;
        case CameraType::FirstPerson: SetSensitivity(); return;
        case CameraType::ThirdPerson: break;
    }
    SetSensitivity();
    HideHeadLayer(false);
    // Emulated top-down is placed by the top-down code, so the third-person offsets are left as
    // they stand.
    if (Controller->emulateTDModeLikeTP) return;
    const auto& offset = CameraOffset;
    // Current and desired values are set together because the frame update eases one towards the
    // other; with only the desired one set, the camera would glide to its offsets.
    currentDistance = desiredDistance = offset.Distance;
    currentOffsetX = desiredOffsetX = offset.tpCameraOffsetX;
    currentOffsetY = offset.tpCameraOffsetY;
    normRotationOffset = offset.cameraNormRotationOffset;
    lookAtPositionOffset = offset.lookAtPositionOffset;
    if (preOcclededCamera)
        preOcclededCamera->transform.SetLocalPosition(
            {offset.tpCameraOffsetX, offset.tpCameraOffsetY, offset.Distance});
}

// Any mode but third person takes the first-person values here, so Reset handles top-down itself
// and returns before this call.
void CameraController::SetSensitivity() {
    const auto& p = Controller->CameraParameters;
    if (Mode() == CameraType::ThirdPerson) {
        const bool aimed = isCameraAimEnabled || p.alwaysTPAimMode;
        currentSensitivityX = aimed ? p.tpAimXMouseSensitivity : p.tpXMouseSensitivity;
        currentSensitivityY = aimed ? p.tpAimYMouseSensitivity : p.tpYMouseSensitivity;
        return;
    }
    if (!isCameraAimEnabled) {
        currentSensitivityX = p.fpXMouseSensitivity;
        currentSensitivityY = p.fpYMouseSensitivity;
        return;
    }
    // An aim texture magnifies the view, so the look slows down with it.
    constexpr float kAimTextureSlowdown = 10;
    const WeaponController* weapon = Weapon();
    const float divisor = weapon && weapon->useAimTexture ? kAimTextureSlowdown : 1;
    currentSensitivityX = p.fpAimXMouseSensitivity / divisor;
    currentSensitivityY = p.fpAimYMouseSensitivity / divisor;
}

void CameraController::HideHeadLayer(bool hide) {
    for (Engine::Camera* camera : {Camera.Get(), AimCamera.Get(), layerCamera.Get()}) {
        if (!camera) continue;
        if (hide)
            Helper::CameraExtensions::LayerCullingHide(*camera, Helper::kHeadLayer);
        else
            Helper::CameraExtensions::LayerCullingShow(*camera, Helper::kHeadLayer);
    }
}

// Hands out the pivot's transform, not the camera's, which sits below it with a local offset of
// its own. Null while there is no pivot.
Transform* CameraController::MainCamera() const {
    return pivot ? &pivot->transform : nullptr;
}

Transform* CameraController::BodyLookAtPoint() const {
    return BodyLookAt ? &BodyLookAt->transform : nullptr;
}

bool CameraController::IsMobile() const {
    return Wavebreak::Device::IsPhone() || (Controller->projectSettings && Controller->projectSettings->mobileDebug);
}

// Gates the look input only; the view is still placed while this is false.
bool CameraController::Active() const {
    return !Controller->isPause && !cameraPause && Controller->ActiveCharacter;
}

CameraController::CameraType CameraController::Mode() const {
    return Controller->TypeOfCamera;
}

// Without a head the character's own position stands in, so the follow and the occlusion check
// still have a point to work from.
Vec3 CameraController::HeadPosition() const {
    const Object* head = Controller->BodyObjects.Head.Get();
    return head ? head->transform.Position() : Controller->GetTransform().Position();
}

}  // namespace Halvorn::Brask::Scripts
