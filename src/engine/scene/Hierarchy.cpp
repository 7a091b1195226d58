/*
 * Builds and rearranges the object tree: creating objects, moving subtrees between parents or
 * scenes, and reordering siblings. A unique_ptr in the parent's child list or the scene's root
 * list owns each object, while its parent and scene pointers are set separately, so list and
 * pointers must change together. Reparenting detaches, fixes the pointers, reattaches, and
 * refreshes activity last.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/ObjectAccess.h"

namespace Engine {

namespace {
constexpr float kTinyScale = 1e-12f;

// A near-zero divisor leaves the value as it is, so a flattened parent yields no infinite local
// scale: 6 by 2 gives 3, 6 by 0 stays 6.
float SafeDivide(float value, float by) {
    return std::fabs(by) < kTinyScale ? value : value / by;
}
}  // namespace

void ObjectAccess::MoveToScene(Object& object, Scene& scene) {
    object.scene = &scene;
    for (const auto& child : object.children) MoveToScene(*child, scene);
}

Object& ObjectAccess::Make(Scene& scene, std::string name, Object* parent) {
    Scene& home = parent ? *parent->scene : scene;
    auto made = std::make_unique<Object>(home, std::move(name));
    Object& object = *made;
    object.parent = parent;
    // Objects made while the scene is building start inactive, whatever their parent's state.
    object.activeInHierarchy = (!parent || parent->activeInHierarchy) && !home.building;
    (parent ? parent->children : home.roots).push_back(std::move(made));
    return object;
}

void ObjectAccess::Place(Object& root, Vec3 position, const Quat& rotation) {
    root.transform.localPosition = position;
    root.transform.localRotation = Normalized(rotation);
    root.transform.MarkChanged();
}

void Object::SetParent(Object* newParent, bool keepWorldPose) {
    if (newParent == parent) return;
    if (newParent && newParent->IsChildOf(*this)) {
        Log::Error("{} cannot become a child of its own descendant {}", name, newParent->name);
        return;
    }
    // The world pose must be read while the old parent is still linked; afterwards it would be
    // computed against the new one.
    const Vec3 position = transform.Position();
    const Quat rotation = transform.Rotation();
    const Vec3 scale = transform.LossyScale();
    std::unique_ptr<Object> self = ObjectAccess::Detach(*this);
    Scene& target = newParent ? *newParent->scene : *scene;
    if (&target != scene) ObjectAccess::MoveToScene(*this, target);
    parent = newParent;
    (newParent ? newParent->children : target.roots).push_back(std::move(self));
    transform.MarkChanged();
    if (keepWorldPose) {
        transform.SetPositionAndRotation(position, rotation);
        const Vec3 parentScale = newParent ? newParent->transform.LossyScale() : Vec3{1, 1, 1};
        transform.SetLocalScale({SafeDivide(scale.x, parentScale.x), SafeDivide(scale.y, parentScale.y),
                                 SafeDivide(scale.z, parentScale.z)});
    }
    // Comes last because callbacks may run here, and they should find the final parent, scene and
    // pose.
    ObjectAccess::Refresh(*this);
}

int Object::SiblingIndex() const {
    const auto& siblings = ObjectAccess::Siblings(const_cast<Object&>(*this));
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = ObjectAccess::Siblings(*this);
    const int from = SiblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from < 0 || from == to) return;
    auto first = siblings.begin();
    // Rotating shifts only the entries between both places: moving 1 to 3 turns A B C D into A C D
    // B.
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
}

void Object::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(ObjectAccess::Siblings(*this).size()) - 1);
}

}  // namespace Engine
