#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Scene;

/// A scene object: a name, a tag, a layer, a transform, ordered children and components, all owned by it.
/// Objects are made by a `Scene` (directly or from a template) and destroyed with `Destroy`.
class Object : public Trackable {
public:
    static constexpr int kLayerCount = 32;

    std::string name;
    std::string tag{"Untagged"};
    /// 0 to 31.
    int layer = 0;
    Transform transform{*this};

    Object(Scene& scene, std::string name);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override;

    /// Unique in the process, never reused.
    int InstanceId() const { return instanceId; }
    Scene& OwnerScene() const { return *scene; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// Runs the enable or disable callbacks of everything below that changes state, and, at the first activation,
    /// the creation callbacks.
    void SetActive(bool active);
    /// Destroyed, or waiting for the end of the frame to be.
    bool IsDestroyed() const { return destroyed; }
    bool CompareTag(std::string_view other) const { return tag == other; }

    Object* Parent() const { return parent; }
    Object& Root();
    const std::vector<std::unique_ptr<Object>>& Children() const { return children; }
    size_t ChildCount() const { return children.size(); }
    Object& Child(size_t index) const { return *children.at(index); }
    /// Null makes it a root of its scene. With `keepWorldPose` the world position, rotation and scale stay.
    void SetParent(Object* newParent, bool keepWorldPose = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// True for the object itself too.
    bool IsChildOf(const Object& ancestor) const;
    /// A descendant by a path of names ("Hand/Gun"), inactive ones included; null when there is none.
    Object* Find(std::string_view path) const;

    /// Adds a component and, when the object is live, runs its creation and enable callbacks at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    template <class T>
    T* Get() const {
        for (const auto& component : components)
            if (auto* match = dynamic_cast<T*>(component.get()); match && !IsGoing(*component)) return match;
        return nullptr;
    }
    /// The existing component of that type, or a new one.
    template <class T>
    T& Require() {
        if (T* found = Get<T>()) return *found;
        return Add<T>();
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        for (const auto& component : components)
            if (auto* match = dynamic_cast<T*>(component.get()); match && !IsGoing(*component)) found.push_back(match);
        return found;
    }
    /// This object first, then its descendants depth-first.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* own = Get<T>()) return own;
        for (const auto& child : children)
            if (T* found = child->GetInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    /// This object first, then its ancestors.
    template <class T>
    T* GetInParent() const {
        for (const Object* at = this; at; at = at->parent)
            if (T* found = at->Get<T>()) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// Calls `OnMessage` on every live component; true when one answered.
    bool SendMessage(const Message& message) const;

private:
    friend class Scene;
    friend class Component;
    friend struct ObjectAccess;

    void Attach(std::unique_ptr<Component> component);
    static bool IsGoing(const Component& component);
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (T* own : GetAll<T>()) found.push_back(own);
        for (const auto& child : children) child->CollectInChildren(found, includeInactive);
    }

    Scene* scene;
    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    int instanceId;
    bool activeSelf = true;
    bool activeInHierarchy = false;  ///< Kept current by every change of activity, parent or scene load.
    bool destroyed = false;
};

template <class T>
T* Component::Get() const {
    return owner->Get<T>();
}
template <class T>
T& Component::Require() const {
    return owner->Require<T>();
}

}  // namespace Engine
