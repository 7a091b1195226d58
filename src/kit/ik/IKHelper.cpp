/*
 * Keeps feet on uneven ground in three steps per foot: set the ray start, probe the ground, then
 * move the foot goal. The steps share the character's FeetIKVariables, where each leaves its
 * result for the next, so they have to run in that order. The side forms only choose the right or
 * left fields and pass them to the general forms. A zero ground point is the signal between probe
 * and goal that there is nothing to stand on.
 */
#include "kit/ik/IKHelper.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "kit/Helper.h"
#include "kit/ai/AIController.h"
#include "kit/controller/Controller.h"
#include "kit/weapons/WeaponController.h"

namespace Halvorn::Brask::Scripts::IKHelper {
namespace {

// Compared with a squared length, so it stands for a distance of 0.00001.
constexpr float kZeroLength = 1e-10f, kPelvisShare = 0.5f;

bool IsZero(Vec3 v) {
    return SqrLength(v) < kZeroLength;
}

/// Characters, weapons and enemies are not ground to stand on: feet would climb them.
bool IsActor(const RaycastHit& hit) {
    // The root is examined because a ray may strike a limb or another child of the actor. A hit
    // without an object counts as ground.
    Object* object = hit.GetObject();
    if (!object) return false;
    Object& root = object->Root();
    return root.Get<Controller>() || root.Get<WeaponController>() || root.Get<AIController>();
}

}  // namespace

void AdjustFeetTarget(Vec3& feetPositions, HumanBone footBone, const Animator& anim, const Transform& transform,
                      float heightFromGroundRaycast) {
    const Transform* bone = anim.GetBoneTransform(footBone);
    if (!bone) return;
    feetPositions = bone->Position();
    // The start height comes from the root and not from the foot, so a lifted foot does not shift
    // the ray.
    feetPositions.y = transform.Position().y + heightFromGroundRaycast;
}

void FeetPositionSolver(Vec3 fromSkyPosition, Vec3& feetIkPositions, Quat& feetIkRotations, float raycastDownDistance,
                        float heightFromGroundRaycast, float pelvisOffset, const Transform& transform) {
    RaycastHit hit;
    // The start height is added to the length so the ray reaches the full distance below the root:
    // 1.15 above and 1.5 below make a ray of 2.65.
    if (!Physics::Raycast(fromSkyPosition, {0, -1, 0}, hit, raycastDownDistance + heightFromGroundRaycast,
                          uint32_t(Helper::LayerMask()))) {
        feetIkPositions = {0, 0, 0};
        return;
    }
    if (IsActor(hit)) return;
    feetIkPositions = {fromSkyPosition.x, hit.point.y + pelvisOffset, fromSkyPosition.z};
    // The character's own rotation comes first and the ground's tilt on top, so the foot keeps its
    // heading on a slope.
    feetIkRotations = FromToRotation(kUp, hit.normal) * transform.Rotation();
}

void MoveFeetToIkPoint(IKGoal foot, Vec3 curPositionIk, const Quat& curRotationIk, float& lastFootPosition,
                       Animator& anim, const Transform& transform, float feetToIKPositionSpeed) {
    const Vec3 animated = anim.GetIKPosition(foot);
    if (IsZero(curPositionIk)) {
        anim.SetIKPosition(foot, animated);
        return;
    }
    const Vec3 local = transform.InverseTransformPoint(animated);
    const Vec3 ground = transform.InverseTransformPoint(curPositionIk);
    // The offset closes a share of the gap on each pass. At speed 0.5 and a ground height of 0.2,
    // it goes from 0 to 0.1, 0.15 and 0.175.
    lastFootPosition += (ground.y - lastFootPosition) * std::clamp(feetToIKPositionSpeed, 0.0f, 1.0f);
    anim.SetIKRotation(foot, curRotationIk);
    // The offset is added to the animated height and does not replace it, so the lift of a step
    // survives.
    anim.SetIKPosition(foot, transform.TransformPoint({local.x, local.y + lastFootPosition, local.z}));
}

void MovePelvisHeight(Vec3 RightFootIKPosition, Vec3 LeftFootIKPosition, float LastPelvisPosition, Animator& anim,
                      const Transform& transform) {
    Transform* hips = anim.GetBoneTransform(HumanBone::Hips);
    if (!hips || IsZero(RightFootIKPosition) || IsZero(LeftFootIKPosition) || LastPelvisPosition == 0) return;
    const float rootY = transform.Position().y;
    const float offset = std::min(RightFootIKPosition.y - rootY, LeftFootIKPosition.y - rootY);
    const Vec3 body = anim.BodyPosition();
    hips->SetPosition({body.x + offset * kUp.x,
                       (body.y + offset * kUp.y - LastPelvisPosition) * kPelvisShare + LastPelvisPosition,
                       body.z + offset * kUp.z});
}

void LowerPelvis(Animator& anim, float lastRightFootPosition, float lastLeftFootPosition, float weight) {
    Transform* hips = anim.GetBoneTransform(HumanBone::Hips);
    // The zero in the minimum keeps the pelvis from being raised. Offsets of -0.1 and 0.05 at
    // weight 0.5 give a drop of -0.05; two positive offsets give none.
    const float drop = std::min({lastRightFootPosition, lastLeftFootPosition, 0.0f}) * std::clamp(weight, 0.0f, 1.0f);
    if (!hips || drop == 0) return;
    hips->SetPosition(hips->Position() + kUp * drop);
}

void AdjustFeetTarget(Controller& controller, std::string_view type) {
    const Animator* anim = controller.GetAnimator();
    FeetIKVariables& v = controller.IKVariables;
    if (!anim) return;
    if (type == "right")
        AdjustFeetTarget(v.RightFootPosition, HumanBone::RightFoot, *anim, controller.GetTransform(),
                         v.heightFromGroundRaycast);
    else if (type == "left")
        AdjustFeetTarget(v.LeftFootPosition, HumanBone::LeftFoot, *anim, controller.GetTransform(),
                         v.heightFromGroundRaycast);
}

// Unlike the other two side forms this needs no animator; it casts from whatever ray start was
// stored last.
void FeetPositionSolver(Controller& controller, std::string_view type) {
    FeetIKVariables& v = controller.IKVariables;
    if (type == "right")
        FeetPositionSolver(v.RightFootPosition, v.RightFootIKPosition, v.RightFootIKRotation, v.raycastDownDistance,
                           v.heightFromGroundRaycast, v.pelvisOffset, controller.GetTransform());
    else if (type == "left")
        FeetPositionSolver(v.LeftFootPosition, v.LeftFootIKPosition, v.LeftFootIKRotation, v.raycastDownDistance,
                           v.heightFromGroundRaycast, v.pelvisOffset, controller.GetTransform());
}

void MoveFeetToIkPoint(Controller& controller, std::string_view type) {
    Animator* anim = controller.GetAnimator();
    FeetIKVariables& v = controller.IKVariables;
    if (!anim) return;
    if (type == "right")
        MoveFeetToIkPoint(IKGoal::RightFoot, v.RightFootIKPosition, v.RightFootIKRotation, v.LastRightFootPosition,
                          *anim, controller.GetTransform(), v.feetToIKPositionSpeed);
    else if (type == "left")
        MoveFeetToIkPoint(IKGoal::LeftFoot, v.LeftFootIKPosition, v.LeftFootIKRotation, v.LastLeftFootPosition, *anim,
                          controller.GetTransform(), v.feetToIKPositionSpeed);
}

}  // namespace Halvorn::Brask::Scripts::IKHelper
