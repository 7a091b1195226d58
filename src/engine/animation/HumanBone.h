#pragma once

#include <string_view>

namespace Engine {

/// The bones a humanoid skeleton may name, whatever its own bone names are. Finger bones run proximal,
/// intermediate, distal for each finger.
enum class HumanBone {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftShoulder,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightShoulder,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    LeftToes,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
    RightToes,
    LeftThumbProximal,
    LeftThumbIntermediate,
    LeftThumbDistal,
    LeftIndexProximal,
    LeftIndexIntermediate,
    LeftIndexDistal,
    LeftMiddleProximal,
    LeftMiddleIntermediate,
    LeftMiddleDistal,
    LeftRingProximal,
    LeftRingIntermediate,
    LeftRingDistal,
    LeftLittleProximal,
    LeftLittleIntermediate,
    LeftLittleDistal,
    RightThumbProximal,
    RightThumbIntermediate,
    RightThumbDistal,
    RightIndexProximal,
    RightIndexIntermediate,
    RightIndexDistal,
    RightMiddleProximal,
    RightMiddleIntermediate,
    RightMiddleDistal,
    RightRingProximal,
    RightRingIntermediate,
    RightRingDistal,
    RightLittleProximal,
    RightLittleIntermediate,
    RightLittleDistal,
    kCount
};

inline constexpr int kHumanBoneCount = static_cast<int>(HumanBone::kCount);

/// The bone's own name ("LeftUpperArm"), which the default humanoid skeleton also uses for its bones.
std::string_view HumanBoneName(HumanBone bone);

/// The limbs two-bone IK can drive: the end bone reaches the goal, the middle bone bends toward the hint.
enum class IKGoal { LeftFoot, RightFoot, LeftHand, RightHand, kCount };
enum class IKHint { LeftKnee, RightKnee, LeftElbow, RightElbow, kCount };
inline constexpr int kIKGoalCount = static_cast<int>(IKGoal::kCount);

/// Upper, middle and end bones of a limb.
struct Limb {
    HumanBone upper, middle, end;
};
Limb LimbOf(IKGoal goal);

}  // namespace Engine
