/*
 * Stores the limb goals, look-at target and bone rotations requested for inverse kinematics, and
 * applies them to the bones after the animated pose has been written. RunIK first resets the
 * requests, then lets the object's components make new ones for each layer with an IK pass, and
 * only then turns the bones. Weights and bone overrides therefore last for one run, and a
 * component has to set them again in every callback to keep an effect going.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/TwoBoneIK.h"
#include "engine/math/Math.h"
#include "engine/scene/ComponentAccess.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

constexpr float kFullTurnDegrees = 180;

size_t At(IKGoal goal) {
    return static_cast<size_t>(goal);
}
size_t At(IKHint hint) {
    return static_cast<size_t>(hint);
}

}  // namespace

void Animator::SetIKPosition(IKGoal goal, Vec3 position) {
    goals[At(goal)].position = position;
}
void Animator::SetIKRotation(IKGoal goal, const Quat& rotation) {
    goals[At(goal)].rotation = Normalized(rotation);
}
void Animator::SetIKPositionWeight(IKGoal goal, float weight) {
    goals[At(goal)].positionWeight = Clamp01(weight);
}
void Animator::SetIKRotationWeight(IKGoal goal, float weight) {
    goals[At(goal)].rotationWeight = Clamp01(weight);
}
Vec3 Animator::GetIKPosition(IKGoal goal) const {
    return goals[At(goal)].position;
}
float Animator::GetIKPositionWeight(IKGoal goal) const {
    return goals[At(goal)].positionWeight;
}
// Hints share the goal order: each limb's middle joint.
void Animator::SetIKHintPosition(IKHint hint, Vec3 position) {
    goals[At(hint)].hint = position;
}
void Animator::SetIKHintPositionWeight(IKHint hint, float weight) {
    goals[At(hint)].hintWeight = Clamp01(weight);
}
void Animator::SetLookAtPosition(Vec3 position) {
    lookAt.position = position;
}
void Animator::SetLookAtWeight(float weight, float body, float head, float clamp) {
    lookAt.weight = Clamp01(weight);
    lookAt.body = Clamp01(body);
    lookAt.head = Clamp01(head);
    lookAt.clamp = Clamp01(clamp);
}

// Keeps one entry per bone, so a later call in the same run replaces the earlier one. Without a
// skeleton or a matching bone the request is dropped.
void Animator::SetBoneLocalRotation(HumanBone bone, const Quat& rotation, float weight) {
    const int index = skeleton ? skeleton->Find(bone) : -1;
    if (index < 0) return;
    for (BoneOverride& existing : boneOverrides)
        if (existing.bone == index) {
            existing = {index, Normalized(rotation), Clamp01(weight)};
            return;
        }
    boneOverrides.push_back({index, Normalized(rotation), Clamp01(weight)});
}

bool Animator::WantsIK() const {
    for (const LayerDef& layer : controller->layers)
        if (layer.ikPass) return true;
    return false;
}

void Animator::StartIK() {
    for (int g = 0; g < kIKGoalCount; ++g) {
        Goal& goal = goals[static_cast<size_t>(g)];
        goal.positionWeight = goal.rotationWeight = goal.hintWeight = 0;
        // Goals start where the animation put the end of the limb, so a component that sets a
        // weight but no target leaves the limb where it is. If the bone is missing, the old target
        // stays.
        if (const Transform* end = GetBoneTransform(LimbOf(static_cast<IKGoal>(g)).end)) {
            goal.position = end->Position();
            goal.rotation = end->Rotation();
        }
    }
    lookAt.weight = 0;
    boneOverrides.clear();
}

void Animator::RunIK() {
    StartIK();
    const Handle self = GetHandle();
    Object& owner = Owner();
    for (int l = 0; l < LayerCount(); ++l) {
        if (!controller->layers[static_cast<size_t>(l)].ikPass) continue;
        // The size and the element are read anew on each turn because a callback may change the
        // component list. With two IK layers a component is called twice, and the solving below
        // uses the values that stand after the last call.
        for (size_t i = 0; i < owner.Components().size(); ++i) {
            Component& component = *owner.Components()[i];
            if (component.IsLive()) ComponentAccess::AnimatorIK(component, l);
            // A callback may have destroyed or stopped this animator, so nothing of it may be
            // touched before this test passes.
            if (!Trackable::Resolve(self) || !IsLive() || !ready) return;
        }
    }
    // Order matters: turning the chest carries the arms along, so limbs are solved afterwards to
    // reach their goals from the new shoulder positions. The explicit bone rotations come last and
    // act on the solved pose.
    ApplyLookAt();
    for (int g = 0; g < kIKGoalCount; ++g) SolveLimb(g);
    ApplyBoneOverrides();
}

void Animator::SolveLimb(int g) {
    const Goal& goal = goals[static_cast<size_t>(g)];
    if (goal.positionWeight <= 0 && goal.rotationWeight <= 0) return;
    const Limb limb = LimbOf(static_cast<IKGoal>(g));
    Transform* upper = GetBoneTransform(limb.upper);
    Transform* middle = GetBoneTransform(limb.middle);
    Transform* end = GetBoneTransform(limb.end);
    if (!upper || !middle || !end) return;
    if (goal.positionWeight > 0) {
        const LimbPose pose{upper->Position(), middle->Position(), end->Position()};
        // The weight shifts the target, not the joint angles: at 0.5 the solver aims at the point
        // halfway between the animated end and the goal.
        const Vec3 target = Lerp(pose.end, goal.position, goal.positionWeight);
        // Knees bend forward and elbows back when the limb is straight and no hint says otherwise.
        const bool leg = g == static_cast<int>(IKGoal::LeftFoot) || g == static_cast<int>(IKGoal::RightFoot);
        const Vec3 bend = GetTransform().Forward() * (leg ? 1.0f : -1.0f);
        const LimbTurn turn = SolveTwoBone(pose, target, goal.hint, goal.hintWeight, bend);
        // Turning the upper bone carries the middle one with it, and the next line reads the
        // middle rotation after that. Swapping the two would apply the middle turn to a different
        // rotation.
        upper->SetRotation(turn.upper * upper->Rotation());
        middle->SetRotation(turn.middle * middle->Rotation());
    }
    // Done after the joints have turned, since their turn also rotates the end bone.
    if (goal.rotationWeight > 0) end->SetRotation(Slerp(end->Rotation(), goal.rotation, goal.rotationWeight));
}

void Animator::TurnToward(int bone, Vec3 target, float weight, float maxDegrees) {
    Transform* transform = Bone(bone);
    if (!transform || weight <= 0) return;
    const Quat rotation = transform->Rotation();
    // The way the bone faced in the bind pose is the object's forward; follow it through the bone's turn since.
    const Vec3 facing = rotation * (inverseBindRotations[static_cast<size_t>(bone)] * kForward);
    Quat turn = FromToRotation(facing, target - transform->Position());
    const float angle = Angle(turn, kIdentity);
    // Shortens a turn that goes beyond the limit: with 60 degrees allowed, a turn of 90 is cut to
    // two thirds. The weight applies to what is left, so 0.5 then gives 30 degrees.
    if (angle > maxDegrees && angle > 0) turn = Slerp(kIdentity, turn, maxDegrees / angle);
    transform->SetRotation(Slerp(kIdentity, turn, weight) * rotation);
}

void Animator::ApplyLookAt() {
    if (lookAt.weight <= 0) return;
    // A clamp of 0 allows the full 180 degrees, 0.5 allows 90, and 1 allows no turn at all.
    const float maxDegrees = kFullTurnDegrees * (1 - lookAt.clamp);
    int chest = skeleton->Find(HumanBone::Chest);
    if (chest < 0) chest = skeleton->Find(HumanBone::Spine);
    TurnToward(chest, lookAt.position, lookAt.weight * lookAt.body, maxDegrees);
    // The head follows the chest because its rotation is read after the chest has moved it, so it
    // only has to make up the remaining angle.
    TurnToward(skeleton->Find(HumanBone::Head), lookAt.position, lookAt.weight * lookAt.head, maxDegrees);
}

void Animator::ApplyBoneOverrides() {
    for (const BoneOverride& entry : boneOverrides)
        if (Transform* bone = Bone(entry.bone))
            bone->SetLocalRotation(Slerp(bone->LocalRotation(), entry.rotation, entry.weight));
    boneOverrides.clear();
}

}  // namespace Engine
