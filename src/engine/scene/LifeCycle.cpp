#include "engine/scene/ObjectAccess.h"
#include "engine/scene/ScratchList.h"

namespace Engine {

namespace {
struct ScratchLists {
    std::deque<std::vector<TrackedComponent>> lists;  // a deque keeps each list in place as more are added
    size_t depth = 0;
};
ScratchLists& Scratch() {
    static ScratchLists scratch;
    return scratch;
}

bool ParentActive(const Object& object) {
    return !object.Parent() || object.Parent()->ActiveInHierarchy();
}
}  // namespace

ScratchList::ScratchList() {
    ScratchLists& scratch = Scratch();
    if (scratch.depth == scratch.lists.size()) scratch.lists.emplace_back();
    list = &scratch.lists[scratch.depth++];
}

ScratchList::~ScratchList() {
    list->clear();
    --Scratch().depth;
}

void ObjectAccess::Register(Component& component) {
    if (!Runtime::Exists()) return;
    CurrentState().components.push_back({&component, component.GetHandle()});
}

void ObjectAccess::QueueStart(Component& component) {
    if (component.startQueued || !Runtime::Exists()) return;
    component.startQueued = true;
    CurrentState().pendingStart.push_back({&component, component.GetHandle()});
}

void ObjectAccess::Sync(Component& component) {
    Object& owner = *component.owner;
    if (!owner.activeInHierarchy && component.routineCount) StopRoutines(component);
    if (!component.created && owner.activeInHierarchy && !component.destroying) {
        component.created = true;
        component.OnCreate();
    }
    const bool live = component.IsLive();
    if (live && !component.wasLive) {
        component.wasLive = true;
        if (!component.started) QueueStart(component);
        component.OnEnable();
    } else if (!live && component.wasLive) {
        component.wasLive = false;
        component.OnDisable();
    }
}

void ObjectAccess::UpdateActivity(Object& object, bool parentActive, std::vector<TrackedComponent>& changed) {
    const bool active = parentActive && object.activeSelf && !object.scene->building;
    // An unchanged object means an unchanged subtree.
    if (active == object.activeInHierarchy) return;
    object.activeInHierarchy = active;
    for (const auto& component : object.components) changed.push_back({component.get(), component->GetHandle()});
    for (const auto& child : object.children) UpdateActivity(*child, active, changed);
}

void ObjectAccess::Refresh(Object& top) {
    // All flags first, so that every callback sees the tree's final state; then the callbacks, each checked,
    // since an earlier one may have destroyed or hidden what comes later.
    ScratchList changed;
    UpdateActivity(top, ParentActive(top), *changed);
    for (const TrackedComponent& each : *changed)
        if (each.Alive()) Sync(*each.component);
}

void ObjectAccess::RefreshRoots(Scene& scene) {
    ScratchList changed;
    for (const auto& root : scene.roots) UpdateActivity(*root, true, *changed);
    for (const TrackedComponent& each : *changed)
        if (each.Alive()) Sync(*each.component);
}

void ObjectAccess::Collect(Object& object, std::vector<TrackedComponent>& found) {
    for (const auto& component : object.components) found.push_back({component.get(), component->GetHandle()});
    for (const auto& child : object.children) Collect(*child, found);
}

void ObjectAccess::RunStarts(Runtime::State& state) {
    // Components enabled by a first-frame callback get theirs in the same pass.
    while (!state.pendingStart.empty()) {
        std::swap(state.pendingStart, state.startBatch);
        for (const TrackedComponent& each : state.startBatch) {
            if (!each.Alive()) continue;
            Component& component = *each.component;
            component.startQueued = false;
            if (component.started || !component.IsLive()) continue;
            component.started = true;
            component.OnStart();
        }
        state.startBatch.clear();
    }
}

namespace {
/// Runs `call` on every started live component that existed when the loop began, in creation order. Most classes
/// leave most of the callbacks empty; once one has shown that its `phase` is, its entry is passed over unread.
template <class Call>
void ForEachStarted(Runtime::State& state, uint8_t phase, Call call) {
    const size_t count = state.components.size();
    for (size_t i = 0; i < count; ++i) {
        if (state.components[i].quietPhases & phase) continue;
        const TrackedComponent each = state.components[i];
        if (!each.Alive()) continue;
        Component& component = *each.component;
        if (ObjectAccess::QuietPhases(component) & phase) {
            state.components[i].quietPhases |= phase;
            continue;
        }
        if (component.IsLive() && ObjectAccess::Started(component)) call(component);
    }
}
}  // namespace

void ObjectAccess::RunFixedUpdates(Runtime::State& state) {
    ForEachStarted(state, Component::kQuietFixedUpdate, [](Component& component) { component.OnFixedUpdate(); });
}
void ObjectAccess::RunUpdates(Runtime::State& state) {
    ForEachStarted(state, Component::kQuietUpdate, [](Component& component) { component.OnUpdate(); });
}
void ObjectAccess::RunLateUpdates(Runtime::State& state) {
    ForEachStarted(state, Component::kQuietLateUpdate, [](Component& component) { component.OnLateUpdate(); });
}

void ObjectAccess::CompactComponents(Runtime::State& state) {
    if (!state.componentsDirty) return;
    std::erase_if(state.components, [](const TrackedComponent& each) { return !each.Alive(); });
    state.componentsDirty = false;
}

}  // namespace Engine
