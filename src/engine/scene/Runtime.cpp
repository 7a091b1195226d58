/*
 * Advances the game one frame at a time: Step moves the clock, then runs component callbacks,
 * systems, routines, destruction and scene loads in a fixed order. Physics steps are paid for from
 * an accumulator of scaled time that carries the remainder into the next frame. The constructor
 * publishes the runtime in `current`, through which CurrentState serves the rest of the engine.
 */
#include "engine/scene/Runtime.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/scene/ObjectAccess.h"

namespace Engine {

namespace {
Runtime* current = nullptr;

/// Beyond this many physics steps in one frame the simulation falls behind rather than spiral.
constexpr int kMaxFixedStepsPerFrame = 10;
/// Absorbs rounding so that frames of exactly one step take exactly one step.
constexpr double kStepTolerance = 1e-6;
constexpr int kUntitledBuildIndex = -2;
constexpr int kKeptBuildIndex = -1;

// Walks by index because a system may add others while it runs; one added to this phase still runs
// in this pass. Removed systems leave null slots, which are skipped and erased once no phase is
// running.
void RunSystems(Runtime::State& state, FramePhase phase, float deltaTime) {
    auto& systems = state.systems[static_cast<size_t>(phase)];
    ++state.systemsBusy;
    for (size_t i = 0; i < systems.size(); ++i)
        if (FrameSystem* system = systems[i]) system->RunPhase(phase, deltaTime);
    --state.systemsBusy;
    if (!state.systemsBusy) std::erase(systems, nullptr);
}

// With a step of 0.02 s, a frame of 0.05 s runs two steps and carries 0.01 s over to the next
// frame.
void RunFixedSteps(Runtime::State& state) {
    Clock& clock = state.clock;
    clock.fixedAccumulator += clock.deltaTime;
    int steps = 0;
    while (clock.fixedAccumulator + kStepTolerance >= Time::kFixedDeltaTime) {
        // Time beyond the limit is dropped, not postponed: a frame of 0.5 s simulates 0.2 s and
        // forgets the other 0.3 s, though the clock's `now` has moved the full 0.5 s.
        if (steps == kMaxFixedStepsPerFrame) {
            clock.fixedAccumulator = 0;
            break;
        }
        clock.inFixedStep = true;
        ObjectAccess::RunFixedUpdates(state);
        RunSystems(state, FramePhase::Physics, Time::kFixedDeltaTime);
        ObjectAccess::ResumeAfterFixedStep(state);
        clock.inFixedStep = false;
        clock.fixedAccumulator -= Time::kFixedDeltaTime;
        ++steps;
    }
    // The tolerance can let the last step use slightly more time than there was.
    if (clock.fixedAccumulator < 0) clock.fixedAccumulator = 0;
}
}  // namespace

Runtime::State& CurrentState() {
    if (!current) {
        Log::Error("the engine was used without a runtime");
        std::abort();
    }
    return current->GetState();
}

Runtime::Runtime() : Runtime(Settings{}) {}

Runtime::Runtime(Settings settings) : state(std::make_unique<State>()) {
    if (current) {
        Log::Error("a second runtime was made while one exists");
        std::abort();
    }
    current = this;
    state->random.Seed(settings.seed);
    state->active = std::make_unique<Scene>("Untitled", kUntitledBuildIndex);
    state->kept = std::make_unique<Scene>("Kept", kKeptBuildIndex);
}

// `current` is cleared last because the destroy callbacks run by UnloadAll may use the runtime,
// and CurrentState would abort without it. Preferences are saved after those callbacks.
Runtime::~Runtime() {
    UnloadAll();
    Prefs::Save();
    Scenes::Detail::Clear();
    Resources::Detail::Clear();
    current = nullptr;
}

void Runtime::UnloadAll() {
    ObjectAccess::Unload(*state->active);
    ObjectAccess::Unload(*state->kept);
    ObjectAccess::DropAllRoutines(*state);
    state->calls.clear();
}

Runtime& Runtime::Current() {
    if (!current) {
        Log::Error("the engine was used without a runtime");
        std::abort();
    }
    return *current;
}

bool Runtime::Exists() {
    return current != nullptr;
}

void Runtime::AddSystem(FramePhase phase, FrameSystem& system) {
    state->systems[static_cast<size_t>(phase)].push_back(&system);
}

// Clears the system from every phase it was added to. While systems run, the slots are only
// emptied, since erasing them would shift the list under RunSystems.
void Runtime::RemoveSystem(FrameSystem& system) {
    for (auto& systems : state->systems)
        for (auto& each : systems)
            if (each == &system) each = nullptr;
    if (!state->systemsBusy)
        for (auto& systems : state->systems) std::erase(systems, nullptr);
}

void Runtime::Step(float seconds) {
    State& s = *state;
    Clock& clock = s.clock;
    // Raised before anything runs, so routines suspended in the previous frame become eligible in
    // this one.
    ++clock.frameCount;
    // A negative, infinite or NaN time counts as 0; the frame still runs all its phases.
    clock.unscaledDeltaTime = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    clock.deltaTime = clock.unscaledDeltaTime * clock.timeScale;
    clock.unscaledNow += clock.unscaledDeltaTime;
    clock.now += clock.deltaTime;

    ObjectAccess::RunStarts(s);
    RunFixedSteps(s);
    RunSystems(s, FramePhase::Input, clock.deltaTime);
    RunSystems(s, FramePhase::Ui, clock.deltaTime);
    ObjectAccess::RunUpdates(s);
    ObjectAccess::ResumeRoutines(s);
    ObjectAccess::RunDelayedCalls(s);
    RunSystems(s, FramePhase::Animation, clock.deltaTime);
    ObjectAccess::RunLateUpdates(s);
    RunSystems(s, FramePhase::AfterLateUpdate, clock.deltaTime);
    ObjectAccess::ResumeEndOfFrame(s);
    RunSystems(s, FramePhase::Draw, clock.deltaTime);
    ObjectAccess::RunDestroys(s);
    Scenes::Detail::RunPendingLoad(s);
    // Comes after both the destruction and the scene load, so components removed by either are
    // cleared in one go.
    ObjectAccess::CompactComponents(s);
    Prefs::Save();
}

}  // namespace Engine
