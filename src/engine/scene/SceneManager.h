#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Scene.h"

namespace Engine {

/// Scenes by build index and name; one is active at a time, beside the scene of objects kept across loads.
namespace Scenes {

using Builder = std::function<void(Scene&)>;

/// Makes a scene loadable; a second registration under the same index replaces the first. The builder fills a fresh
/// scene with its objects; nothing in it is active until the builder returns, then everything activates together, so
/// each creation callback sees the whole scene.
void Register(int buildIndex, std::string name, Builder builder);
bool Exists(std::string_view name);
bool Exists(int buildIndex);
/// The scene's build index, or -1.
int IndexOf(std::string_view name);

/// At the end of the frame, destroys the active scene (not the kept objects) and builds the named one. False when
/// no such scene is registered.
bool Load(int buildIndex);
bool Load(std::string_view name);
/// Whether a load is waiting for the end of the frame.
bool LoadPending();

Scene& Active();
/// Objects kept across loads live here.
Scene& Kept();
/// Moves a root object, with its children, to the kept scene.
void KeepAcrossLoads(Object& root);

/// The first match over the active and the kept scene.
Object* Find(std::string_view nameOrPath, bool includeInactive = false);
Object* FindWithTag(std::string_view tag);
std::vector<Object*> FindAllWithTag(std::string_view tag);
template <class T>
T* FindAnyOf(bool includeInactive = false) {
    if (T* found = Active().FindAnyOf<T>(includeInactive)) return found;
    return Kept().FindAnyOf<T>(includeInactive);
}
template <class T>
std::vector<T*> FindAllOf(bool includeInactive = false) {
    auto found = Active().FindAllOf<T>(includeInactive);
    for (T* each : Kept().FindAllOf<T>(includeInactive)) found.push_back(each);
    return found;
}

}  // namespace Scenes

/// Into the active scene, or the scene of `parent`.
Object& Instantiate(const Template& source, Vec3 position = {}, Quat rotation = kIdentity, Object* parent = nullptr);
Object& Instantiate(const Object& original, Vec3 position, Quat rotation, Object* parent = nullptr);

}  // namespace Engine
