#pragma once

#include <vector>

#include "engine/animation/Skeleton.h"

namespace Wavebreak {

/// Each bone's position in the character's own space for a pose (local placements, parents first).
std::vector<Engine::Vec3> BonePositions(const Engine::Skeleton& skeleton, const Engine::Pose& pose);
/// Each bone's matrix in the character's own space for a pose.
std::vector<Engine::Mat4> BoneMatrices(const Engine::Skeleton& skeleton, const Engine::Pose& pose);
/// How far the ankles hang below the hips in the bind pose, in metres.
float BindDrop(const Engine::Skeleton& skeleton);
/// The bone on the other side of the body (itself for a bone on the middle line).
Engine::HumanBone Opposite(Engine::HumanBone bone);

}  // namespace Wavebreak
