/*
 * Supplies the skeleton, clips, graph helpers and fixture that the animation tests share. MakeRig
 * builds the bones, and MarkerClip makes clips that write a known x into the spine. State, To and
 * AtExit put those clips into a controller, and Animate compiles it and gives it to the character.
 * After a Step, Marker() and BoneOf read the result from the bone objects, which share their
 * indices with the skeleton's bones.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../scene/Probe.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"

namespace Engine::Testing {

/// A small humanoid: hips at 1 m, a spine chain to the head, arms of two 0.3 m bones, legs of two 0.45 m bones.
inline std::shared_ptr<Skeleton> MakeRig() {
    // Add returns the new bone's index, which its children pass as their parent, so a parent has
    // to be added before its children. Marker() relies on the spine being added second.
    auto rig = std::make_shared<Skeleton>();
    // Offsets are relative to the parent: the head stands at 1 + 0.1 + 0.3 + 0.3 = 1.7 m and the
    // feet at 1 - 0.45 - 0.45 = 0.1 m.
    const auto at = [](float x, float y, float z) { return BoneLocal{{x, y, z}}; };
    const int hips = rig->Add("Hips", -1, at(0, 1, 0), HumanBone::Hips);
    const int spine = rig->Add("Spine", hips, at(0, 0.1f, 0), HumanBone::Spine);
    const int chest = rig->Add("Chest", spine, at(0, 0.3f, 0), HumanBone::Chest);
    rig->Add("Head", chest, at(0, 0.3f, 0), HumanBone::Head);
    const int leftArm = rig->Add("LeftUpperArm", chest, at(-0.2f, 0.2f, 0), HumanBone::LeftUpperArm);
    const int leftFore = rig->Add("LeftLowerArm", leftArm, at(-0.3f, 0, 0), HumanBone::LeftLowerArm);
    const int leftHand = rig->Add("LeftHand", leftFore, at(-0.3f, 0, 0), HumanBone::LeftHand);
    rig->Add("LeftIndexProximal", leftHand, at(-0.05f, 0, 0), HumanBone::LeftIndexProximal);
    const int rightArm = rig->Add("RightUpperArm", chest, at(0.2f, 0.2f, 0), HumanBone::RightUpperArm);
    const int rightFore = rig->Add("RightLowerArm", rightArm, at(0.3f, 0, 0), HumanBone::RightLowerArm);
    rig->Add("RightHand", rightFore, at(0.3f, 0, 0), HumanBone::RightHand);
    const int leftLeg = rig->Add("LeftUpperLeg", hips, at(-0.1f, 0, 0), HumanBone::LeftUpperLeg);
    const int leftShin = rig->Add("LeftLowerLeg", leftLeg, at(0, -0.45f, 0), HumanBone::LeftLowerLeg);
    rig->Add("LeftFoot", leftShin, at(0, -0.45f, 0), HumanBone::LeftFoot);
    const int rightLeg = rig->Add("RightUpperLeg", hips, at(0.1f, 0, 0), HumanBone::RightUpperLeg);
    const int rightShin = rig->Add("RightLowerLeg", rightLeg, at(0, -0.45f, 0), HumanBone::RightLowerLeg);
    rig->Add("RightFoot", rightShin, at(0, -0.45f, 0), HumanBone::RightFoot);
    return rig;
}

/// A clip that holds the spine at local x = `marker`, so the spine's x shows how much of the clip is in the pose.
inline std::shared_ptr<AnimationClip> MarkerClip(std::string name, float marker, float length = 1, bool loop = true) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), length, loop);
    BoneTrack track;
    track.bone = "Spine";
    // Both keys hold the same value, so the marker doesn't depend on the time within the clip. The
    // y of 0.1 repeats the spine's offset in the rig, so that only x departs from the bind pose.
    // Blends read directly: 0 and 4 mixed at a quarter give 1.
    track.positions = {{0, {marker, 0.1f, 0}}, {length, {marker, 0.1f, 0}}};
    clip->tracks.push_back(std::move(track));
    return clip;
}

inline StateDef State(std::string name, ClipPtr clip) {
    StateDef state;
    state.name = std::move(name);
    state.motion.clip = std::move(clip);
    return state;
}

// With the default duration of 0 the transition cuts at once; otherwise it fades over that many
// seconds.
inline Transition To(std::string state, std::vector<Condition> conditions, float duration = 0) {
    Transition transition;
    transition.to = std::move(state);
    transition.conditions = std::move(conditions);
    transition.duration = duration;
    return transition;
}

// The exit time is normalised while the duration is in seconds: 1 means the end of the clip, and
// 0.5 in a 2 s clip means 1 s in. Conditions may be added to the result, and must then hold as
// well.
inline Transition AtExit(std::string state, float exitTime, float duration = 0) {
    Transition transition = To(std::move(state), {}, duration);
    transition.hasExitTime = true;
    transition.exitTime = exitTime;
    return transition;
}

/// A scene with the animation system running, and a character built on the rig.
class AnimatorTest : public SceneTest {
protected:
    AnimationSystem system;
    // Members are initialised in the order they are declared, so the rig and the character have to
    // stay above boneObjects, which is built from both.
    std::shared_ptr<Skeleton> rig = MakeRig();
    Object& character = Active().CreateObject("Character");
    std::vector<Object*> boneObjects = rig->BuildObjects(character);

    Animator& Animate(std::shared_ptr<AnimatorController> controller) {
        // Compiling comes before the animator is added, so callers finish their edits to the graph
        // before they call this.
        controller->Compile();
        return character.Add<Animator>(std::move(controller), rig);
    }
    // Index 1 is the spine, the second bone MakeRig adds.
    float Marker() const { return boneObjects[1]->transform.LocalPosition().x; }
    // The bone must exist in the rig, since the index is used without a check.
    Transform& BoneOf(HumanBone bone) { return boneObjects[static_cast<size_t>(rig->Find(bone))]->transform; }
};

}  // namespace Engine::Testing
