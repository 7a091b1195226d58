// First person: the smoothed look on the eye point, the upper body turned with it, and the head-bobbing sway
// chosen by the gait.
#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "kit/camera/BobbingCurves.h"
#include "kit/camera/CameraController.h"
#include "kit/controller/Controller.h"
#include "kit/input/InputActions.h"
#include "kit/input/InputHelper.h"
#include "kit/input/ProjectSettings.h"
#include "kit/weapons/WeaponController.h"

namespace Halvorn::Brask::Scripts {
namespace {

// Turns look input into a smoothed delta each frame, adds the deltas up to a yaw and pitch, and
// builds from them the rotation that the pivot and upper body take. While setCameraType is false
// the camera is still travelling to the eye point; once it is true the settled placement takes
// over and adds the sway. The sway plays one curve at a time, on a bobbingTime advanced before
// each update, and blends into another when the gait changes.
constexpr float kTouchLookScale = 5, kMouseLookDivisor = 10, kSensitivityDivisor = 10;
constexpr float kStickDeadZone = 0.1f, kStickDivisor = 2, kAimCameraStickDivisor = 4;
/// Look units a second from a full stick, before the divisor and the sensitivity, at any frame rate: with an aim
/// camera and sensitivity 4, 150 degrees a second.
constexpr float kStickLookRate = 500;
/// Where a deep aim starts the look, and the yaw a crouch starts it at.
constexpr Vec2 kDeepAimStart{-3.5f, -6};
constexpr float kCrouchStartYaw = -17;
constexpr float kMoveThreshold = 0.3f;
constexpr float kBlendRate = 10, kBlendDone = 0.01f, kAimSwayDivisor = 1.5f;

bool Moving(const Animator* animator) {
    if (!animator) return false;
    const float h = animator->GetFloat("Horizontal"), v = animator->GetFloat("Vertical");
    return std::abs(h) > kMoveThreshold || std::abs(v) > kMoveThreshold;
}

Vec2 LookStick(const ProjectSettings* settings) {
    if (!settings || !Input::PadPresent()) return {0, 0};
    const auto& sticks = settings->gamepadStickControls;
    return InputActions::kLookStick < static_cast<int>(sticks.size()) ? sticks[InputActions::kLookStick].ReadValue()
                                                                      : Vec2{0, 0};
}

// Smoothing of 4 takes a quarter of the gap per frame, whatever the frame's length. Between 0 and
// 1 the clamp makes it the whole gap, with no overshoot.
float Share(float smoothing) {
    return std::clamp(1 / smoothing, 0.0f, 1.0f);
}

}  // namespace

void CameraController::FPCameraUpdate() {
    const Scripts::Controller& c = *Controller;
    mouseY = c.CameraParameters.alwaysTPAimMode ? c.BodyLocalEulerAngles.x : 0;
    mouseX = pivot->transform.EulerAngles().y;
    const Quat base = Euler(targetDirection.x, targetDirection.y, 0);
    if (Active()) ReadFirstPersonLook();
    // std::clamp needs a low bound that is not above the high one; if the limits are set the wrong
    // way round, the pitch is pinned to the minimum.
    _mouseAbsolute.y = std::clamp(_mouseAbsolute.y, minMouseAbsolute, std::max(minMouseAbsolute, maxMouseAbsolute));
    // Read from the right: the base orientation, the pitch about its right axis, then the yaw
    // about world up. With the yaw last, turning while looking up or down keeps the horizon level.
    desiredRotation = AngleAxis(_mouseAbsolute.x, kUp) * AngleAxis(-_mouseAbsolute.y, base * kRight) * base;
    if (setCameraType)
        SettledFirstPerson(pivot->transform);
    else
        MoveIntoFirstPerson();
}

void CameraController::ReadFirstPersonLook() {
    const auto& p = Controller->CameraParameters;
    const ProjectSettings* settings = Controller->projectSettings;
    const Vec2 stick = LookStick(settings);
    if (IsMobile()) {
        HudSticks* sticks = Controller->UIManager ? Controller->UIManager->Sticks() : nullptr;
        InputHelper::CheckTouchCamera(touchId, mouseDelta, *Controller, sticks);
        mouseDelta = mouseDelta * kTouchLookScale;
    } else if (std::abs(stick.x) > kStickDeadZone || std::abs(stick.y) > kStickDeadZone) {
        const float k = AimCamera ? kAimCameraStickDivisor : kStickDivisor;
        GamePadAxis = stick / k;
        // Unscaled, as the mouse's pixels are: a slowed game does not slow the look.
        mouseDelta = GamePadAxis * (kStickLookRate * Time::UnscaledDeltaTime());
    } else if (Input::HasMouse() && !Input::PointerFreed()) {
        mouseDelta = Input::MouseDelta() / kMouseLookDivisor;
    } else {
        // Scaled below every frame, a kept value would grow without end; with no device the look stands still.
        mouseDelta = {0, 0};
    }
    // Smoothing is multiplied in here and divided out again by Share. With a delta of 2,
    // sensitivity 5 and smoothing 4, the target is 4 and the first step from rest is 1; without
    // further input each later step is a quarter smaller, and together they come to 4. More
    // smoothing thus means a longer glide and a larger total turn.
    mouseDelta.x *= currentSensitivityX / kSensitivityDivisor * p.fpXSmooth;
    mouseDelta.y *= currentSensitivityY / kSensitivityDivisor * p.fpYSmooth;
    if (settings && settings->invertAxes[2]) mouseDelta.x = -mouseDelta.x;
    if (settings && settings->invertAxes[3]) mouseDelta.y = -mouseDelta.y;
    _smoothMouse.x += (mouseDelta.x - _smoothMouse.x) * Share(p.fpXSmooth);
    _smoothMouse.y += (mouseDelta.y - _smoothMouse.y) * Share(p.fpYSmooth);
    _mouseAbsolute += _smoothMouse;
}

// The order matters: the eye point hangs from the head, so its pose is read only after the upper
// body and the character have been turned. Read sooner, it would be a pose that the turn then
// changes.
void CameraController::SettledFirstPerson(Transform& pivotTransform) {
    Scripts::Controller& c = *Controller;
    pivotTransform.SetRotation(desiredRotation);
    if (body) body->transform.SetRotation(pivotTransform.Rotation());
    c.TopBodyOffset();
    c.CharacterRotation();
    const Transform& eye = CameraPosition->transform;
    if (c.AdjustmentScene && !Weapon()) {
        pivotTransform.SetPosition(eye.Position());
        return;
    }
    if (c.Owner().ActiveInHierarchy()) ChooseBobbingCurve();
    const float sway = BobbingSway();
    const Vec3 eyeAngles = eye.EulerAngles();
    Vec3 tilt{0, 0, 0};
    switch (currentBobbingValues.bobbingRotationAxis) {
        case Helper::RotationAxes::X: tilt.x = sway; break;
        case Helper::RotationAxes::Y: tilt.y = sway; break;
        case Helper::RotationAxes::Z: tilt.z = sway; break;
    }
    // The eye's own roll is dropped, so only a Z sway tilts the horizon. Eye angles (10, 90, 5)
    // with a sway of 2 on X give (8, 90, 0).
    GetTransform().SetEulerAngles({eyeAngles.x - tilt.x, eyeAngles.y - tilt.y, -tilt.z});
    pivotTransform.SetPosition(eye.Position());
}

// Runs each frame until MoveCameraToTargetPosition sets setCameraType on arrival. The look is put
// back to its start every time, so input does not pile up during the move. A crouch replaces only
// the yaw: with deep aim as well, the start is (-17, -6).
void CameraController::MoveIntoFirstPerson() {
    Scripts::Controller& c = *Controller;
    _mouseAbsolute = isDeepAimEnabled ? kDeepAimStart : Vec2{0, 0};
    if (c.isCrouch) _mouseAbsolute.x = kCrouchStartYaw;
    if (body) body->transform.SetRotation(desiredRotation);
    c.TopBodyOffset();
    c.CharacterRotation();
    const Transform& eye = CameraPosition->transform;
    const Vec3 eyeAngles = eye.EulerAngles();
    MoveCameraToTargetPosition(eye.Position(), Euler(eyeAngles.x, eyeAngles.y, 0) * desiredRotation, true);
}

void CameraController::ChooseBobbingCurve() {
    // A new gait is taken up only past the curve's middle key, so a change of gait does not
    // interrupt the first half of a sway.
    if (!currentCurve || bobbingTime <= BobbingCurves::MiddleTime(*currentCurve)) return;
    const Scripts::Controller& c = *Controller;
    if (!Moving(c.anim.Get()))
        newCurve = &fpIdleCurve;
    else if (c.isCrouch)
        newCurve = &fpCrouchCurve;
    else if (c.isSprint)
        newCurve = &fpRunCurve;
    else
        newCurve = &fpWalkCurve;
}

float CameraController::BobbingSway() {
    if (!currentCurve || !newCurve) return 0;
    const float aimDivisor = isCameraAimEnabled ? kAimSwayDivisor : 1;
    // The flag stays false for the whole blend, so a gait that flips back midway still blends to
    // the middle key before its curve plays again.
    if (newCurve == currentCurve && canUseNewBobbingCurve) {
        const auto& keys = currentCurve->Keys();
        if (!keys.empty() && bobbingTime > keys.back().time) bobbingTime = keys.front().time;
        bobbingValue = currentCurve->Evaluate(bobbingTime) / aimDivisor;
        return bobbingValue;
    }
    // Blend into the new curve at its middle key, then let it play from there.
    const float middle = BobbingCurves::MiddleTime(*newCurve);
    const float target = newCurve->Evaluate(middle);
    bobbingValue += (target - bobbingValue) * std::clamp(Time::DeltaTime() * kBlendRate, 0.0f, 1.0f);
    canUseNewBobbingCurve = false;
    if (std::abs(bobbingValue - target) < kBlendDone) {
        canUseNewBobbingCurve = true;
        currentCurve = newCurve;
        // The blend ended at the middle key's value, so play goes on from that time without a
        // jump.
        bobbingTime = middle;
    }
    return bobbingValue / aimDivisor;
}

void CameraController::InitializeHeadBobbingValues(const WeaponController* weaponController) {
    const auto* character = Controller.Get();
    if (!character) return;
    const bool own = weaponController && !weaponController->bobbingValues.useCommonParameters;
    currentBobbingValues = own ? weaponController->bobbingValues : character->CameraParameters.bobbingValues;
    SetBoobingValues(currentBobbingValues.bobbingAmplitude, currentBobbingValues.bobbingDuration);
    currentCurve = newCurve = &fpIdleCurve;
}

// The curves are replaced inside the same members, so currentCurve and newCurve, which point at
// them, stay valid.
void CameraController::SetBoobingValues(float amplitude, float duration) {
    BobbingCurves curves = BobbingCurves::Build(amplitude, duration);
    fpIdleCurve = std::move(curves.idle);
    fpWalkCurve = std::move(curves.walk);
    fpRunCurve = std::move(curves.run);
    fpCrouchCurve = std::move(curves.crouch);
}

}  // namespace Halvorn::Brask::Scripts
