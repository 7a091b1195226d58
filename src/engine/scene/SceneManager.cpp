/*
 * Keeps the list of loadable scenes and swaps the active one. Load merely records a request in the
 * runtime's state; RunPendingLoad, called near the end of Step, carries it out by unloading the
 * old scene and running the new one's builder. Searches across scenes look in the active scene
 * first, then in the kept one.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/scene/ObjectAccess.h"

namespace Engine {

namespace {
struct Registered {
    int buildIndex;
    std::string name;
    Scenes::Builder builder;
};

// Lives outside the runtime's state and is made on first use, so scenes can be registered before a
// runtime exists. The runtime's destructor empties it through Clear.
std::vector<Registered>& Registry() {
    static std::vector<Registered> registry;
    return registry;
}

// The pointer is into the registry's vector, so it holds only until the next Register or Clear.
const Registered* ByIndex(int buildIndex) {
    for (const Registered& scene : Registry())
        if (scene.buildIndex == buildIndex) return &scene;
    return nullptr;
}

// Names need not be unique; the entry nearest the front of the list wins. Registering an index
// again moves its entry to the back.
const Registered* ByName(std::string_view name) {
    for (const Registered& scene : Registry())
        if (scene.name == name) return &scene;
    return nullptr;
}
}  // namespace

namespace Scenes {

void Register(int buildIndex, std::string name, Builder builder) {
    auto& registry = Registry();
    std::erase_if(registry, [&](const Registered& scene) { return scene.buildIndex == buildIndex; });
    registry.push_back({buildIndex, std::move(name), std::move(builder)});
}

bool Exists(std::string_view name) {
    return ByName(name) != nullptr;
}
bool Exists(int buildIndex) {
    return ByIndex(buildIndex) != nullptr;
}
int IndexOf(std::string_view name) {
    const Registered* scene = ByName(name);
    return scene ? scene->buildIndex : -1;
}

// A later request in the same frame replaces an earlier one. An unknown index leaves a pending
// request as it was.
bool Load(int buildIndex) {
    if (!Exists(buildIndex)) {
        Log::Warning("no scene has the build index {}", buildIndex);
        return false;
    }
    Runtime::State& state = CurrentState();
    state.pendingLoad = buildIndex;
    state.loadPending = true;
    return true;
}

bool Load(std::string_view name) {
    const Registered* scene = ByName(name);
    if (!scene) {
        Log::Warning("no scene is named {}", name);
        return false;
    }
    // The name is resolved to an index now; if that index is registered anew before the frame
    // ends, the new entry is what loads.
    return Load(scene->buildIndex);
}

bool LoadPending() {
    return Runtime::Exists() && CurrentState().loadPending;
}

Scene& Active() {
    return *CurrentState().active;
}
Scene& Kept() {
    return *CurrentState().kept;
}

// Only roots can move between scenes, so an object with a parent is first made a root. This
// happens even if it is already in the kept scene, where a child thus becomes a root of its own.
void KeepAcrossLoads(Object& root) {
    if (root.Parent()) {
        Log::Warning("{} is kept across loads with its parent's pose let go", root.name);
        root.SetParent(nullptr, true);
    }
    Scene& kept = Kept();
    if (&root.OwnerScene() == &kept) return;
    // `owned` holds the object while it belongs to no list; without the push below, it would be
    // destroyed on return. The sibling list is looked up after the move, when the object already
    // belongs to the kept scene.
    std::unique_ptr<Object> owned = ObjectAccess::Detach(root);
    ObjectAccess::MoveToScene(root, kept);
    ObjectAccess::Siblings(root).push_back(std::move(owned));
}

Object* Find(std::string_view nameOrPath, bool includeInactive) {
    if (Object* found = Active().Find(nameOrPath, includeInactive)) return found;
    return Kept().Find(nameOrPath, includeInactive);
}

Object* FindWithTag(std::string_view tag) {
    if (Object* found = Active().FindWithTag(tag)) return found;
    return Kept().FindWithTag(tag);
}

std::vector<Object*> FindAllWithTag(std::string_view tag) {
    std::vector<Object*> found = Active().FindAllWithTag(tag);
    for (Object* each : Kept().FindAllWithTag(tag)) found.push_back(each);
    return found;
}

namespace Detail {

void RunPendingLoad(Runtime::State& state) {
    if (!state.loadPending) return;
    // Cleared before any callback runs, so a Load called during the unload or by the builder stays
    // pending for the end of the next frame.
    state.loadPending = false;
    const Registered* entry = ByIndex(state.pendingLoad);
    // The registry may have been cleared since the request; the current scene then stays.
    if (!entry) return;
    // Callbacks and the builder may register scenes; keep our own copy of the entry.
    const Registered load = *entry;
    // Unloaded while it is still the active scene, so its destroy callbacks do not meet a
    // half-built successor.
    ObjectAccess::Unload(*state.active);
    state.active = std::make_unique<Scene>(load.name, load.buildIndex);
    Scene& scene = *state.active;
    // Everything the builder makes activates together, so each creation callback can find the whole scene.
    ObjectAccess::SetBuilding(scene, true);
    if (load.builder) load.builder(scene);
    // The flag must be down before the roots are refreshed, because nothing in a scene is active
    // while it is being built.
    ObjectAccess::SetBuilding(scene, false);
    ObjectAccess::RefreshRoots(scene);
}

void Clear() {
    Registry().clear();
}

}  // namespace Detail
}  // namespace Scenes

// With a parent in the kept scene, the new object is made there too and outlives the next load.
Object& Instantiate(const Template& source, Vec3 position, Quat rotation, Object* parent) {
    Scene& scene = parent ? parent->OwnerScene() : Scenes::Active();
    return scene.Instantiate(source, position, rotation, parent);
}

Object& Instantiate(const Object& original, Vec3 position, Quat rotation, Object* parent) {
    Scene& scene = parent ? parent->OwnerScene() : Scenes::Active();
    return scene.Instantiate(original, position, rotation, parent);
}

}  // namespace Engine
