#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// A function that fills an inactive root object with components and children. Instantiating it names the root
/// "<name>(Clone)", places it, and activates it, which runs the creation callbacks.
struct Template {
    std::string name;
    std::function<void(Object& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// A set of root objects, loaded and unloaded together. Owned by the runtime's scene list.
class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }
    /// -1 for the scene that holds objects kept across loads.
    int BuildIndex() const { return buildIndex; }

    /// A new active object, a root or the last child of `parent`.
    Object& CreateObject(std::string objectName, Object* parent = nullptr);
    /// Builds the template inactive, places it (world pose, or local under `parent`) and activates it.
    Object& Instantiate(const Template& source, Vec3 position = {}, Quat rotation = kIdentity,
                        Object* parent = nullptr);
    /// A deep copy of a live object tree named "<name>(Clone)"; references into the copied tree point at the copies.
    /// Placed like a template: at that world pose, or that local pose under `parent`; without a pose, the copy takes
    /// the original's local pose. Components whose `Clone` gives null are left out, with a warning.
    Object& Instantiate(const Object& original, Vec3 position, Quat rotation, Object* parent = nullptr);
    Object& Instantiate(const Object& original, Object* parent = nullptr);

    std::vector<Object*> Roots() const;
    /// The first active object of that name, or at the end of that path ("Canvas/Panel" below any object named
    /// Canvas, "/Canvas/Panel" below a root); null when none.
    Object* Find(std::string_view nameOrPath, bool includeInactive = false) const;
    Object* FindWithTag(std::string_view tag) const;
    std::vector<Object*> FindAllWithTag(std::string_view tag) const;
    template <class T>
    T* FindAnyOf(bool includeInactive = false) const {
        for (const auto& root : roots)
            if (T* found = root->GetInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAllOf(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& root : roots)
            for (T* each : root->GetAllInChildren<T>(includeInactive)) found.push_back(each);
        return found;
    }

private:
    friend class Object;
    friend struct SceneAccess;
    friend struct ObjectAccess;

    std::string name;
    int buildIndex;
    bool building = false;  ///< While its builder runs, nothing in it is active; all activate together after.
    std::vector<std::unique_ptr<Object>> roots;
};

/// Destroys the object, its children and components at the end of the frame (or after `delay` scaled seconds).
/// It reads as destroyed at once: `Ref`s to it still resolve until then, but `IsDestroyed` is true.
void Destroy(Object& object, float delay = 0);
void Destroy(Component& component, float delay = 0);
/// Destroys at once; not from inside a callback of the object itself.
void DestroyImmediate(Object& object);

}  // namespace Engine
