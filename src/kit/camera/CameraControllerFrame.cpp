// The rig's after-update step: the look input of third person and top-down, the placement of the mode, the body
// aim that follows it, and the smooth move into a new mode.
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "kit/Helper.h"
#include "kit/camera/CameraController.h"
#include "kit/controller/Controller.h"
#include "kit/input/InputActions.h"
#include "kit/input/InputHelper.h"
#include "kit/input/ProjectSettings.h"
#include "kit/input/StickGraphic.h"
#include "kit/weapons/WeaponController.h"

namespace Halvorn::Brask::Scripts {
namespace {

constexpr float kStickDeadZone = 0.1f;
/// A full look stick turns this many degrees a second per unit of sensitivity, at any frame rate; mouse look a
/// twentieth of a degree per pixel and unit.
constexpr float kStickTurnRate = 60, kMouseLookDivisor = 20;
constexpr float kTouchLookScale = 2;
/// Speed factors of the move into a mode: standing, walking, running or jumping, and from or into top-down.
constexpr float kStandingMove = 1, kWalkingMove = 2, kRunningMove = 4, kTopDownMove = 2;
constexpr float kArrived = 0.1f;

bool Deflected(Vec2 stick) {
    return std::abs(stick.x) > kStickDeadZone || std::abs(stick.y) > kStickDeadZone;
}

Vec2 LookStick(const ProjectSettings& settings) {
    const auto& sticks = settings.gamepadStickControls;
    return InputActions::kLookStick < static_cast<int>(sticks.size()) ? sticks[InputActions::kLookStick].ReadValue()
                                                                      : Vec2{0, 0};
}

bool Within(Vec3 a, Vec3 b, float bound) {
    return std::abs(a.x - b.x) < bound && std::abs(a.y - b.y) < bound && std::abs(a.z - b.z) < bound;
}

}  // namespace

void CameraController::OnLateUpdate() {
    if (!setUp || !Controller) return;
    const WeaponController* weapon = Weapon();
    const bool scoped = isCameraAimEnabled && Mode() == CameraType::FirstPerson && weapon && weapon->useScope;
    // Looking through a scope the sway runs at half speed.
    bobbingTime += scoped ? Time::DeltaTime() / 2 : Time::DeltaTime();
    if (Mode() == CameraType::FirstPerson) {
        if (CameraPosition) FPCameraUpdate();
        return;
    }
    const bool lockedTopDown = Mode() == CameraType::TopDown && Controller->CameraParameters.lockCamera;
    if (setCameraType && !lockedTopDown) GetMouseAxis();
    if (TopDownPlacement()) {
        TDCalculateDesiredPosition();
    } else {
        TPCheckIfCameraOccluded();
        ChangeCurrentPosition();
        TPCalculateDesiredPosition();
    }
    UpdateCameraPosition();
}

void CameraController::ChangeCurrentPosition() {
    constexpr float kShare = 0.6f;
    currentDistance += (desiredDistance - currentDistance) * kShare;
    currentOffsetX += (desiredOffsetX - currentOffsetX) * kShare;
}

void CameraController::UpdateCameraPosition() {
    if (Time::TimeScale() <= 0) return;
    if (TopDownPlacement())
        TDCameraUpdate();
    else
        TPCameraUpdate();
    if (body && BodyLookAt) Controller->BodyLookAt(BodyLookAt->transform);
    Controller->CharacterRotation();
}

bool CameraController::TopDownPlacement() const {
    return Mode() == CameraType::TopDown || Controller->emulateTDModeLikeTP;
}

void CameraController::GetMouseAxis() {
    if (!Active()) return;
    if (IsMobile())
        ReadMobileLook();
    else
        ReadDesktopLook();
    mouseX += TPmouseDelta.x;
    const bool topDown = Mode() == CameraType::TopDown;
    if (!topDown) mouseY -= TPmouseDelta.y;
    const auto& p = Controller->CameraParameters;
    mouseY = Helper::ClampAngle(mouseY, p.tpXLimitMin, p.tpXLimitMax);
}

void CameraController::ReadMobileLook() {
    HudSticks* sticks = Controller->UIManager ? Controller->UIManager->Sticks() : nullptr;
    if (Mode() == CameraType::TopDown && Controller->CameraParameters.lockCamera) {
        useCameraJoystick = false;
        if (sticks)
            InputHelper::CheckMobileJoystick(sticks->cameraStick.Get(), sticks->cameraStickOutline.Get(), touchId,
                                             *sticks, MobileTouchjPointA, MobileTouchjPointB,
                                             mobileCameraStickDirection, useCameraJoystick, *Controller);
        GamePadAxis = mobileCameraStickDirection;
        return;
    }
    // The reading clears the delta first, so a lost release cannot keep the view turning.
    InputHelper::CheckTouchCamera(touchId, TPmouseDelta, *Controller, sticks);
    TPmouseDelta = {TPmouseDelta.x * kTouchLookScale * currentSensitivityX,
                    TPmouseDelta.y * kTouchLookScale * currentSensitivityY};
}

void CameraController::ReadDesktopLook() {
    TPmouseDelta = {0, 0};
    const ProjectSettings* settings = Controller->projectSettings;
    const bool topDown = Mode() == CameraType::TopDown;
    const bool invertX = settings && settings->invertAxes[2];
    const bool invertY = settings && settings->invertAxes[3];
    const Vec2 stick = settings && Input::PadPresent() ? LookStick(*settings) : Vec2{0, 0};
    if (Deflected(stick)) {
        GamePadAxis = {stick.x * currentSensitivityX * (invertX ? -1.0f : 1.0f),
                       stick.y * currentSensitivityY * (invertY ? -1.0f : 1.0f)};
        // Unscaled, as the mouse's pixels are: a slowed game does not slow the look.
        const float turn = kStickTurnRate * Time::UnscaledDeltaTime();
        mouseX += GamePadAxis.x * turn;
        if (!topDown) mouseY -= GamePadAxis.y * turn;
    } else if (Input::HasMouse() && (topDown || !Input::PointerFreed())) {
        // A freed pointer belongs to a page or to the desktop, not to the view.
        const Vec2 delta = Input::MouseDelta();
        const float dx = invertX ? -delta.x : delta.x;
        const float dy = invertY ? -delta.y : delta.y;
        mouseX += dx * currentSensitivityX / kMouseLookDivisor;
        if (!topDown) mouseY += dy * currentSensitivityY / -kMouseLookDivisor;
    }
    HudSticks* sticks = Controller->UIManager ? Controller->UIManager->Sticks() : nullptr;
    if (!sticks) return;
    if (Object* stickObject = sticks->cameraStick.Get()) StickGraphic::Hide(*stickObject);
    if (Object* outline = sticks->cameraStickOutline.Get()) StickGraphic::Hide(*outline);
}

void CameraController::MoveCameraToTargetPosition(Vec3 position, const Quat& rotation, bool includeRotation) {
    const Scripts::Controller& c = *Controller;
    const bool fromOrIntoTopDown =
        Mode() == CameraType::TopDown || c.emulateTDModeLikeTP || c.PreviousTypeOfCamera == CameraType::TopDown;
    float k = kTopDownMove;
    if (!fromOrIntoTopDown) {
        const Animator* animator = c.anim.Get();
        const bool moving = animator && animator->GetBool("Move");
        k = !moving ? kStandingMove : (c.isSprint || c.isJump) ? kRunningMove : kWalkingMove;
    }
    const float speed = c.CameraParameters.switchCameraSpeed;
    const float dt = Time::DeltaTime();
    Transform& view = GetTransform();
    const Vec3 next = Engine::MoveTowards(view.Position(), position, k * speed * dt);
    if (includeRotation) view.SetRotation(RotateTowards(view.Rotation(), rotation, speed * dt));
    if (!Within(next, position, kArrived)) {
        view.SetPosition(next);
        return;
    }
    view.SetPosition(position);
    setCameraType = true;
    if (includeRotation) {
        Owner().SetParent(nullptr, true);
        pivot->transform.SetPositionAndRotation(position, rotation);
    }
    // Back under the pivot in every case: the settled placements set the camera's local pose.
    Owner().SetParent(pivot.Get(), true);
    if (Mode() == CameraType::FirstPerson) HideHeadLayer(true);
}

}  // namespace Halvorn::Brask::Scripts
