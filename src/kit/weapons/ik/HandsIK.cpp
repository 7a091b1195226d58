// The weapon's hand targets, and the hand, elbow and finger IK of the inventory's IK pass.
#include "kit/weapons/ik/HandsIK.h"

#include <array>
#include <cstdint>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "kit/Helper.h"
#include "kit/controller/Controller.h"
#include "kit/weapons/WeaponController.h"

namespace Halvorn::Brask::Scripts::Helper {
namespace {

using B = HumanBone;
using CameraType = CharacterHelper::CameraType;

// The member pointer lets one loop in CreateObjects both build a marker and store it in the right
// field of whichever weapon's IKObjects it was given.
struct Marker {
    Ref<Object> WeaponsHelper::IKObjects::*field;
    const char* name;
    PrimitiveType shape;
    Color color;
};

// One colour per pair: red for the live hands, blue for aim, magenta for crouch, yellow for the
// wall, green for the elbows.
constexpr Color kHandColor{1, 0, 0, 1}, kAimColor{0, 0, 1, 1}, kCrouchColor{1, 0, 1, 1};
constexpr Color kWallColor{1, 0.92156863f, 0.015686275f, 1}, kElbowColor{0, 1, 0, 1};

using O = WeaponsHelper::IKObjects;
// The live hand pair must stay in the first two rows, because CreateObjects tells it from the rest
// by index alone.
const std::array<Marker, 10> kMarkers{{
    {&O::RightObject, "Right Hand Object", PrimitiveType::Cube, kHandColor},
    {&O::LeftObject, "Left Hand Object", PrimitiveType::Cube, kHandColor},
    {&O::RightAimObject, "Right Aim Object", PrimitiveType::Cube, kAimColor},
    {&O::LeftAimObject, "Left Aim Object", PrimitiveType::Cube, kAimColor},
    {&O::RightCrouchObject, "Right Crouch Object", PrimitiveType::Cube, kCrouchColor},
    {&O::LeftCrouchObject, "Left Crouch Object", PrimitiveType::Cube, kCrouchColor},
    {&O::RightWallObject, "Right Hand Wall Object", PrimitiveType::Cube, kWallColor},
    {&O::LeftWallObject, "Left Hand Wall Object", PrimitiveType::Cube, kWallColor},
    {&O::RightElbowObject, "Right Elbow Object", PrimitiveType::Sphere, kElbowColor},
    {&O::LeftElbowObject, "Left Elbow Object", PrimitiveType::Sphere, kElbowColor},
}};
constexpr size_t kHandMarkers = 2;

// The four fingers' joints of each hand in the order they bend: index, ring, middle, little.
constexpr std::array<B, 12> kRightFingers{B::RightIndexProximal,  B::RightIndexIntermediate,  B::RightIndexDistal,
                                          B::RightRingProximal,   B::RightRingIntermediate,   B::RightRingDistal,
                                          B::RightMiddleProximal, B::RightMiddleIntermediate, B::RightMiddleDistal,
                                          B::RightLittleProximal, B::RightLittleIntermediate, B::RightLittleDistal};
// Same joint order as the right hand. Each run of three goes from the knuckle to the tip, and Bend
// gives all twelve joints the same angle.
constexpr std::array<B, 12> kLeftFingers{B::LeftIndexProximal,  B::LeftIndexIntermediate,  B::LeftIndexDistal,
                                         B::LeftRingProximal,   B::LeftRingIntermediate,   B::LeftRingDistal,
                                         B::LeftMiddleProximal, B::LeftMiddleIntermediate, B::LeftMiddleDistal,
                                         B::LeftLittleProximal, B::LeftLittleIntermediate, B::LeftLittleDistal};
constexpr std::array<B, 3> kRightThumb{B::RightThumbProximal, B::RightThumbIntermediate, B::RightThumbDistal};
constexpr std::array<B, 3> kLeftThumb{B::LeftThumbProximal, B::LeftThumbIntermediate, B::LeftThumbDistal};

// Animator layer whose current state is asked for "Attack" when a shotgun is pumped.
constexpr int kWeaponLayer = 1;

/// The animators whose fingers were bent this frame. The bend composes with the bone's current rotation, so a
/// second pass in the same frame would bend them twice.
bool FirstBendThisFrame(const Animator& anim) {
    // The animator's address serves only as a key to compare; it is never followed from here.
    struct Stamp {
        const Animator* animator;
        uint64_t frame;
    };
    // Lives across calls, so every weapon and every IK pass shares the same list.
    static std::vector<Stamp> stamps;
    const uint64_t frame = Time::FrameCount();
    for (Stamp& stamp : stamps)
        if (stamp.animator == &anim) {
            // A true result also claims the frame: the next call for this animator in the same
            // frame gets false. Ask only when the bend will really follow.
            if (stamp.frame == frame) return false;
            stamp.frame = frame;
            return true;
        }
    // Runs only when an animator has no stamp yet, which keeps the list from growing. At frame 100
    // a stamp of 98 goes (99 < 100) and one of 99 stays. Adding on the left avoids the unsigned
    // wrap that `frame - 1` would have at frame 0.
    std::erase_if(stamps, [frame](const Stamp& s) { return s.frame + 1 < frame; });
    stamps.push_back({&anim, frame});
    return true;
}

// The angle is applied at each joint, and child bones inherit their parents' turn. With 15 degrees
// and joint axes that line up, a fingertip ends about 45 degrees round from the palm.
template <size_t N>
void Bend(Animator& anim, const std::array<B, N>& joints, float angle, Vec3 axis) {
    for (B joint : joints) FingersRotation(anim, angle, joint, axis);
}

}  // namespace

// Overwrites all ten references, so it is meant for a weapon that has no targets yet; SetIK checks
// that RightObject is empty before calling it.
void CreateObjects(WeaponsHelper::IKObjects& IkObjects, Transform& parent, bool adjusment, bool hide, float size,
                   CubeSolid mode) {
    for (size_t i = 0; i < kMarkers.size(); ++i) {
        const Marker& marker = kMarkers[i];
        Transform& object = NewObject(parent, marker.name, marker.shape, marker.color, size, mode);
        IkObjects.*marker.field = &object.Owner();
        const bool hand = i < kHandMarkers;
        // With `adjusment` false and `hide` false, rows 0 and 1 keep their renderers and rows 2 to
        // 9 lose them; with `hide` true all ten do. Only the renderer goes: the object stays,
        // since its transform is what the IK reads.
        if (!adjusment && (!hand || hide))
            if (auto* renderer = object.Owner().Get<MeshRenderer>()) Destroy(*renderer);
    }
}

// The engine keeps no editor hierarchy, so there is no flag to hide the object from it.
void HideIKObjects(bool value, bool /*hideInHierarchy*/, Object& obj) {
    if (auto* renderer = obj.Get<MeshRenderer>()) renderer->SetEnabled(!value);
    // Active equal to `value` means the object is in the wrong state, for example active while it
    // should be hidden. Otherwise SetActive is not called at all.
    if (obj.ActiveSelf() == value) obj.SetActive(!value);
}

// Empty references are skipped, so this also works for a weapon whose targets have not been made.
void HideAllObjects(const WeaponsHelper::IKObjects& o) {
    for (const Ref<Object>* target :
         {&o.RightObject, &o.LeftObject, &o.RightAimObject, &o.LeftAimObject, &o.RightWallObject, &o.LeftWallObject,
          &o.RightElbowObject, &o.LeftElbowObject, &o.RightCrouchObject, &o.LeftCrouchObject})
        if (*target) HideIKObjects(true, true, **target);
}

void HandsIK(const Controller& controller, const WeaponController& weapon, Transform& LeftIKObject,
             Transform& RightIKObject, Transform& leftParent, Transform& rightParent, float value, bool pinObj) {
    Animator* anim = controller.anim.Get();
    if (!anim) return;
    const auto& o = weapon.IkObjects;
    // The slot's own switch can turn the hints off even when CanUseElbowIK is set, and both elbow
    // objects must exist, so the elbows are hinted as a pair or not at all.
    if (weapon.CanUseElbowIK && !weapon.Slot().disableElbowIK && o.LeftElbowObject && o.RightElbowObject) {
        anim->SetIKHintPositionWeight(IKHint::LeftElbow, value);
        anim->SetIKHintPositionWeight(IKHint::RightElbow, value);
        anim->SetIKHintPosition(IKHint::LeftElbow, o.LeftElbowObject->transform.Position());
        anim->SetIKHintPosition(IKHint::RightElbow, o.RightElbowObject->transform.Position());
    }
    // Each flag is false while its transition is still moving the targets. Re-parenting then would
    // change the space that the glide works in, so all three must be done.
    const bool settled =
        weapon.setHandsPositionsAim && weapon.setHandsPositionsObjectDetection && weapon.setHandsPositionsCrouch;
    // Full weight is required, so a blend in or out at, say, 0.6 leaves the parents as they are.
    // The "HasWeaponTaken" parameter matters in third person only; the other camera modes pass
    // without it.
    if (settled && value >= 1 &&
        (controller.TypeOfCamera != CameraType::ThirdPerson || anim->GetBool("HasWeaponTaken"))) {
        RightIKObject.Owner().SetParent(&rightParent.Owner());
        // The left hand follows the right hand's target so both move with the weapon, except while a shotgun
        // is pumped by its attack.
        const bool pumping = weapon.isShotgun && anim->GetCurrentStateInfo(kWeaponLayer).IsName("Attack");
        // With `pinObj`, two used hands and no pumping, the chain is rightParent, right target,
        // left target. A one-handed weapon or a pumped shotgun puts the left target under
        // leftParent instead, so that hand moves on its own.
        const bool pin = pinObj && weapon.numberOfUsedHands != 1 && !pumping;
        LeftIKObject.Owner().SetParent(pin ? &RightIKObject.Owner() : &leftParent.Owner());
    }
    // A weight of 0 does not stop here: it goes on to write 0 into both goals, which releases the
    // hands to the animation.
    if (value < 0) return;
    for (IKGoal goal : {IKGoal::RightHand, IKGoal::LeftHand}) {
        anim->SetIKPositionWeight(goal, value);
        anim->SetIKRotationWeight(goal, value);
    }
    // Read after the re-parenting above, so the goals use the targets as they stand under their
    // parents of this pass.
    anim->SetIKPosition(IKGoal::RightHand, RightIKObject.Position());
    anim->SetIKRotation(IKGoal::RightHand, Euler(RightIKObject.EulerAngles()));
    anim->SetIKPosition(IKGoal::LeftHand, LeftIKObject.Position());
    anim->SetIKRotation(IKGoal::LeftHand, Euler(LeftIKObject.EulerAngles()));
}

void HandsIK(const Controller& controller, const WeaponController& weapon, const Component* /*weaponManager*/,
             Transform& LeftIKObject, Transform& RightIKObject, Transform& leftParent, Transform& rightParent,
             float value, bool pinObj) {
    HandsIK(controller, weapon, LeftIKObject, RightIKObject, leftParent, rightParent, value, pinObj);
}

void FingersRotate(const WeaponsHelper::WeaponInfo* info, Animator& anim, std::string_view type) {
    // The stamp is taken only after the type and `info` have been checked, so a call without a
    // record does not use up the animator's bend for the frame.
    if (type == "Weapon" && info) {
        if (!FirstBendThisFrame(anim)) return;
        const auto& i = *info;
        // The order X, Y, Z is part of the result, because turns about different axes do not
        // commute. Angles tuned for this order give another grip in any other.
        RotateFingersByAxis("X", i.FingersLeftX, i.FingersRightX, i.ThumbLeftX, i.ThumbRightX, anim, "Weapon");
        RotateFingersByAxis("Y", i.FingersLeftY, i.FingersRightY, i.ThumbLeftY, i.ThumbRightY, anim, "Weapon");
        RotateFingersByAxis("Z", i.FingersLeftZ, i.FingersRightZ, i.ThumbLeftZ, i.ThumbRightZ, anim, "Weapon");
    } else if (type == "Null") {
        // A bend of 0 leaves the animated pose, which the animator laid afresh this frame.
        for (std::string_view axis : {"X", "Y", "Z"}) RotateFingersByAxis(axis, 0, 0, 0, 0, anim, "Reload");
    }
}

void RotateFingersByAxis(std::string_view axis, float leftAngle, float rightAngle, float leftThumbAngle,
                         float rightThumbAngle, Animator& anim, std::string_view /*type*/) {
    // An unknown axis name becomes the zero vector, which FingersRotation treats as no turn.
    const Vec3 direction = axis == "X"   ? Vec3{1, 0, 0}
                           : axis == "Y" ? Vec3{0, 1, 0}
                           : axis == "Z" ? Vec3{0, 0, 1}
                                         : Vec3{0, 0, 0};
    Bend(anim, kRightFingers, rightAngle, direction);
    Bend(anim, kRightThumb, rightThumbAngle, direction);
    Bend(anim, kLeftFingers, leftAngle, direction);
    Bend(anim, kLeftThumb, leftThumbAngle, direction);
}

void FingersRotation(Animator& anim, float angle, HumanBone finger, Vec3 axis) {
    Transform* bone = anim.GetBoneTransform(finger);
    // Rigs may lack some finger bones; the remaining joints are still bent.
    if (!bone) return;
    // A zero axis is no turn at all.
    const Quat turn = IsUnset(axis) ? Quat{1, 0, 0, 0} : AngleAxis(angle, axis);
    // Multiplying on the right turns about the bone's own axis. After X 10 and Y 20 the bone holds
    // pose * X(10) * Y(20).
    const Quat r = bone->LocalRotation() * turn;
    // The bone is written as well as the animator because the next axis reads LocalRotation again;
    // without this the Y turn would start from a rotation that lacks the X turn.
    bone->SetLocalRotation(r);
    anim.SetBoneLocalRotation(finger, r);
}

}  // namespace Halvorn::Brask::Scripts::Helper
