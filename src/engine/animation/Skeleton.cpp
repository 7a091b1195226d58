/*
 * Stores bones in one flat list where a parent comes before its children. Add keeps that order,
 * and BindMatrices and BuildObjects depend on it to finish in a single forward pass, looking up
 * the parent's result as they go.
 */
#include "engine/animation/Skeleton.h"

#include "engine/math/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace Engine {

int Skeleton::Add(std::string name, int parent, BoneLocal bind) {
    // Count is still the old size here, so a parent that does not exist yet, the bone itself
    // included, becomes -1: with 3 bones, parent 3 is replaced.
    bones.push_back({std::move(name), parent < Count() ? parent : -1, bind});
    return Count() - 1;
}

int Skeleton::Add(std::string name, int parent, BoneLocal bind, HumanBone role) {
    const int index = Add(std::move(name), parent, bind);
    // Adding a second bone with the same role moves the mapping to it.
    human[static_cast<size_t>(role)] = index;
    return index;
}

int Skeleton::Find(std::string_view name) const {
    for (int i = 0; i < Count(); ++i)
        if (bones[static_cast<size_t>(i)].name == name) return i;
    return -1;
}

Pose Skeleton::BindPose() const {
    Pose pose;
    pose.reserve(bones.size());
    for (const Bone& bone : bones) pose.push_back(bone.bind);
    return pose;
}

std::vector<Mat4> Skeleton::BindMatrices() const {
    std::vector<Mat4> matrices;
    matrices.reserve(bones.size());
    for (const Bone& bone : bones) {
        const Mat4 local = TRS(bone.bind.position, bone.bind.rotation, bone.bind.scale);
        matrices.push_back(bone.parent < 0 ? local : matrices[static_cast<size_t>(bone.parent)] * local);
    }
    return matrices;
}

bool Skeleton::IsBelow(int bone, int ancestor) const {
    // The walk ends at a root's -1, so an ancestor of -1 is never found.
    for (int at = bone; at >= 0; at = bones[static_cast<size_t>(at)].parent)
        if (at == ancestor) return true;
    return false;
}

std::vector<Object*> Skeleton::BuildObjects(Object& root) const {
    std::vector<Object*> made;
    made.reserve(bones.size());
    for (const Bone& bone : bones) {
        Object& parent = bone.parent < 0 ? root : *made[static_cast<size_t>(bone.parent)];
        Object* object = nullptr;
        for (const auto& child : parent.Children())
            if (child->name == bone.name) object = child.get();
        if (!object) object = &root.OwnerScene().CreateObject(bone.name, &parent);
        // Reused objects are put back in the bind pose too.
        object->transform.SetLocalPosition(bone.bind.position);
        object->transform.SetLocalRotation(bone.bind.rotation);
        object->transform.SetLocalScale(bone.bind.scale);
        made.push_back(object);
    }
    return made;
}

}  // namespace Engine
