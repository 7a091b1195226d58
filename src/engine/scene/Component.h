#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Object;
class Collider;
struct Collision;

/// A call by name with at most one argument: animation events and messages sent to every component of an object.
struct Message {
    std::string_view name;
    std::string_view text{};
    float number = 0;
    int integer = 0;
};

/// A behaviour attached to a scene object; the object owns it.
///
/// Life cycle: `OnCreate` and `OnEnable` run at once when the component is added to a live object, or at the first
/// activation of an inactive one; a scene's creation callbacks all precede its first-frame callbacks (`OnStart`),
/// which run before the first update the component sees. `OnEnable` and `OnDisable` run at every show and hide of the
/// object or the component. `OnDestroy` runs once, after `OnDisable` where the component was live. A callback may
/// hide or destroy its own object.
class Component : public Trackable {
public:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    Object& Owner() const { return *owner; }
    Transform& GetTransform() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an object active in its hierarchy, and not being destroyed.
    bool IsLive() const;

    template <class T>
    T* Get() const;
    template <class T>
    T& Require() const;

    /// Runs the routine at once up to its first wait; the handle is empty when it ended without waiting.
    RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
    /// Each of these may be called from inside the routine it stops; the routine then ends at its next wait.
    void StopRoutine(RoutineHandle& handle);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    bool IsRunning(RoutineHandle handle) const;
    bool IsRunning(std::string_view name) const;

    /// Calls `call` after `delay` scaled seconds, under `name`. Delayed calls survive the object being hidden, and
    /// end with the component.
    void Invoke(std::string name, float delay, std::function<void()> call);
    /// As `Invoke`, then every `interval` seconds until cancelled.
    void InvokeRepeating(std::string name, float delay, float interval, std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    /// Answers a call by name; true when it was one of this component's. Animation events arrive here.
    virtual bool OnMessage(const Message&) { return false; }

    /// A copy for a deep copy of its object; null when the component cannot be copied.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

    // Engine callbacks. The engine calls them through `ComponentAccess`.
protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    // Left empty, the three per-frame callbacks mark themselves so, and the frame loops pass them over from then on.
    virtual void OnFixedUpdate() { quietPhases |= kQuietFixedUpdate; }
    virtual void OnUpdate() { quietPhases |= kQuietUpdate; }
    virtual void OnLateUpdate() { quietPhases |= kQuietLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    /// After the animator has moved the object's bones, with the root motion it would apply.
    virtual void OnAnimatorMove() {}
    /// In the animator's IK pass, once per layer that asks for it, seeing the fresh pre-IK pose.
    virtual void OnAnimatorIK(int /*layer*/) {}

private:
    friend class Object;
    friend struct ComponentAccess;
    friend struct ObjectAccess;

    Object* owner = nullptr;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool wasLive = false;  ///< Has had `OnEnable` without a matching `OnDisable`.
    bool destroying = false;
    bool startQueued = false;
    bool destroyCalled = false;
    uint32_t routineCount = 0;  ///< Lets hiding and destruction skip the routine list for most components.
    uint32_t callCount = 0;
    /// The per-frame callbacks this component's class does not override, as far as they have run yet.
    uint8_t quietPhases = 0;

public:
    static constexpr uint8_t kQuietFixedUpdate = 1, kQuietUpdate = 2, kQuietLateUpdate = 4;
};

/// Components that can be deep-copied through their copy constructor. References inside the copied tree are moved to
/// the copies.
template <class Derived, class Base = Component>
class Copyable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace Engine

#include "engine/scene/Object.h"
