#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "engine/scene/Scene.h"

namespace Engine {

/// Assets by name, as content registers them at start-up: templates, settings assets, pictures, clips. Each name is
/// unique per type.
namespace Resources {

namespace Detail {
void Put(std::type_index type, std::string name, std::shared_ptr<void> asset);
std::shared_ptr<void> Take(std::type_index type, std::string_view name);
}  // namespace Detail

template <class T>
void Add(std::string name, std::shared_ptr<T> asset) {
    // The store holds assets untyped, under their type.
    std::shared_ptr<void> untyped = std::move(asset);
    Detail::Put(typeid(T), std::move(name), std::move(untyped));
}
/// Null when nothing of that type has that name.
template <class T>
T* Load(std::string_view name) {
    return static_cast<T*>(Detail::Take(typeid(T), name).get());
}
template <class T>
std::shared_ptr<T> Share(std::string_view name) {
    return std::static_pointer_cast<T>(Detail::Take(typeid(T), name));
}

void AddTemplate(Template source);
/// An empty template when none has that name.
const Template& GetTemplate(std::string_view name);

}  // namespace Resources
}  // namespace Engine
