#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/RuntimeState.h"
#include "engine/scene/Scene.h"

namespace Engine {

/// The life cycle machinery behind objects, components and scenes. Internal to the scene module.
struct ObjectAccess {
    // Activity and callbacks.
    /// Brings a component's creation, enable and disable callbacks in line with its state.
    static void Sync(Component& component);
    /// Recomputes whether `top` and everything below it is active, then syncs the components whose state changed.
    static void Refresh(Object& top);
    /// As `Refresh` for every root of the scene at once: all flags first, then all callbacks.
    static void RefreshRoots(Scene& scene);
    static void Register(Component& component);
    static void UpdateActivity(Object& object, bool parentActive, std::vector<TrackedComponent>& changed);
    /// Every component of the tree, depth first.
    static void Collect(Object& object, std::vector<TrackedComponent>& found);
    static void QueueStart(Component& component);

    // The frame loops over every component, in creation order.
    static void RunStarts(Runtime::State& state);
    static void RunFixedUpdates(Runtime::State& state);
    static void RunUpdates(Runtime::State& state);
    static void RunLateUpdates(Runtime::State& state);
    static void CompactComponents(Runtime::State& state);
    static bool Started(const Component& component) { return component.started; }
    static uint8_t QuietPhases(const Component& component) { return component.quietPhases; }

    // Destruction.
    static void MarkDestroyed(Object& object);
    static void MarkGoing(Component& component) { component.destroying = true; }
    static bool Going(const Component& component) { return component.destroying; }
    static void DestroyNow(Object& object);
    static void DestroyNow(Component& component);
    static void RunDestroys(Runtime::State& state);
    /// Destroys every object of the scene, with callbacks.
    static void Unload(Scene& scene);

    // The hierarchy.
    static std::vector<std::unique_ptr<Object>>& Siblings(Object& object);
    static std::unique_ptr<Object> Detach(Object& object);
    static void MoveToScene(Object& object, Scene& scene);
    static Object& Make(Scene& scene, std::string name, Object* parent);
    static void SetBuilding(Scene& scene, bool building) { scene.building = building; }
    /// Only for an object with nothing attached yet: no callbacks run.
    static void SetActiveFlag(Object& object, bool active) {
        object.activeSelf = active;
        object.activeInHierarchy = active && object.activeInHierarchy;
    }
    static void AttachTo(Object& object, std::unique_ptr<Component> component) { object.Attach(std::move(component)); }
    /// Where an instantiated root goes: local to its parent, or to the world for a root.
    static void Place(Object& root, Vec3 position, const Quat& rotation);

    // Routines and delayed calls.
    static uint32_t& RoutineCount(Component& component) { return component.routineCount; }
    static uint32_t& CallCount(Component& component) { return component.callCount; }
    static void StopRoutines(Component& component);
    static void CancelCalls(Component& component);
    /// Drops everything left for a component that is going away.
    static void Forget(Component& component);
    static void ResumeRoutines(Runtime::State& state);
    static void ResumeEndOfFrame(Runtime::State& state);
    static void ResumeAfterFixedStep(Runtime::State& state);
    static void RunDelayedCalls(Runtime::State& state);
    static void DropAllRoutines(Runtime::State& state);
};

namespace Detail {
/// Starts (or, with null, ends) noting copied references into `into`; returns what was noting before.
std::vector<Handle*>* CollectCopiedRefs(std::vector<Handle*>* into);
}  // namespace Detail

namespace Scenes::Detail {
void RunPendingLoad(Runtime::State& state);
void Clear();
}  // namespace Scenes::Detail

namespace Resources::Detail {
void Clear();
}  // namespace Resources::Detail

}  // namespace Engine
