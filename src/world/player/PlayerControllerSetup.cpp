// The twin-stick surface's first frame: its pads, the camera, the hero's parts and the yaw the sticks start from.
#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "world/player/OrbitalFollow.h"
#include "world/player/PlayerController.h"
#include "world/player/VirtualCamera.h"

namespace Wavebreak {
namespace {

constexpr const char* kMovePad = "AnalogLeft";
constexpr const char* kAimPad = "AnalogRight";
constexpr const char* kLookPad = "LookDirection";
constexpr const char* kCameraForward = "CameraForward";

/// The first child's image: a pad's knob.
Image* FirstChildImage(const Object* pad) {
    // A pad that is absent or has no child yields null, and the touch handlers then skip the knob
    // while the pad still works.
    if (!pad || pad->ChildCount() == 0) return nullptr;
    return pad->Child(0).Get<Image>();
}

}  // namespace

Wavebreak::VirtualCamera* PlayerController::virtualCamera() const {
    return virtualCameraStore.Get();
}

void PlayerController::SetVirtualCamera(Wavebreak::VirtualCamera* camera) {
    virtualCameraStore = camera;
    // The orbit is looked up once, on the camera's own object, so Look() needs no search each
    // step; a null camera clears both references.
    orbit = camera ? camera->Get<OrbitalFollow>() : nullptr;
}

void PlayerController::OnStart() {
    FindPads();
    // Has to come before the pitch is read below, and the physics step takes its camera from here
    // too: without it there is no walk direction.
    if (Camera* camera = Camera::Main()) camLook = &camera->Owner();
    cameraForward = Owner().OwnerScene().Find(kCameraForward, true);
    if (Object* hero = player.Get()) {
        SetVirtualCamera(hero->GetInChildren<Wavebreak::VirtualCamera>(true));
        animator = hero->Get<Animator>();
        charController = hero->Get<CharacterController>();
    }
    // SurfacePixel measures presses in this rectangle and rejects them all while it is null.
    rectTransform = Get<UiRect>();
    const float pitch = camLook ? camLook->transform.LocalEulerAngles().x : 0;
    // The first yaw is the hero's own; each accepted press then replaces it with the camera's, as
    // long as camLook is set.
    const float yaw = player ? player->transform.LocalEulerAngles().y : 0;
    baseRotation = {pitch, yaw};
}

void PlayerController::FindPads() {
    leftAnalogStick = Owner().Find(kMovePad);
    rightAnalogStick = Owner().Find(kAimPad);
    lookDirection = Owner().Find(kLookPad);
    leftImgAnalog = leftAnalogStick ? leftAnalogStick->Get<Image>() : nullptr;
    rightImgAnalog = rightAnalogStick ? rightAnalogStick->Get<Image>() : nullptr;
    imgLook = lookDirection ? lookDirection->Get<Image>() : nullptr;
    leftJoystickImgAnalog = FirstChildImage(leftAnalogStick.Get());
    rightJoystickImgAnalog = FirstChildImage(rightAnalogStick.Get());
    joystickImgLook = FirstChildImage(lookDirection.Get());
    // Comes last because ShowPad reaches the pads through the references filled above; with the
    // default resting opacity of 0 they start out invisible.
    for (const Pad pad : {Pad::Move, Pad::Aim, Pad::Look}) ShowPad(pad, false);
}

}  // namespace Wavebreak
