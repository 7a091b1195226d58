/*
 * Takes objects and components out of the scene, either at once or through a queue. Destroy marks
 * its target and queues it, or files it with a due time; RunDestroys later hands the queue to
 * DestroyNow, which runs the callbacks and frees the memory. Callbacks may destroy anything,
 * including the target itself, so handles are resolved again before a pointer is used after one.
 */
#include "engine/scene/ObjectAccess.h"
#include "engine/scene/ScratchList.h"

namespace Engine {

// Marks the whole subtree, so children also report themselves destroyed before their parent is
// freed.
void ObjectAccess::MarkDestroyed(Object& object) {
    object.destroyed = true;
    for (const auto& child : object.children) MarkDestroyed(*child);
}

std::vector<std::unique_ptr<Object>>& ObjectAccess::Siblings(Object& object) {
    return object.parent ? object.parent->children : object.scene->roots;
}

// Hands ownership to the caller, or null when the object is not in its sibling list.
std::unique_ptr<Object> ObjectAccess::Detach(Object& object) {
    auto& siblings = Siblings(object);
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (it->get() != &object) continue;
        std::unique_ptr<Object> owned = std::move(*it);
        siblings.erase(it);
        return owned;
    }
    return nullptr;
}

void ObjectAccess::DestroyNow(Object& object) {
    const Handle handle = object.GetHandle();
    MarkDestroyed(object);
    // The list is gathered before any callback runs, because callbacks may change the tree;
    // `Alive` then filters out components that have gone since.
    ScratchList tree;
    Collect(object, *tree);
    for (const TrackedComponent& each : *tree) {
        Forget(*each.component);
        // The whole tree is marked before the first callback, so none of its components counts as
        // live while the others are told.
        each.component->destroying = true;
    }
    // Every OnDisable comes before the first OnDestroy, so a component can still reach its
    // neighbours while disabling. Flags change before the call, which keeps a nested destroy from
    // repeating it.
    for (const TrackedComponent& each : *tree) {
        if (!each.Alive() || !each.component->wasLive) continue;
        each.component->wasLive = false;
        each.component->OnDisable();
    }
    for (const TrackedComponent& each : *tree) {
        // A component that never had its creation callback gets no OnDestroy either.
        if (!each.Alive() || !each.component->created || each.component->destroyCalled) continue;
        each.component->destroyCalled = true;
        each.component->OnDestroy();
    }
    // A callback may already have taken the object away.
    if (Trackable::Resolve(handle) != &object) return;
    // Taken out of the sibling list first, so that list no longer holds the object while its
    // destructor runs.
    std::unique_ptr<Object> owned = Detach(object);
    owned.reset();
    if (Runtime::Exists()) CurrentState().componentsDirty = true;
}

// Follows the same order as for an object, but checks the handle after each callback, since either
// may have freed the component.
void ObjectAccess::DestroyNow(Component& component) {
    const Handle handle = component.GetHandle();
    Forget(component);
    component.destroying = true;
    if (component.wasLive) {
        component.wasLive = false;
        component.OnDisable();
    }
    if (Trackable::Resolve(handle) != &component) return;
    if (component.created && !component.destroyCalled) {
        component.destroyCalled = true;
        component.OnDestroy();
    }
    if (Trackable::Resolve(handle) != &component) return;
    auto& list = component.owner->components;
    std::erase_if(list, [&](const std::unique_ptr<Component>& each) { return each.get() == &component; });
    if (Runtime::Exists()) CurrentState().componentsDirty = true;
}

// Due timed entries go through Destroy first, and the queue is emptied after that, so a timed
// target can go in the same pass.
void ObjectAccess::RunDestroys(Runtime::State& state) {
    const double now = state.clock.now + kDueTolerance;
    for (const TimedDestroy& timed : state.timedDestroys) {
        if (now < timed.due) continue;
        Trackable* target = Trackable::Resolve(timed.target);
        if (auto* object = dynamic_cast<Object*>(target))
            Destroy(*object);
        else if (auto* component = dynamic_cast<Component*>(target))
            Destroy(*component);
    }
    // Uses the same `now` as the loop above, so exactly the entries it handled are removed.
    std::erase_if(state.timedDestroys, [now](const TimedDestroy& timed) { return now >= timed.due; });
    // Callbacks may queue more; those go in the same pass.
    for (size_t i = 0; i < state.destroyQueue.size(); ++i) {
        // When the target is already gone and resolves to null, both casts give null and the entry
        // is skipped.
        Trackable* target = Trackable::Resolve(state.destroyQueue[i]);
        if (auto* object = dynamic_cast<Object*>(target))
            DestroyNow(*object);
        else if (auto* component = dynamic_cast<Component*>(target))
            DestroyNow(*component);
    }
    state.destroyQueue.clear();
}

void ObjectAccess::Unload(Scene& scene) {
    // Destroy callbacks may make new objects; those go too.
    while (!scene.roots.empty()) DestroyNow(*scene.roots.back());
}

namespace {
void StopRoutinesInTree(Object& object) {
    for (const auto& component : object.Components()) component->StopAllRoutines();
    for (const auto& child : object.Children()) StopRoutinesInTree(*child);
}
}  // namespace

void Destroy(Object& object, float delay) {
    // Without a runtime there is no clock or queue, so the delay is ignored and the object goes at
    // once.
    if (!Runtime::Exists()) {
        ObjectAccess::DestroyNow(object);
        return;
    }
    Runtime::State& state = CurrentState();
    // A delayed target is not marked yet and behaves as usual until it is due: delay 2.5 at time
    // 10 falls due at 12.5.
    if (delay > 0) {
        state.timedDestroys.push_back({object.GetHandle(), state.clock.now + delay});
        return;
    }
    // A second call finds the mark and returns, so an object is not queued twice; children of a
    // destroyed object are covered as well.
    if (object.IsDestroyed()) return;
    ObjectAccess::MarkDestroyed(object);
    // Routines end now; one that destroys its own object ends at its next wait.
    StopRoutinesInTree(object);
    state.destroyQueue.push_back(object.GetHandle());
}

void Destroy(Component& component, float delay) {
    if (!Runtime::Exists()) {
        ObjectAccess::DestroyNow(component);
        return;
    }
    Runtime::State& state = CurrentState();
    if (delay > 0) {
        state.timedDestroys.push_back({component.GetHandle(), state.clock.now + delay});
        return;
    }
    // Guards against queueing twice, as for objects. Being marked also ends `IsLive` straight
    // away, though OnDisable waits for the queue.
    if (ObjectAccess::Going(component)) return;
    ObjectAccess::MarkGoing(component);
    component.StopAllRoutines();
    state.destroyQueue.push_back(component.GetHandle());
}

// Bypasses the queue: callbacks run inside this call, and references to the object must not be
// used after it.
void DestroyImmediate(Object& object) {
    ObjectAccess::DestroyNow(object);
}

}  // namespace Engine
