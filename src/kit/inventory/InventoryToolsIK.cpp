// The IK pass in the placement tools: the hands held on the markers of the pose being edited, at the editing weight.
#include <optional>

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "kit/controller/Controller.h"
#include "kit/inventory/InventoryManager.h"
#include "kit/weapons/WeaponController.h"
#include "kit/weapons/ik/HandsIK.h"

namespace Halvorn::Brask::Scripts {
namespace {

using CameraType = CharacterHelper::CameraType;
using Mode = IKHelper::IkDebugMode;

constexpr int kHandsLayer = 2, kComplementLayer = 3;

/// The pose being edited: its marker pair, whether its hands are left to the animation, and whether it also sets
/// the complement layer (the standing and crouching poses, which may be played without IK).
struct EditedPose {
    const Ref<Object>& left;
    const Ref<Object>& right;
    bool off;
    bool complement;
};

/// Also marks the pose as edited; an unknown mode edits nothing.
std::optional<EditedPose> Edited(WeaponController& weapon, const InventoryLinks::HandSettings& hands) {
    const auto& o = weapon.IkObjects;
    switch (weapon.DebugMode) {
        case Mode::Norm: return EditedPose{o.LeftObject, o.RightObject, hands.disableIkInNormalState, true};
        case Mode::Aim:
            weapon.hasAimIKChanged = true;
            return EditedPose{o.LeftAimObject, o.RightAimObject, false, false};
        case Mode::ObjectDetection:
            weapon.hasWallIKChanged = true;
            return EditedPose{o.LeftWallObject, o.RightWallObject, false, false};
        case Mode::Crouch:
            if (!hands.disableIkInCrouchState) weapon.hasCrouchIKChanged = true;
            return EditedPose{o.LeftCrouchObject, o.RightCrouchObject, hands.disableIkInCrouchState, true};
    }
    return std::nullopt;
}

}  // namespace

void InventoryManager::PlacementToolsIK() {
    Scripts::WeaponController& weapon = *WeaponController;
    Animator* anim = Controller->GetAnimator();
    if (!weapon.canUseValuesInAdjustment || !anim) return;
    const InventoryLinks::HandSettings hands = Hands();
    const auto& o = weapon.IkObjects;
    const float elbows = hands.disableElbowIK ? 0.0f : 1.0f;
    anim->SetIKHintPositionWeight(IKHint::LeftElbow, elbows);
    anim->SetIKHintPositionWeight(IKHint::RightElbow, elbows);
    if (o.LeftElbowObject) anim->SetIKHintPosition(IKHint::LeftElbow, o.LeftElbowObject->transform.Position());
    if (o.RightElbowObject) anim->SetIKHintPosition(IKHint::RightElbow, o.RightElbowObject->transform.Position());
    const std::optional<EditedPose> pose = Edited(weapon, hands);
    if (!pose) return;
    const bool off = pose->off;
    if (Controller->TypeOfCamera != CameraType::FirstPerson) {
        SetLayerWeight(kHandsLayer, off ? 0.0f : 1.0f);
        if (pose->complement) SetLayerWeight(kComplementLayer, off ? 1.0f : 0.0f);
    }
    Object* top = Controller->BodyObjects.TopBody.Get();
    if (!top || !pose->left || !pose->right) return;
    Helper::HandsIK(*Controller, weapon, pose->left->transform, pose->right->transform, top->transform, top->transform,
                    off ? 0.0f : debugIKValue, weapon.pinLeftObject);
}

}  // namespace Halvorn::Brask::Scripts
