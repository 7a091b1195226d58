/*
 * Turns humanoid enum values into data: a bone into its name through a table, and an IK goal into
 * the three bones of its limb. Both are pure lookups with no state.
 */
#include "engine/animation/HumanBone.h"

#include <array>

namespace Engine {
namespace {

// Indexed by the enum's numeric value, so the entries must stay in exactly the order of HumanBone;
// LeftHand, for instance, is 8 in both. A swapped pair would still compile and silently give wrong
// names.
constexpr std::array<std::string_view, kHumanBoneCount> kNames{
    "Hips",
    "Spine",
    "Chest",
    "Neck",
    "Head",
    "LeftShoulder",
    "LeftUpperArm",
    "LeftLowerArm",
    "LeftHand",
    "RightShoulder",
    "RightUpperArm",
    "RightLowerArm",
    "RightHand",
    "LeftUpperLeg",
    "LeftLowerLeg",
    "LeftFoot",
    "LeftToes",
    "RightUpperLeg",
    "RightLowerLeg",
    "RightFoot",
    "RightToes",
    "LeftThumbProximal",
    "LeftThumbIntermediate",
    "LeftThumbDistal",
    "LeftIndexProximal",
    "LeftIndexIntermediate",
    "LeftIndexDistal",
    "LeftMiddleProximal",
    "LeftMiddleIntermediate",
    "LeftMiddleDistal",
    "LeftRingProximal",
    "LeftRingIntermediate",
    "LeftRingDistal",
    "LeftLittleProximal",
    "LeftLittleIntermediate",
    "LeftLittleDistal",
    "RightThumbProximal",
    "RightThumbIntermediate",
    "RightThumbDistal",
    "RightIndexProximal",
    "RightIndexIntermediate",
    "RightIndexDistal",
    "RightMiddleProximal",
    "RightMiddleIntermediate",
    "RightMiddleDistal",
    "RightRingProximal",
    "RightRingIntermediate",
    "RightRingDistal",
    "RightLittleProximal",
    "RightLittleIntermediate",
    "RightLittleDistal",
};

}  // namespace

std::string_view HumanBoneName(HumanBone bone) {
    const int index = static_cast<int>(bone);
    // Out-of-range values, kCount included, give an empty view instead of reading past the table.
    return index >= 0 && index < kHumanBoneCount ? kNames[static_cast<size_t>(index)] : std::string_view{};
}

Limb LimbOf(IKGoal goal) {
    switch (goal) {
        case IKGoal::LeftFoot: return {HumanBone::LeftUpperLeg, HumanBone::LeftLowerLeg, HumanBone::LeftFoot};
        case IKGoal::RightFoot: return {HumanBone::RightUpperLeg, HumanBone::RightLowerLeg, HumanBone::RightFoot};
        case IKGoal::LeftHand: return {HumanBone::LeftUpperArm, HumanBone::LeftLowerArm, HumanBone::LeftHand};
        // Takes RightHand and also any other value, so a limb always comes back.
        default: return {HumanBone::RightUpperArm, HumanBone::RightLowerArm, HumanBone::RightHand};
    }
}

}  // namespace Engine
