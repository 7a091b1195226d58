#pragma once

#include <array>
#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"

namespace Engine {

// The runtime's private state, shared by the scene module's sources. Not for code outside the engine.

/// Timed waits count as due this close to their time, so that five frames of 0.02 s make 0.1 s despite rounding.
inline constexpr double kDueTolerance = 1e-6;

struct Clock {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double now = 0;
    double unscaledNow = 0;
    float timeScale = 1;
    uint64_t frameCount = 0;
    bool inFixedStep = false;
    double fixedAccumulator = 0;
};

/// A component as the frame loops see it; the handle tells whether it is still there.
struct TrackedComponent {
    Component* component = nullptr;
    Handle handle;
    /// The per-frame callbacks known to be empty, which the frame loops skip without looking the component up.
    uint8_t quietPhases = 0;

    bool Alive() const { return Trackable::Resolve(handle) == component; }
};

struct RoutineEntry {
    enum class Kind { NextFrame, Seconds, Realtime, EndOfFrame, FixedUpdate, Until, Routine };

    uint64_t id = 0;
    TrackedComponent owner;
    std::coroutine_handle<Routine::promise_type> coroutine;
    std::string name;
    Kind kind = Kind::NextFrame;
    double due = 0;
    uint64_t suspendedFrame = 0;
    bool running = false;
    bool stopped = false;  ///< Asked to stop while running: ends when it next waits.
    bool dead = false;     ///< Ended; erased at the next safe point.
};

struct DelayedCall {
    TrackedComponent owner;
    std::string name;
    double due = 0;
    float interval = 0;
    bool repeating = false;
    bool cancelled = false;
    std::function<void()> call;
};

struct TimedDestroy {
    Handle target;
    double due = 0;
};

struct Runtime::State {
    Clock clock;
    RandomSource random;
    std::array<std::vector<FrameSystem*>, static_cast<size_t>(FramePhase::kCount)> systems;
    int systemsBusy = 0;

    /// Every component in creation order; entries of destroyed ones are erased after the frame's destruction.
    std::vector<TrackedComponent> components;
    bool componentsDirty = false;
    std::vector<TrackedComponent> pendingStart;
    std::vector<TrackedComponent> startBatch;

    std::vector<RoutineEntry> routines;
    uint64_t lastRoutineId = 0;
    int routinesBusy = 0;
    bool routinesDirty = false;

    std::vector<DelayedCall> calls;
    int callsBusy = 0;
    bool callsDirty = false;

    std::vector<Handle> destroyQueue;
    std::vector<TimedDestroy> timedDestroys;

    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> kept;
    int pendingLoad = -1;
    bool loadPending = false;
};

/// The current runtime's state; the process stops with a message when there is no runtime.
Runtime::State& CurrentState();

}  // namespace Engine
