// The three camera modes and the top-down sub-modes: what a change does to the animator, the weapon, the capsule,
// the HUD and the rig.
#include "kit/camera/CameraModes.h"

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "kit/Helper.h"
#include "kit/camera/CameraController.h"
#include "kit/controller/Controller.h"
#include "kit/hud/MobileButtons.h"
#include "kit/hud/UIManager.h"
#include "kit/weapons/WeaponController.h"
#include "kit/weapons/ik/WeaponPlacement.h"

namespace Halvorn::Brask::Scripts::CharacterHelper {
namespace {

// Looked up by name in the animator graph; a graph that spells it differently is skipped silently
// by SetSwitch.
constexpr std::string_view kAllDirections = "Movement in All Directions";

/// Animator layers the modes weight: first person's arms, the other modes' upper body, and the extra layer.
constexpr int kFirstPersonLayer = 1, kUpperBodyLayer = 2, kExtraLayer = 3;

// Layers the graph lacks are ignored: with two layers, only indices 0 and 1 can be weighted, and
// calls for the upper-body or extra layer do nothing.
void Weigh(Animator* animator, int layer, float weight) {
    if (animator && layer < animator->LayerCount()) animator->SetLayerWeight(layer, weight);
}

/// A graph need not tell the modes apart, so a switch it lacks is left alone.
void SetSwitch(Animator* animator, std::string_view name, bool value) {
    if (animator && Helper::HasParameter(name, *animator)) animator->SetBool(name, value);
}

// Writes all three switches, so the flag of the mode being left is cleared in the same call that
// raises the new one.
void SetModeFlags(Animator* animator, CameraType mode) {
    SetSwitch(animator, "TPS", mode == CameraType::ThirdPerson);
    SetSwitch(animator, "FPS", mode == CameraType::FirstPerson);
    SetSwitch(animator, "TDS", mode == CameraType::TopDown);
}

// Yields null both when no camera is assigned and when it is of another class, so callers test the
// result before use.
CameraController* Rig(const Controller& c) {
    return dynamic_cast<CameraController*>(c.CameraController.Get());
}

// Counts a weapon only while its object is active in the hierarchy. EnterThirdPerson and
// EnterFirstPerson ask the rig directly and so may also handle an inactive one.
WeaponController* ActiveWeapon(const Controller& c) {
    CameraController* rig = Rig(c);
    WeaponController* weapon = rig ? rig->Weapon() : nullptr;
    return weapon && weapon->Owner().ActiveInHierarchy() ? weapon : nullptr;
}

bool HasAnyWeapon(const Controller& c) {
    return c.inventoryManager && c.inventoryManager->HasAnyWeapon();
}

// Always-on third-person aim forces the switch on whatever the movement type, so call this after
// either value has changed.
void RefreshAllDirections(Controller& c) {
    SetSwitch(c.anim.Get(), kAllDirections, c.movementType == MovementType::AllDirections || c.isAlwaysTpAimEnabled);
}

/// The upper-body layer carries the weapon's pose, so bare hands are left to the arms layer, as at set-up.
float UpperBodyWeight(const Controller& c) {
    return HasAnyWeapon(c) ? 1.0f : 0.0f;
}

// Moves the stored default together with the live capsule, so code that reads the default agrees
// with the collider. EnterFirstPerson adds CrouchHeight and SetFPCamera subtracts it: with 0.5, a
// centre of 1 goes to 1.5 and back to 1. Unpaired calls would let the centre drift.
void ShiftCapsuleCentre(Controller& c, float by) {
    c.defaultCharacterCenter += by;
    if (c.characterController) c.characterController->center.y = c.defaultCharacterCenter;
}

void EnterTopDown(Controller& c, CameraType cur) {
    if (c.isCrouch) c.DeactivateCrouch();
    c.TypeOfCamera = CameraType::TopDown;
    c.isAlwaysTpAimEnabled = false;
    CameraController* rig = Rig(c);
    // Clearing the flag makes TDCameraUpdate travel to the new placement instead of snapping to
    // it.
    if (rig) rig->setCameraType = false;
    Animator* animator = c.anim.Get();
    SetModeFlags(animator, CameraType::TopDown);
    SetSwitch(animator, kAllDirections, false);
    Weigh(animator, kUpperBodyLayer, UpperBodyWeight(c));
    Weigh(animator, kFirstPersonLayer, 0);
    Weigh(animator, kExtraLayer, 0);
    c.currentAnimatorLayer = kUpperBodyLayer;
    // The rest undoes first person and is skipped when coming from third person.
    if (cur != CameraType::FirstPerson) return;
    // Brings the body-aim point back to the character, so top-down does not start from where the
    // first-person look had left it.
    if (Transform* aim = rig ? rig->BodyLookAtPoint() : nullptr) aim->SetPosition(c.GetTransform().Position());
    SetFPCamera(c);
}

void EnterFirstPerson(Controller& c) {
    c.TypeOfCamera = CameraType::FirstPerson;
    c.isAlwaysTpAimEnabled = false;
    if (CameraController* rig = Rig(c)) {
        // The pitch limits are relative to the character's middle angle: a middle of 10 with
        // limits of -60 and 70 allows -50 to 80.
        rig->maxMouseAbsolute = c.middleAngleX + c.CameraParameters.fpXLimitMax;
        rig->minMouseAbsolute = c.middleAngleX + c.CameraParameters.fpXLimitMin;
        if (Object* top = c.BodyObjects.TopBody.Get()) {
            // The present facing of the upper body, less the character's own offsets, becomes the
            // base direction. Together with the zeroed mouse totals below, this starts the look
            // from where the body already faces rather than adding old mouse travel to it.
            const Vec3 angles = top->transform.EulerAngles();
            rig->targetDirection = {angles.x - c.CharacterOffset.xRotationOffset,
                                    angles.y - c.CharacterOffset.yRotationOffset};
        }
        rig->_mouseAbsolute = rig->_smoothMouse = {0, 0};
        rig->setCameraType = false;
        // Camera aim survives the change only alongside a weapon that is aiming; with no weapon at
        // all the flag is left as it was.
        if (const WeaponController* weapon = rig->Weapon(); weapon && !weapon->isAimEnabled)
            rig->isCameraAimEnabled = false;
    }
    Animator* animator = c.anim.Get();
    SetModeFlags(animator, CameraType::FirstPerson);
    SetSwitch(animator, "HasWeaponTaken", false);
    SetSwitch(animator, kAllDirections, false);
    if (animator && animator->LayerCount() > 0) animator->Play("Walk", 0);
    Weigh(animator, kUpperBodyLayer, 0);
    Weigh(animator, kExtraLayer, 0);
    Weigh(animator, kFirstPersonLayer, 1);
    c.currentAnimatorLayer = kFirstPersonLayer;
    if (c.isCrouch) ShiftCapsuleCentre(c, c.CrouchHeight);
}

/// Third person drops the weapon's aim where the new view cannot keep it.
bool DropsAim(const Controller& c, const WeaponController& weapon) {
    const auto& p = c.CameraParameters;
    // PreviousTypeOfCamera is written by ChangeCameraType before the mode is entered, and this
    // test depends on that order. Leaving a locked or cursor-aimed top-down view drops the aim.
    if (c.PreviousTypeOfCamera == CameraType::TopDown && (p.lockCamera || p.alwaysTDAim)) return true;
    // A weapon that aims through first person cannot hold its aim in plain third person; always-on
    // aim and emulated top-down are the exceptions.
    return !p.alwaysTPAimMode && weapon.switchToFpCamera && !c.emulateTDModeLikeTP;
}

void PlaceWeaponForThirdPerson(Controller& c, WeaponController& weapon) {
    CameraController* rig = Rig(c);
    // The aim is dropped before the hands are placed, so SetWeaponPositions works on a weapon
    // whose aim flag is already settled. The rig's Aim is called only if the rig still counts
    // itself as aiming.
    if (DropsAim(c, weapon)) {
        weapon.isAimEnabled = false;
        if (rig && rig->isCameraAimEnabled) rig->Aim();
    }
    WeaponsHelper::SetWeaponPositions(weapon, true, c.DirectionObject ? &c.DirectionObject->transform : nullptr);
}

// Settles the aim flags first, then the weapon, then the animator weights, because each later step
// reads what the earlier ones left. Emulated top-down also passes through here, as it is third
// person with a different flag.
void EnterThirdPerson(Controller& c, CameraType cur) {
    CameraController* rig = Rig(c);
    WeaponController* weapon = rig ? rig->Weapon() : nullptr;
    if (c.emulateTDModeLikeTP) {
        c.isAlwaysTpAimEnabled = false;
    } else {
        c.isAlwaysTpAimEnabled = c.CameraParameters.alwaysTPAimMode;
        if (c.isAlwaysTpAimEnabled) {
            SetSwitch(c.anim.Get(), kAllDirections, true);
            // Under always-on aim the camera is marked as aiming while the weapon's own aim flag
            // is cleared, so the two flags differ on purpose in this mode.
            if (rig) rig->isCameraAimEnabled = true;
            if (weapon && weapon->isAimEnabled) weapon->isAimEnabled = false;
            if (c.isCrouch) c.DeactivateCrouch();
        }
    }
    c.TypeOfCamera = CameraType::ThirdPerson;
    if (weapon) PlaceWeaponForThirdPerson(c, *weapon);
    if (rig) rig->setCameraType = false;
    Animator* animator = c.anim.Get();
    const bool melee = weapon && weapon->A().AttackType == WeaponsHelper::TypeOfAttack::Melee;
    // Melee weapons get no upper-body weight even though the inventory holds a weapon; a ranged
    // one gets 1 and an unarmed character 0.
    Weigh(animator, kUpperBodyLayer, melee ? 0.0f : UpperBodyWeight(c));
    Weigh(animator, kFirstPersonLayer, 0);
    c.currentAnimatorLayer = kUpperBodyLayer;
    SetModeFlags(animator, CameraType::ThirdPerson);
    // Reached with the aim still on only if PlaceWeaponForThirdPerson did not drop it.
    // wasSetSwitchToFP records that the switch was taken away, so it can be given back.
    if (weapon && weapon->switchToFpCamera && weapon->isAimEnabled && rig && rig->isDeepAimEnabled) {
        // The hand IK sets the switch again once it has placed the hands anew.
        weapon->switchToFpCamera = false;
        weapon->wasSetSwitchToFP = true;
    }
    if (cur != CameraType::FirstPerson) return;
    SetFPCamera(c);
    if (c.isCrouch && weapon) weapon->CrouchHands();
}

/// What every change does, whether or not its mode was enabled.
void Refresh(Controller& c) {
    auto* hud = dynamic_cast<UIManager*>(c.UIManager.Get());
    UIHelper::ManageUIButtons(c, c.inventoryManager.Get(), hud, false);
    CameraController* rig = Rig(c);
    // The adjustment scene needs a repeatable pose, so the character returns to the origin with no
    // rotation, the upper body is straightened and the accumulated yaw is cleared.
    if (c.AdjustmentScene) {
        c.GetTransform().SetPositionAndRotation(Vec3{0}, kIdentity);
        if (Object* top = c.BodyObjects.TopBody.Get()) top->transform.SetEulerAngles(Vec3{0});
        if (rig) rig->mouseX = 0;
    }
    if (WeaponInventory* inventory = rig ? rig->Inventory() : nullptr) inventory->SetCrosshair();
    // The reset comes last, after the mode, the pose and the yaw have their new values.
    if (rig) rig->Reset();
}

}  // namespace

void SwitchCamera(CameraType curType, CameraType newType, Controller& controller) {
    Controller& c = controller;
    if ((curType == CameraType::FirstPerson || curType == CameraType::TopDown) && newType == CameraType::ThirdPerson)
        RefreshAllDirections(c);
    // Emulated top-down is stored as third person, so it is renamed to what the player sees.
    // Without this, a request for real third person would match the current type and return with
    // nothing applied.
    if (curType == CameraType::ThirdPerson && c.emulateTDModeLikeTP) {
        c.emulateTDModeLikeTP = false;
        RefreshAllDirections(c);
        curType = CameraType::TopDown;
    }
    if (newType == curType) return;
    const auto& p = c.CameraParameters;
    // Top-down with neither cursor aim nor a locked camera becomes third person plus the emulation
    // flag. This must follow the equality test above: coming from third person, the rewritten type
    // equals the current one, yet the change still has to be applied. The adjustment scene gets
    // real top-down.
    if (!c.AdjustmentScene && newType == CameraType::TopDown && !p.alwaysTDAim && !p.lockCamera) {
        c.emulateTDModeLikeTP = true;
        SetSwitch(c.anim.Get(), kAllDirections, false);
        newType = CameraType::ThirdPerson;
    }
    // Receives the type after the rewrite, so an emulated top-down gets third-person weapon
    // animations.
    ResetAnimations(c, newType);
    ChangeCameraType(curType, newType, c);
}

// Skips the emulation rewrite in SwitchCamera too, so a top-down request goes to real top-down if
// that mode is enabled.
void ResetCameraParameters(CameraType curType, CameraType newType, Controller& controller) {
    ChangeCameraType(curType, newType, controller);
}

void ResetAnimations(Controller& controller, CameraType cameraType) {
    if (!HasAnyWeapon(controller)) return;
    // The weapon's own animations need an active weapon, but the return to idle below happens for
    // any character that owns one.
    if (WeaponController* weapon = ActiveWeapon(controller)) {
        CameraController* rig = Rig(controller);
        if (WeaponInventory* inventory = rig ? rig->Inventory() : nullptr)
            inventory->SetWeaponAnimations(false, cameraType);
        weapon->StartRoutine(weapon->WalkWithWeaponTimeout(), "WalkWithWeaponTimeout");
    }
    // A fade time of 0 switches both weapon-bearing layers to idle at once, so no pose of the old
    // mode blends into the new.
    if (Animator* animator = controller.anim.Get()) {
        for (int layer : {kFirstPersonLayer, kUpperBodyLayer})
            if (layer < animator->LayerCount()) animator->CrossFade("Idle", 0, layer);
    }
    SetSwitch(controller.anim.Get(), "CanWalkWithWeapon", false);
}

void ChangeCameraType(CameraType curType, CameraType newType, Controller& controller) {
    Controller& c = controller;
    if (WeaponController* weapon = ActiveWeapon(c))
        weapon->setHandsPositionsAim = weapon->setHandsPositionsObjectDetection = weapon->setHandsPositionsCrouch =
            true;
    // Recorded before the mode is entered because DropsAim reads it, and recorded even when the
    // requested mode turns out to be disabled.
    c.PreviousTypeOfCamera = curType;
    const auto& p = c.CameraParameters;
    // Top-down and first person each have an enabling setting; third person has none, so it can
    // always be entered. TypeOfCamera is changed inside the entry functions, so a refused request
    // leaves it alone.
    if (newType == CameraType::TopDown && p.activeTD) EnterTopDown(c, curType);
    if (newType == CameraType::FirstPerson && p.activeFP) EnterFirstPerson(c);
    if (newType == CameraType::ThirdPerson) EnterThirdPerson(c, curType);
    Refresh(c);
}

void SetFPCamera(Controller& controller) {
    if (CameraController* rig = Rig(controller)) {
        rig->canViewTarget = false;
        controller.StartRoutine(rig->CameraTimeout(), "CameraTimeout");
    }
    if (controller.isCrouch) ShiftCapsuleCentre(controller, -controller.CrouchHeight);
}

// Steps through flags alone; animator, weapon and rig are not touched here. From emulation,
// alwaysTDAim goes on, then lockCamera, then lookAtCursor, and the fourth call returns to
// emulation. lockCamera is tested first because alwaysTDAim stays on throughout the locked steps.
void ChangeTDMode(Controller& controller) {
    auto& p = controller.CameraParameters;
    if (p.lockCamera && !p.lookAtCursor) {
        p.lookAtCursor = true;
    } else if (p.lockCamera) {
        controller.emulateTDModeLikeTP = true;
        p.alwaysTDAim = p.lockCamera = false;
        controller.TypeOfCamera = CameraType::ThirdPerson;
    } else if (p.alwaysTDAim) {
        p.lockCamera = true;
        // lookAtCursor is still on from an earlier round, so it is cleared here; otherwise the
        // plain locked step would be skipped.
        p.lookAtCursor = false;
    } else {
        controller.emulateTDModeLikeTP = false;
        controller.TypeOfCamera = CameraType::TopDown;
        p.alwaysTDAim = true;
    }
}

void RemoveMultiplayerScriptsInGame(Object& character) {
    constexpr std::string_view kSyncName = "CharacterSync";
    if (character.name != kSyncName) return;
    std::vector<Component*> doomed;
    // Pointers are gathered first, so destroying a component cannot disturb the list being walked.
    // The whole component list goes, whatever the types, but only on an object bearing exactly
    // this name.
    for (const auto& component : character.Components()) doomed.push_back(component.get());
    for (Component* component : doomed) Destroy(*component);
}

}  // namespace Halvorn::Brask::Scripts::CharacterHelper

namespace Halvorn::Brask::Scripts {

using CharacterHelper::kExtraLayer, CharacterHelper::kFirstPersonLayer, CharacterHelper::kUpperBodyLayer;

// Raises the switch of the current mode without lowering the other two, unlike SetModeFlags, so it
// suits an animator whose switches are still off. Does nothing without a controller.
void CameraController::SetAnimVariables() {
    if (!Controller) return;
    Scripts::Controller& c = *Controller;
    Animator* animator = c.anim.Get();
    if (Mode() == CameraType::FirstPerson) {
        CharacterHelper::SetSwitch(animator, "FPS", true);
        CharacterHelper::Weigh(animator, kUpperBodyLayer, 0);
        CharacterHelper::Weigh(animator, kExtraLayer, 0);
        CharacterHelper::Weigh(animator, kFirstPersonLayer, 1);
        c.currentAnimatorLayer = kFirstPersonLayer;
        return;
    }
    CharacterHelper::SetSwitch(animator, Mode() == CameraType::TopDown ? "TDS" : "TPS", true);
    // An unarmed character in third person or top-down keeps the layer weights it has.
    if (c.inventoryManager && c.inventoryManager->HasAnyWeapon()) {
        CharacterHelper::Weigh(animator, kUpperBodyLayer, 1);
        CharacterHelper::Weigh(animator, kFirstPersonLayer, 0);
        c.currentAnimatorLayer = kUpperBodyLayer;
    }
}

}  // namespace Halvorn::Brask::Scripts
