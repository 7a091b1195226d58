// The rig's side of the camera modes: the entry points the controller calls, and re-applying the current mode
// after a movement-type or sub-mode change.
#include "engine/scene/Object.h"
#include "kit/camera/CameraController.h"
#include "kit/camera/CameraModes.h"
#include "kit/controller/Controller.h"

namespace Halvorn::Brask::Scripts {
namespace {

/// The view flag comes back this long after first person is left.
constexpr float kViewTargetDelay = 0.01f;

}  // namespace

void CameraController::SwitchCamera(CameraType from, CameraType to) {
    if (Controller) CharacterHelper::SwitchCamera(from, to, *Controller);
}

void CameraController::ChangeTDMode() {
    if (Controller) CharacterHelper::ChangeTDMode(*Controller);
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
