/*
 * Holds named assets and templates in one process-wide store. Assets are keyed by type and then by
 * name, so two types can share a name, and adding an existing name replaces its entry.
 */
#include "engine/scene/Resources.h"

#include <map>

#include "engine/scene/ObjectAccess.h"

namespace Engine::Resources {

namespace {
struct Store {
    std::map<std::type_index, std::map<std::string, std::shared_ptr<void>, std::less<>>> assets;
    std::map<std::string, Template, std::less<>> templates;
};
Store& TheStore() {
    static Store store;
    return store;
}
}  // namespace

namespace Detail {

void Put(std::type_index type, std::string name, std::shared_ptr<void> asset) {
    TheStore().assets[type][std::move(name)] = std::move(asset);
}

std::shared_ptr<void> Take(std::type_index type, std::string_view name) {
    const auto& assets = TheStore().assets;
    const auto ofType = assets.find(type);
    if (ofType == assets.end()) return nullptr;
    const auto found = ofType->second.find(name);
    return found == ofType->second.end() ? nullptr : found->second;
}

// Templates handed out by reference die here, as do assets that no one else shares.
void Clear() {
    TheStore() = Store{};
}

}  // namespace Detail

void AddTemplate(Template source) {
    // The key is a copy because source is moved into the map whole and keeps its own name.
    std::string name = source.name;
    TheStore().templates[std::move(name)] = std::move(source);
}

const Template& GetTemplate(std::string_view name) {
    static const Template none;
    const auto& templates = TheStore().templates;
    const auto found = templates.find(name);
    return found == templates.end() ? none : found->second;
}

}  // namespace Engine::Resources
