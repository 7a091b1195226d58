#include <algorithm>
#include <typeinfo>

#include "engine/scene/ObjectAccess.h"

namespace Engine {

namespace {
struct HandlePair {
    Handle original;
    Handle copy;
};

bool ByOriginal(const HandlePair& a, const HandlePair& b) {
    return a.original.index < b.original.index;
}

/// Copies `source` and what lies below it under `parent`, or as an inactive root of `scene`. Nothing in the copy is
/// active while it is built.
Object& CopyTree(const Object& source, Scene& scene, Object* parent, std::vector<HandlePair>& copies) {
    Object& copy = scene.CreateObject(source.name, parent);
    ObjectAccess::SetActiveFlag(copy, parent ? source.ActiveSelf() : false);
    copy.tag = source.tag;
    copy.layer = source.layer;
    copy.transform.SetLocalPosition(source.transform.LocalPosition());
    copy.transform.SetLocalRotation(source.transform.LocalRotation());
    copy.transform.SetLocalScale(source.transform.LocalScale());
    copies.push_back({source.GetHandle(), copy.GetHandle()});
    for (const auto& component : source.Components()) {
        if (ObjectAccess::Going(*component)) continue;
        std::unique_ptr<Component> clone = component->Clone();
        if (!clone) {
            Log::Warning("{}: a {} cannot be copied and is left out", source.name, typeid(*component).name());
            continue;
        }
        copies.push_back({component->GetHandle(), clone->GetHandle()});
        ObjectAccess::AttachTo(copy, std::move(clone));
    }
    for (const auto& child : source.Children()) CopyTree(*child, scene, &copy, copies);
    return copy;
}

/// Points every reference copied along with the tree at the copy of what it pointed at.
void Remap(const std::vector<Handle*>& refs, std::vector<HandlePair>& copies) {
    std::sort(copies.begin(), copies.end(), ByOriginal);
    for (Handle* ref : refs) {
        const auto found = std::lower_bound(copies.begin(), copies.end(), HandlePair{*ref, {}}, ByOriginal);
        if (found != copies.end() && found->original == *ref) *ref = found->copy;
    }
}
}  // namespace

Object& Scene::Instantiate(const Object& original, Vec3 position, Quat rotation, Object* parent) {
    std::vector<Handle*> refs;
    std::vector<HandlePair> copies;
    // Built as an inactive root: nothing runs before the references point where they should, and a parent inside
    // the original cannot be copied into itself.
    std::vector<Handle*>* outer = Detail::CollectCopiedRefs(&refs);
    Object& copy = CopyTree(original, *this, nullptr, copies);
    Detail::CollectCopiedRefs(outer);
    Remap(refs, copies);
    copy.name = original.name + "(Clone)";
    if (parent) copy.SetParent(parent, false);
    ObjectAccess::Place(copy, position, rotation);
    copy.SetActive(original.ActiveSelf());
    return copy;
}

Object& Scene::Instantiate(const Object& original, Object* parent) {
    return Instantiate(original, original.transform.LocalPosition(), original.transform.LocalRotation(), parent);
}

}  // namespace Engine
