/*
 * Places a skeleton's bones in character space and pairs left bones with right ones. The matrices
 * are chained from parent to child, and positions and the hip height are read from them.
 */
#include "content/characters/PoseMath.h"

#include <string_view>

#include "engine/math/Math.h"

namespace Wavebreak {

using namespace Engine;

std::vector<Mat4> BoneMatrices(const Skeleton& skeleton, const Pose& pose) {
    std::vector<Mat4> matrices(pose.size());
    for (size_t i = 0; i < pose.size(); ++i) {
        const Mat4 local = TRS(pose[i].position, pose[i].rotation, pose[i].scale);
        const int parent = skeleton.bones[i].parent;
        // The parent's matrix must be ready by now, so parents come before children in the
        // skeleton, and the pose may not have more entries than the skeleton has bones.
        matrices[i] = parent < 0 ? local : matrices[static_cast<size_t>(parent)] * local;
    }
    return matrices;
}

std::vector<Vec3> BonePositions(const Skeleton& skeleton, const Pose& pose) {
    std::vector<Vec3> positions;
    for (const Mat4& matrix : BoneMatrices(skeleton, pose)) positions.push_back(Vec3(matrix[3]));
    return positions;
}

float BindDrop(const Skeleton& skeleton) {
    const std::vector<Vec3> places = BonePositions(skeleton, skeleton.BindPose());
    return places[static_cast<size_t>(skeleton.Find(HumanBone::Hips))].y -
           places[static_cast<size_t>(skeleton.Find(HumanBone::LeftFoot))].y;
}

HumanBone Opposite(HumanBone bone) {
    const std::string_view name = HumanBoneName(bone);
    const bool left = name.starts_with("Left");
    const bool right = name.starts_with("Right");
    if (!left && !right) return bone;
    // Cutting four or five letters and swapping the prefix turns LeftFoot into RightFoot. A name
    // without a partner falls through to the bone itself.
    const std::string other = std::string(left ? "Right" : "Left") + std::string(name.substr(left ? 4 : 5));
    for (int i = 0; i < kHumanBoneCount; ++i)
        if (HumanBoneName(static_cast<HumanBone>(i)) == other) return static_cast<HumanBone>(i);
    return bone;
}

}  // namespace Wavebreak
