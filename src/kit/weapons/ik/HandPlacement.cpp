// Pose validity and the placement of the weapon's hand targets under the upper body.
#include "engine/scene/Object.h"
#include "kit/controller/Controller.h"
#include "kit/weapons/WeaponController.h"
#include "kit/weapons/WeaponPeers.h"
#include "kit/weapons/ik/IKHelper.h"

namespace Halvorn::Brask::Scripts::IKHelper {
namespace {

using CameraType = CharacterHelper::CameraType;
using WeaponsHelper::HandsPose;

/// Leaving an aim that has no pose gives back twice the scatter.
constexpr float kDroppedAimScatter = 2;
/// A zero elbow position puts the hint this many side vectors out from the direction object.
constexpr float kElbowReach = 2;

// Any text other than "right" counts as the left side. The sign mirrors one shared hand offset for
// the two hands.
float Side(std::string_view side) {
    return side == "right" ? 1.0f : -1.0f;
}

/// A pose onto a target pair, each hand falling back to its bone where the pose is zero.
struct PairPlacer {
    // These are references, so a placer must not outlive the controller and transforms it was
    // built from; PlaceAllIKObjects keeps it on the stack for a single call.
    const Controller& controller;
    Transform& topBody;
    Transform& rightHand;
    Transform& leftHand;

    void operator()(const Ref<Object>& right, const Ref<Object>& left, const HandsPose& pose) const {
        // A missing target is skipped on its own, and the other hand is still placed.
        if (right)
            PlaceIKObject(controller, right->transform, pose.rightPosition, pose.rightRotation, topBody, rightHand,
                          "right");
        if (left)
            PlaceIKObject(controller, left->transform, pose.leftPosition, pose.leftRotation, topBody, leftHand, "left");
    }
};

// The order of the cases is their priority: aim, then wall, then crouch, then normal. A weapon
// that is aimed while DetectObject is set therefore takes the aim pose if it has one, and the wall
// pose otherwise.
void PlaceLiveTargets(WeaponController& w, const WeaponsHelper::WeaponInfo& info, const PairPlacer& place) {
    const Controller& c = *w.Controller;
    const auto& o = w.IkObjects;
    // The top-down camera uses the aim pose even when isAimEnabled is false.
    if (w.CanUseAimIK && (w.isAimEnabled || c.TypeOfCamera == CameraType::TopDown)) {
        place(o.RightObject, o.LeftObject, info.Aim());
    } else if (w.CanUseWallIK && w.DetectObject) {
        place(o.RightObject, o.LeftObject, info.Wall());
    } else if (w.CanUseCrouchIK && w.ActiveCrouchHands && c.TypeOfCamera != CameraType::FirstPerson) {
        place(o.RightObject, o.LeftObject, info.Crouch());
    } else {
        // Aiming without an aim pose cannot be shown, so the aim is dropped.
        if (w.isAimEnabled) {
            if (WeaponCamera* camera = w.CameraPeer()) camera->Aim();
            // A scatter of 0.5 becomes 1. Clearing isAimEnabled on the next line keeps a later
            // call from doubling it again.
            w.currentBulletsScatter *= kDroppedAimScatter;
            w.isAimEnabled = false;
        }
        // Should the chosen pose be zero, PlaceIKObject puts the targets on the hand bones
        // instead.
        place(o.RightObject, o.LeftObject, c.isAlwaysTpAimEnabled ? info.Aim() : info.Norm());
    }
}

// Each pose has its own pair of markers, so placeAll can show all four at once. Without it only
// the pair matching DebugMode moves, and the others stay where they were.
void PlaceToolMarkers(const WeaponController& w, const WeaponsHelper::WeaponInfo& info, bool placeAll,
                      const PairPlacer& place) {
    const auto& o = w.IkObjects;
    if (w.DebugMode == IkDebugMode::Norm || placeAll) place(o.RightObject, o.LeftObject, info.Norm());
    if (w.DebugMode == IkDebugMode::ObjectDetection || placeAll)
        place(o.RightWallObject, o.LeftWallObject, info.Wall());
    if (w.DebugMode == IkDebugMode::Aim || placeAll) place(o.RightAimObject, o.LeftAimObject, info.Aim());
    if (w.DebugMode == IkDebugMode::Crouch || placeAll) place(o.RightCrouchObject, o.LeftCrouchObject, info.Crouch());
}

}  // namespace

// One set position is enough: zero and (0.1, 0, 0) give true, while two zeros give false.
bool CheckIKPosition(Vec3 position_1, Vec3 position_2) {
    return !(IsUnset(position_1) && IsUnset(position_2));
}

// A pose that only turns the hands, with both positions at zero, still counts as set here.
bool CheckIKPosition(Vec3 position_1, Vec3 position_2, Vec3 rotation_1, Vec3 rotation_2) {
    return !(IsUnset(position_1) && IsUnset(position_2) && IsUnset(rotation_1) && IsUnset(rotation_2));
}

// PlaceLiveTargets and the hand glides read these flags, so they must be worked out from the same
// slot that is being placed. Elbows are judged by position alone, whereas each hand pose counts as
// missing only when it is zero as a whole.
void CheckIK(bool& CanUseElbowIK, bool& CanUseIK, bool& CanUseAimIK, bool& CanUseWallIK, bool& CanUseCrouchIK,
             const WeaponsHelper::WeaponInfo& info) {
    CanUseElbowIK = CheckIKPosition(info.RightElbowPosition, info.LeftElbowPosition);
    CanUseIK = !info.Norm().IsZero();
    CanUseCrouchIK = !info.Crouch().IsZero();
    CanUseAimIK = !info.Aim().IsZero();
    CanUseWallIK = !info.Wall().IsZero();
}

void PlaceAllIKObjects(WeaponController& w, const WeaponsHelper::WeaponInfo& info, bool placeAll,
                       Transform* /*dirObj*/) {
    const Controller* c = w.Controller.Get();
    Object* top = w.BodyObjects.TopBody.Get();
    if (!c || !top) return;
    // A character without hand bones keeps a zero pose on the upper body itself.
    Object* right = w.BodyObjects.RightHand.Get();
    Object* left = w.BodyObjects.LeftHand.Get();
    // The fallbacks must be in place before the placer is built, because it dereferences both
    // hands.
    if (!right) right = top;
    if (!left) left = top;
    const PairPlacer place{*c, top->transform, right->transform, left->transform};
    if (!c->AdjustmentScene)
        PlaceLiveTargets(w, info, place);
    else
        PlaceToolMarkers(w, info, placeAll, place);
    const Object* direction = c->DirectionObject.Get();
    // Without a direction object the character's own transform gives the facing.
    const Transform& facing = direction ? direction->transform : c->GetTransform();
    const Vec3 p = facing.Position(), r = facing.Right();
    if (auto& elbow = w.IkObjects.RightElbowObject)
        PlaceIKObject(elbow->transform, info.RightElbowPosition, p + kElbowReach * r, top->transform);
    if (auto& elbow = w.IkObjects.LeftElbowObject)
        PlaceIKObject(elbow->transform, info.LeftElbowPosition, p - kElbowReach * r, top->transform);
}

void PlaceIKObject(const Controller& controller, Transform& obj, Vec3 pos, Vec3 rot, Transform& parent,
                   Transform& parent2, std::string_view side) {
    // Parenting comes first, since the pose is stored relative to the upper body and would
    // otherwise be applied in the space of the old parent.
    obj.Owner().SetParent(&parent.Owner());
    // Both parts must be unset to fall back. A pose with a position and a zero rotation is used as
    // written.
    if (IsUnset(pos) && IsUnset(rot)) {
        obj.SetPosition(parent2.Position());
        // The bone's pose is taken in world space and the offset turned on top of it. An offset of
        // 90 degrees about an axis turns the right target by 90 and the left by -90.
        obj.SetRotation(parent2.Rotation() * Euler(Side(side) * controller.CharacterOffset.handsDirectionObjRotation));
        return;
    }
    obj.SetLocalPosition(pos);
    obj.SetLocalEulerAngles(rot);
}

void PlaceIKObject(Transform& obj, Vec3 pos, Vec3 dir, Transform& parent) {
    obj.Owner().SetParent(&parent.Owner());
    obj.SetLocalPosition(IsUnset(pos) ? kElbowReach * dir : pos);
}

// Prepares the start of a glide: the targets get the given positions under the upper body but keep
// the present rotation of the hand bones. Without an upper body or a right target nothing is
// changed.
void ConvertIKPosition(Vec3 leftPosition, Vec3 rightPosition, WeaponController& w) {
    Object* top = w.BodyObjects.TopBody.Get();
    Object* rightHand = w.BodyObjects.RightHand.Get();
    Object* leftHand = w.BodyObjects.LeftHand.Get();
    Object* right = w.IkObjects.RightObject.Get();
    if (!top || !right) return;
    if (rightHand)
        ConvertIKObjPosition(right->transform, rightHand->transform, top->transform, rightPosition, w, "right");
    // The left target is converted only when numberOfUsedHands is 1, the same test the sway and
    // the aim and wall glides use.
    if (Object* left = w.IkObjects.LeftObject.Get(); left && leftHand && w.numberOfUsedHands == 1)
        ConvertIKObjPosition(left->transform, leftHand->transform, top->transform, leftPosition, w, "left");
    // Read after the conversion above, because the glides measure their whole turn from this
    // rotation.
    w.handRotationWhenTransitionStarts = right->transform.LocalRotation();
}

void ConvertIKObjPosition(Transform& obj, Transform& hand, Transform& parent, Vec3 targetPosition,
                          const WeaponController& w, std::string_view side) {
    obj.Owner().SetParent(&parent.Owner());
    obj.SetLocalPosition(targetPosition);
    // Without a holder there is no offset, and the target takes the plain rotation of the hand
    // bone.
    const Vec3 offset = w.Controller ? w.Controller->CharacterOffset.handsDirectionObjRotation : Vec3{0, 0, 0};
    obj.SetRotation(hand.Rotation() * Euler(Side(side) * offset));
}

}  // namespace Halvorn::Brask::Scripts::IKHelper
