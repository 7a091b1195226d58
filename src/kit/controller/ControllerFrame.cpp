// The frame: timers, the input actions and the order of the locomotion steps; the camera-mode and movement-type
// buttons; the device subscription.
#include "engine/input/Input.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Object.h"
#include "kit/Helper.h"
#include "kit/controller/Controller.h"
#include "kit/input/InputHelper.h"
#include "kit/input/ProjectSettings.h"
#include "kit/weapons/WeaponController.h"
#include "platform/Device.h"

namespace Halvorn::Brask::Scripts {
namespace {

using InputActions::Action;

constexpr float kCameraChangeGap = 1, kNavSampleInterval = 1, kNavSampleRadius = 2, kOnNavMeshDistance = 4;

// Returns null for a slot outside the list, negative ones included; the callers count that as not
// pressed.
const ButtonControl* Slot(const std::vector<ButtonControl>& controls, int slot) {
    return slot >= 0 && size_t(slot) < controls.size() ? &controls[size_t(slot)] : nullptr;
}

/// The action's button went down this frame on the keyboard or the gamepad, and its switch is on.
bool WentDown(const ProjectSettings& settings, Action action, const InputCharacter& character) {
    // An action that is switched off ignores both the keyboard and the gamepad.
    if (!settings.IsActive(action)) return false;
    const ButtonControl* key = Slot(settings.keyboardButtonControls, InputActions::KeyboardSlot(action));
    const ButtonControl* pad = Slot(settings.gamepadButtonControls, InputActions::GamepadSlot(action));
    return (key && InputHelper::WasKeyboardOrMouseButtonPressed(*key)) ||
           (pad && InputHelper::WasGamepadButtonPressed(*pad, character));
}

// True for as long as the button stays down, where WentDown reports only the frame of the press.
bool Held(const ProjectSettings& settings, Action action, const InputCharacter& character) {
    if (!settings.IsActive(action)) return false;
    const ButtonControl* key = Slot(settings.keyboardButtonControls, InputActions::KeyboardSlot(action));
    const ButtonControl* pad = Slot(settings.gamepadButtonControls, InputActions::GamepadSlot(action));
    return (key && InputHelper::IsKeyboardOrMouseButtonPressed(*key)) ||
           (pad && InputHelper::IsGamepadButtonPressed(*pad, character));
}

}  // namespace

// The mobileDebug setting makes other devices take the phone paths too.
bool Controller::IsMobile() const {
    return Wavebreak::Device::IsPhone() || (projectSettings && projectSettings->mobileDebug);
}

void Controller::ReleaseCursor() {
    if (IsMobile()) return;
    Input::SetCursorMode(CursorMode::Free);
    Input::SetCursorVisible(true);
}

// Runs the frame in a fixed order with early exits: the adjustment scene handles only its camera
// key, a remote character only its noise collider and blip creation, and an inactive one also its
// blip's placement.
void Controller::OnUpdate() {
    const float dt = Time::DeltaTime();
    // Counted before any exit, because ChangeCameraType needs this timer in the adjustment scene
    // as well.
    changeCameraTypeTimeout += dt;
    if (AdjustmentScene) {
        if (Input::HasKeyboard() && Input::GetKeyDown(Key::C)) ChangeCameraType();
        return;
    }
    changeSprintStateTimeout += dt;
    if (noiseCollider) noiseCollider->SetRadius(noiseRadius);
    CreateNewBlip();
    if (isRemoteCharacter) return;
    UpdateBlip();
    if (!ActiveCharacter) return;
    if (Transform* camera = CameraTransform()) {
        // A locked top-down camera looks down on the character, so its heading is that of the look point.
        Transform* lookAt = CameraController ? CameraController->BodyLookAtPoint() : nullptr;
        const bool locked = TypeOfCamera == CharacterHelper::CameraType::TopDown && CameraParameters.lockCamera;
        const Vec3 heading = locked && lookAt ? lookAt->Position() - GetTransform().Position() : camera->Forward();
        // UpdateBodyLimits reads this angle back to choose how fast the body's twist window opens.
        SetFloat("CameraAngle", Helper::AngleBetween(GetTransform().Forward(), heading));
    }
    // Input comes first, so a jump or mode change pressed in this frame is already in force for
    // the steps below. The character is then aligned before ProcessMotion, which finds it facing
    // its new heading.
    InputActions();
    HeightDetection();
    GetLocomotionInput();
    SnapAlignCharacterWithCamera();
    ProcessMotion();
    JumpProcess();
    CheckNavMesh();
}

// Does nothing without project settings. SprintAndCrouchInput relies on that test and uses the
// settings unchecked.
void Controller::InputActions() {
    if (!projectSettings) return;
    const ProjectSettings& settings = *projectSettings;
    if (WentDown(settings, Action::ChangeCameraType, *this)) ChangeCameraType();
    if (WentDown(settings, Action::ChangeMovementType, *this)) ChangeMovementType();
    if (WentDown(settings, Action::Jump, *this)) Jump();
    if (!IsMobile()) SprintAndCrouchInput();
}

void Controller::SprintAndCrouchInput() {
    const ProjectSettings& settings = *projectSettings;
    // In hold mode Sprint receives the button's state every frame, the release included; in click
    // mode it hears only of the press.
    if (settings.holdSprintButton) {
        Sprint(Held(settings, Action::Sprint, *this), "press");
    } else if (WentDown(settings, Action::Sprint, *this)) {
        Sprint(true, "click");
    }
    // Ends a sprint before crouching, then clears crouchTimeOut, which holds back the next click
    // or release until it is set again.
    const auto crouchDown = [this](std::string_view type) {
        if (isSprint) DeactivateSprint();
        Crouch(true, type);
        crouchTimeOut = false;
        StartRoutine(CrouchTimeout(), "CrouchTimeout");
    };
    if (settings.holdCrouchButton) {
        // The held state is polled rather than the release event, so letting go too early is not
        // lost: the character stands up in the first frame in which crouchTimeOut is true again.
        const bool held = Held(settings, Action::Crouch, *this);
        // Once crouched the held button asks nothing more, so a low ceiling cannot stack the crouch height.
        if (held && !isCrouch)
            crouchDown("press");
        else if (!held && isCrouch && crouchTimeOut)
            Crouch(false, "press");
    } else if (crouchTimeOut && WentDown(settings, Action::Crouch, *this)) {
        // Sent whether or not the character is crouched, so Crouch also receives the second click.
        crouchDown("click");
    }
}

// Samples the mesh about once a second instead of every frame, so onNavMesh and currentNavMeshArea
// can be that much out of date.
void Controller::CheckNavMesh() {
    checkOnNavMeshTimer += Time::DeltaTime();
    if (checkOnNavMeshTimer <= kNavSampleInterval) return;
    checkOnNavMeshTimer = 0;
    const auto hit = NavMesh::SamplePosition(GetTransform().Position(), kNavSampleRadius, NavArea::kAllAreas);
    onNavMesh = hit && hit->distance <= kOnNavMeshDistance;
    // With no mesh in reach the area becomes -1 and onNavMesh false.
    currentNavMeshArea = hit ? hit->mask : -1;
}

// Moves to the next enabled mode. With all three on, the order is third person, first person,
// top-down and back to third person; a mode that is off is passed over, so without first person
// the button alternates between the other two.
void Controller::ChangeCameraType() {
    // The adjustment scene ignores isPause but still obeys the animator's Pause flag. The timer
    // must exceed one second: a press 0.8 seconds after the last accepted one is refused, one
    // after 1.2 seconds passes.
    const bool refused = (!AdjustmentScene && isPause) || isJump || Flag("Pause") ||
                         (inventoryManager && inventoryManager->ActiveWeaponReloading()) ||
                         changeCameraTypeTimeout <= kCameraChangeGap ||
                         (inventoryManager && !inventoryManager->ActiveWeaponHandsReady()) ||
                         (CameraController && CameraController->isDeepAimEnabled);
    if (refused) return;
    using CameraType = CharacterHelper::CameraType;
    const auto& p = CameraParameters;
    const auto switchTo = [this](CameraType from, CameraType to) {
        if (CameraController) CameraController->SwitchCamera(from, to);
    };
    switch (TypeOfCamera) {
        case CameraType::ThirdPerson:
            // With emulateTDModeLikeTP the current type already reads as third person, so the rig
            // is asked for ThirdPerson again if that mode is on, instead of going to first person.
            if (p.activeFP) {
                switchTo(CameraType::ThirdPerson,
                         emulateTDModeLikeTP && p.activeTP ? CameraType::ThirdPerson : CameraType::FirstPerson);
            } else if (p.activeTD && inventoryManager && inventoryManager->HasActiveWeapon() &&
                       (p.lockCamera || p.alwaysTDAim) && inventoryManager->ActiveWeaponAims()) {
                // Releasing the aim moves the hands first; the switch waits for them.
                inventoryManager->ToggleAim();
                StartRoutine(ChangeCameraTimeout(CameraType::ThirdPerson), "ChangeCameraTimeout");
            } else if (p.activeTD) {
                switchTo(TypeOfCamera, emulateTDModeLikeTP ? CameraType::ThirdPerson : CameraType::TopDown);
            }
            break;
        case CameraType::FirstPerson:
            if (p.activeTD)
                switchTo(CameraType::FirstPerson, CameraType::TopDown);
            else if (p.activeTP)
                switchTo(CameraType::FirstPerson, CameraType::ThirdPerson);
            break;
        case CameraType::TopDown:
            if (p.activeTP)
                switchTo(CameraType::TopDown, CameraType::ThirdPerson);
            else if (p.activeFP)
                switchTo(CameraType::TopDown, CameraType::FirstPerson);
            break;
    }
    // Restarts the gap after every accepted press, even if no other mode was enabled or the switch
    // is still waiting for the hands.
    changeCameraTypeTimeout = 0;
}

// Checks the hands once a frame with no time limit. Without an inventory the switch happens at
// once.
Routine Controller::ChangeCameraTimeout(CharacterHelper::CameraType type) {
    using CameraType = CharacterHelper::CameraType;
    while (inventoryManager && !inventoryManager->ActiveWeaponHandsReady()) co_await NextFrame{};
    const CameraType to = type == CameraType::TopDown && emulateTDModeLikeTP ? CameraType::ThirdPerson : type;
    // TypeOfCamera is read after the wait, so the rig is told the mode in force now and not the
    // one at the press.
    if (CameraController) CameraController->SwitchCamera(TypeOfCamera, to);
    StopRoutine("ChangeCameraTimeout");
}

// In third person the presses cycle through three settings: standard, all directions, all
// directions with permanent aim, and back to standard. First person ignores the button.
void Controller::ChangeMovementType() {
    using CameraType = CharacterHelper::CameraType;
    using MovementType = CharacterHelper::MovementType;
    if (TypeOfCamera == CameraType::FirstPerson) return;
    // Top-down, real or emulated, leaves movementType alone and steps the rig's own sub-mode
    // instead.
    if (TypeOfCamera == CameraType::TopDown || emulateTDModeLikeTP) {
        if (isPause || isJump || Flag("Pause") || (inventoryManager && inventoryManager->ActiveWeaponReloading()))
            return;
        if (CameraController) {
            CameraController->ChangeTDMode();
            // Must follow ChangeTDMode, so that the values are read for the new sub-mode.
            CameraController->ReloadParameters();
        }
        ResetWeaponPositions();
        return;
    }
    if (movementType == MovementType::Standard) {
        movementType = MovementType::AllDirections;
    } else if (!CameraParameters.alwaysTPAimMode) {
        CameraParameters.alwaysTPAimMode = true;
    } else {
        CameraParameters.alwaysTPAimMode = false;
        movementType = MovementType::Standard;
    }
    if (CameraController) CameraController->ReloadParameters();
    // Permanent aim counts as all-direction movement too; SnapAlignCharacterWithCamera reads this
    // flag when it decides whether to follow the camera's heading.
    SetFlag("Movement in All Directions", movementType == MovementType::AllDirections || isAlwaysTpAimEnabled);
    if (WeaponController* weapon = ActiveWeapon()) {
        // The crouch and aim states are cleared before the reset, so the weapon does not carry
        // them into the new mode's pose.
        weapon->ActiveCrouchHands = false;
        weapon->isAimEnabled = false;
        ResetWeaponPositions();
    }
}

// May be called again: the buttons are set up afresh each time, while the listener is added only
// once.
void Controller::SubscribeDevices() {
    if (projectSettings) {
        InputHelper::InitializeKeyboardAndMouseButtons(*projectSettings);
        InputHelper::InitializeGamepadButtons(*projectSettings);
    }
    // One subscription for the character's life, removed with it.
    if (subscribed) return;
    subscribed = true;
    // The listener holds a Ref and looks the character up on each event, so a device added after
    // the character is gone does nothing.
    deviceSubscription = Input::DeviceAdded.AddListener([ref = Ref<Controller>(this)] {
        if (Controller* self = ref.Get(); self && self->projectSettings)
            InputHelper::InitializeGamepadButtons(*self->projectSettings);
    });
}

void Controller::OnDestroy() {
    // The id means something only after a subscription, hence the test; clearing the flag makes a
    // second call harmless.
    if (subscribed) Input::DeviceAdded.RemoveListener(deviceSubscription);
    subscribed = false;
}

}  // namespace Halvorn::Brask::Scripts
