#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/HumanBone.h"
#include "engine/animation/Pose.h"

namespace Engine {

class Object;

/// A bone hierarchy with its bind pose and its humanoid map. Parents come before their children; a parent of -1
/// means the bone hangs from the animated object itself. Shared by every character built on it.
struct Skeleton {
    struct Bone {
        std::string name;
        int parent = -1;
        BoneLocal bind;
    };

    std::vector<Bone> bones;
    /// The skeleton's bone for each humanoid bone, or -1.
    std::array<int, kHumanBoneCount> human;

    Skeleton() { human.fill(-1); }

    /// Appends a bone and returns its index; `parent` must already exist. With a humanoid role it is mapped too.
    int Add(std::string name, int parent, BoneLocal bind);
    int Add(std::string name, int parent, BoneLocal bind, HumanBone role);
    /// -1 when there is no such bone.
    int Find(std::string_view name) const;
    int Find(HumanBone bone) const { return human[static_cast<size_t>(bone)]; }
    int Count() const { return static_cast<int>(bones.size()); }

    /// The bind pose as a pose.
    Pose BindPose() const;
    /// Each bone's bind matrix in the skeleton's own space (the animated object's), indexed like the bones.
    std::vector<Mat4> BindMatrices() const;
    /// Whether `bone` is `ancestor` or lies below it.
    bool IsBelow(int bone, int ancestor) const;

    /// Builds the bone objects under `root` in their bind pose, named like the bones, and returns them in bone
    /// order. A bone object that already exists under that name is reused.
    std::vector<Object*> BuildObjects(Object& root) const;
};

}  // namespace Engine
