// The rig's side of a change between third and first person: the mode, the look it starts from, the animator's
// mode switches and layer weights, and the move into the new place. Top-down and the weapon's and HUD's side of a
// switch are not handled here.
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "kit/Helper.h"
#include "kit/camera/CameraController.h"
#include "kit/controller/Controller.h"
#include "kit/weapons/WeaponController.h"

namespace Halvorn::Brask::Scripts {
namespace {

/// Animator layers the modes weight: first person's arms, the other modes' upper body, and the extra layer.
constexpr int kFirstPersonLayer = 1, kUpperBodyLayer = 2, kExtraLayer = 3;

void Weigh(Animator* animator, int layer, float weight) {
    if (animator && layer < animator->LayerCount()) animator->SetLayerWeight(layer, weight);
}

/// A graph need not tell the modes apart, so a switch it lacks is left alone.
void SetSwitch(Animator* animator, std::string_view name, bool value) {
    if (animator && Helper::HasParameter(name, *animator)) animator->SetBool(name, value);
}

void SetModeFlags(Animator* animator, CharacterHelper::CameraType mode) {
    using CameraType = CharacterHelper::CameraType;
    SetSwitch(animator, "TPS", mode == CameraType::ThirdPerson);
    SetSwitch(animator, "FPS", mode == CameraType::FirstPerson);
    SetSwitch(animator, "TDS", mode == CameraType::TopDown);
}

}  // namespace

void CameraController::SwitchCamera(CameraType from, CameraType to) {
    if (!Controller || from == to) return;
    Controller->PreviousTypeOfCamera = from;
    const auto& p = Controller->CameraParameters;
    if (to == CameraType::FirstPerson && p.activeFP) EnterFirstPerson();
    if (to == CameraType::ThirdPerson && p.activeTP) EnterThirdPerson();
    Reset();
}

void CameraController::EnterFirstPerson() {
    Scripts::Controller& c = *Controller;
    c.TypeOfCamera = CameraType::FirstPerson;
    c.isAlwaysTpAimEnabled = false;
    maxMouseAbsolute = c.middleAngleX + c.CameraParameters.fpXLimitMax;
    minMouseAbsolute = c.middleAngleX + c.CameraParameters.fpXLimitMin;
    if (body) {
        const Vec3 angles = body->transform.EulerAngles();
        targetDirection = {angles.x - c.CharacterOffset.xRotationOffset, angles.y - c.CharacterOffset.yRotationOffset};
    }
    _mouseAbsolute = _smoothMouse = {0, 0};
    setCameraType = false;
    if (const WeaponController* weapon = Weapon(); weapon && !weapon->isAimEnabled) isCameraAimEnabled = false;
    Animator* animator = c.anim.Get();
    SetModeFlags(animator, CameraType::FirstPerson);
    SetSwitch(animator, "Movement in All Directions", false);
    Weigh(animator, kUpperBodyLayer, 0);
    Weigh(animator, kExtraLayer, 0);
    Weigh(animator, kFirstPersonLayer, 1);
}

void CameraController::EnterThirdPerson() {
    Scripts::Controller& c = *Controller;
    c.isAlwaysTpAimEnabled = !c.emulateTDModeLikeTP && c.CameraParameters.alwaysTPAimMode;
    if (c.isAlwaysTpAimEnabled) isCameraAimEnabled = true;
    c.TypeOfCamera = CameraType::ThirdPerson;
    setCameraType = false;
    Animator* animator = c.anim.Get();
    // The hands layer carries the weapon's pose, so bare hands are left to the arms as at set-up.
    const bool armed = c.inventoryManager && c.inventoryManager->HasAnyWeapon();
    Weigh(animator, kUpperBodyLayer, armed ? 1.0f : 0.0f);
    Weigh(animator, kFirstPersonLayer, 0);
    SetModeFlags(animator, CameraType::ThirdPerson);
}

void CameraController::SetAnimVariables() {
    if (!Controller) return;
    Animator* animator = Controller->anim.Get();
    SetModeFlags(animator, Mode());
    if (Mode() == CameraType::FirstPerson) {
        Weigh(animator, kUpperBodyLayer, 0);
        Weigh(animator, kExtraLayer, 0);
        Weigh(animator, kFirstPersonLayer, 1);
    } else if (Controller->inventoryManager && Controller->inventoryManager->HasAnyWeapon()) {
        Weigh(animator, kUpperBodyLayer, 1);
        Weigh(animator, kFirstPersonLayer, 0);
    }
}

void CameraController::ReloadParameters() {
    if (!Controller) return;
    if (isCameraAimEnabled) Aim();
    if (Mode() == CameraType::FirstPerson) {
        mouseX = mouseY = 0;
        if (body) body->transform.SetLocalEulerAngles(Vec3{0});
    } else {
        const Vec3 local = Controller->GetTransform().LocalEulerAngles();
        mouseX = local.y;
        mouseY = local.x;
    }
    Reset();
}

}  // namespace Halvorn::Brask::Scripts
