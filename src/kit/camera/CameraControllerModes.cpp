// The rig's side of the camera modes: the entry points the controller calls, the animator's mode switches at
// set-up, and re-applying the current mode after a movement-type or sub-mode change.
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "kit/Helper.h"
#include "kit/camera/CameraController.h"
#include "kit/camera/CameraModes.h"
#include "kit/controller/Controller.h"

namespace Halvorn::Brask::Scripts {
namespace {

constexpr int kFirstPersonLayer = 1, kUpperBodyLayer = 2, kExtraLayer = 3;
/// The view flag comes back this long after first person is left.
constexpr float kViewTargetDelay = 0.01f;

void Weigh(Animator* animator, int layer, float weight) {
    if (animator && layer < animator->LayerCount()) animator->SetLayerWeight(layer, weight);
}

void SetSwitch(Animator* animator, std::string_view name, bool value) {
    if (animator && Helper::HasParameter(name, *animator)) animator->SetBool(name, value);
}

}  // namespace

void CameraController::SwitchCamera(CameraType from, CameraType to) {
    if (Controller) CharacterHelper::SwitchCamera(from, to, *Controller);
}

void CameraController::ChangeTDMode() {
    if (Controller) CharacterHelper::ChangeTDMode(*Controller);
}

void CameraController::SetAnimVariables() {
    if (!Controller) return;
    Scripts::Controller& c = *Controller;
    Animator* animator = c.anim.Get();
    if (Mode() == CameraType::FirstPerson) {
        SetSwitch(animator, "FPS", true);
        Weigh(animator, kUpperBodyLayer, 0);
        Weigh(animator, kExtraLayer, 0);
        Weigh(animator, kFirstPersonLayer, 1);
        c.currentAnimatorLayer = kFirstPersonLayer;
        return;
    }
    SetSwitch(animator, Mode() == CameraType::TopDown ? "TDS" : "TPS", true);
    if (c.inventoryManager && c.inventoryManager->HasAnyWeapon()) {
        Weigh(animator, kUpperBodyLayer, 1);
        Weigh(animator, kFirstPersonLayer, 0);
        c.currentAnimatorLayer = kUpperBodyLayer;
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
    CharacterHelper::ResetCameraParameters(Mode(), Mode(), *Controller);
}

Routine CameraController::CameraTimeout() {
    co_await WaitForSeconds{kViewTargetDelay};
    canViewTarget = true;
}

}  // namespace Halvorn::Brask::Scripts
