/*
 * Runs coroutines on behalf of components. StartRoutine puts the coroutine in the runtime's list
 * and resumes it at once; when it suspends, Arm records what it waits for, and three passes over
 * the list, one for the frame, one after each physics step and one at the end of the frame, resume
 * the entries whose wait is over. An ended entry is marked dead and keeps its place until the
 * outermost pass finishes, so indexes stay valid while routines start and stop each other.
 */
#include <type_traits>

#include "engine/scene/ObjectAccess.h"

namespace Engine {

namespace {
using Kind = RoutineEntry::Kind;

template <class T>
bool Holds(const Routine::Wait& wait) {
    return std::holds_alternative<T>(wait);
}

// An id that is no longer in the list counts as ended, so waiting for a routine that was erased
// long ago does not block. A routine asked to stop counts as ended even before its coroutine is
// destroyed.
bool RoutineAlive(const Runtime::State& state, uint64_t id) {
    for (const RoutineEntry& entry : state.routines)
        if (entry.id == id) return !entry.dead && !entry.stopped;
    return false;
}

/// Turns what the routine now waits for into a kind and, for the timed waits, an absolute time.
void Arm(Runtime::State& state, RoutineEntry& entry) {
    const Routine::Wait& wait = entry.coroutine.promise().wait;
    // ReadyThisFrame compares this with the current frame: a routine that yields in frame 7 goes
    // on in frame 8 at the earliest, even if the pass reaches it again in frame 7.
    entry.suspendedFrame = state.clock.frameCount;
    if (const auto* seconds = std::get_if<WaitForSeconds>(&wait)) {
        entry.kind = Kind::Seconds;
        // Measured in scaled time: with `now` at 3.0, a wait of 0.5 is due at 3.5, and it does not
        // come closer while the time scale is 0.
        entry.due = state.clock.now + seconds->seconds;
    } else if (const auto* realtime = std::get_if<WaitForSecondsRealtime>(&wait)) {
        entry.kind = Kind::Realtime;
        entry.due = state.clock.unscaledNow + realtime->seconds;
    } else if (Holds<WaitForEndOfFrame>(wait)) {
        entry.kind = Kind::EndOfFrame;
    } else if (Holds<WaitForFixedUpdate>(wait)) {
        entry.kind = Kind::FixedUpdate;
    } else if (Holds<WaitUntil>(wait)) {
        entry.kind = Kind::Until;
    } else if (Holds<WaitForRoutine>(wait)) {
        entry.kind = Kind::Routine;
    } else {
        entry.kind = Kind::NextFrame;
    }
}

// Destroys the coroutine with its locals, so it must be suspended here. The entry stays in the
// list, and its handle is emptied so that DropAllRoutines does not destroy the coroutine twice.
void Finish(Runtime::State& state, RoutineEntry& entry) {
    if (entry.coroutine) entry.coroutine.destroy();
    entry.coroutine = {};
    entry.dead = true;
    state.routinesDirty = true;
    // The component pointer may dangle once the owner is destroyed, so it is followed only while
    // the handle still resolves to it.
    if (entry.owner.Alive()) --ObjectAccess::RoutineCount(*entry.owner.component);
}

/// Ends a routine now, or, when it is the one running, at its next wait.
void Stop(Runtime::State& state, RoutineEntry& entry) {
    // Stopping an ended routine again must not lower the owner's count a second time.
    if (entry.dead) return;
    // A coroutine cannot be destroyed while it executes, so it is flagged here and Resume finishes
    // it once control comes back.
    if (entry.running)
        entry.stopped = true;
    else
        Finish(state, entry);
}

/// Runs the routine at `index` up to its next wait. Entries are reached by index throughout: the routine may start
/// others, which can move the list.
void Resume(Runtime::State& state, size_t index) {
    ++state.routinesBusy;
    state.routines[index].running = true;
    // Copied out because the list may move during resume(); the entry is looked up again
    // afterwards for the same reason.
    const auto coroutine = state.routines[index].coroutine;
    coroutine.resume();
    RoutineEntry& entry = state.routines[index];
    entry.running = false;
    // A stop requested during the run wins over whatever the routine has just begun to wait for.
    if (coroutine.done() || entry.stopped)
        Finish(state, entry);
    else
        Arm(state, entry);
    --state.routinesBusy;
}

/// Whether the routine at `index` may go on in the frame's routine pass. A condition may start routines.
bool ReadyThisFrame(Runtime::State& state, size_t index) {
    const RoutineEntry& entry = state.routines[index];
    if (entry.suspendedFrame >= state.clock.frameCount) return false;
    switch (entry.kind) {
        case Kind::NextFrame: return true;
        case Kind::Seconds: return state.clock.now + kDueTolerance >= entry.due;
        case Kind::Realtime: return state.clock.unscaledNow + kDueTolerance >= entry.due;
        case Kind::Routine:
            return !RoutineAlive(state, std::get<WaitForRoutine>(entry.coroutine.promise().wait).routine.id);
        // The condition lives in the coroutine's promise, not in the list, so it stays put if
        // calling it moves the list. `entry` is not read after the call. An empty condition counts
        // as met.
        case Kind::Until: {
            auto& condition = std::get<WaitUntil>(entry.coroutine.promise().wait).condition;
            return !condition || condition();
        }
        // These two are resumed by passes of their own.
        case Kind::EndOfFrame:
        case Kind::FixedUpdate: return false;
    }
    return false;
}

// Sweeps the list once and resumes what `ready` accepts. The raised busy count keeps a nested pass
// from erasing entries, which would shift the indexes this loop relies on.
template <class Ready>
void ResumePass(Runtime::State& state, Ready ready) {
    ++state.routinesBusy;
    // Routines started during the pass have already run to their first wait.
    const size_t count = state.routines.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry& entry = state.routines[i];
        // A running entry is already on the call stack, so a nested pass must not resume it again.
        if (entry.dead || entry.running) continue;
        // A routine whose owner is gone ends here without running further.
        if (!entry.owner.Alive()) {
            Finish(state, entry);
            continue;
        }
        // `ready` may move the list too, so from here on the entry is reached by index.
        if (ready(state, i)) Resume(state, i);
    }
    --state.routinesBusy;
    if (!state.routinesBusy && state.routinesDirty) {
        std::erase_if(state.routines, [](const RoutineEntry& entry) { return entry.dead; });
        state.routinesDirty = false;
    }
}

// The owner must match as well, so a component cannot look up another's routine by its handle.
// Entries asked to stop are still returned; the caller checks for that.
RoutineEntry* FindRoutine(Runtime::State& state, uint64_t id, const Component& owner) {
    for (RoutineEntry& entry : state.routines)
        if (entry.id == id && entry.owner.component == &owner && !entry.dead) return &entry;
    return nullptr;
}

template <class Match>
void StopWhere(const Component& owner, Match match) {
    // Without a runtime there is nothing to stop, and CurrentState would abort the process.
    if (!Runtime::Exists()) return;
    Runtime::State& state = CurrentState();
    for (size_t i = 0; i < state.routines.size(); ++i) {
        RoutineEntry& entry = state.routines[i];
        if (entry.owner.component == &owner && !entry.dead && match(entry)) Stop(state, entry);
    }
}
}  // namespace

// Rethrows to learn the exception's type, logs it and lets it go. The coroutine then reaches its
// end as if it had returned, and Resume finishes it; an exception escaping resume() would leave
// the entry marked running and the busy count raised.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error("a routine failed: {}", error.what());
    } catch (...) {
        Log::Error("a routine failed");
    }
}

// Runs the routine up to its first wait before returning. The handle comes back empty if the start
// was refused or if the routine ended or was stopped during that first run.
RoutineHandle Component::StartRoutine(Routine routine, std::string_view name) {
    const auto coroutine = routine.Take();
    if (!coroutine) return {};
    if (!owner || !owner->ActiveInHierarchy() || owner->IsDestroyed() || destroying || !Runtime::Exists()) {
        Log::Warning("a routine of {} was not started: its object is not active", owner ? owner->name : "a component");
        // The coroutine was taken out of `routine`, so a refused start has to destroy it here.
        coroutine.destroy();
        return {};
    }
    Runtime::State& state = CurrentState();
    RoutineEntry entry;
    // Ids begin at 1, which leaves 0 to mean no routine.
    entry.id = ++state.lastRoutineId;
    entry.owner = {this, GetHandle()};
    entry.coroutine = coroutine;
    entry.name = name;
    const uint64_t id = entry.id;
    state.routines.push_back(std::move(entry));
    // Counted before the first run, because Finish lowers the count if the routine ends in it.
    ++routineCount;
    Resume(state, state.routines.size() - 1);
    return RoutineAlive(state, id) ? RoutineHandle{id} : RoutineHandle{};
}

// Clears the caller's handle even when it matches no routine of this component.
void Component::StopRoutine(RoutineHandle& handle) {
    const uint64_t id = handle.id;
    handle = {};
    if (!id) return;
    StopWhere(*this, [id](const RoutineEntry& entry) { return entry.id == id; });
}

// Stops every routine of this component with that name, not just the first.
void Component::StopRoutine(std::string_view name) {
    StopWhere(*this, [name](const RoutineEntry& entry) { return entry.name == name; });
}

void Component::StopAllRoutines() {
    if (routineCount) StopWhere(*this, [](const RoutineEntry&) { return true; });
}

bool Component::IsRunning(RoutineHandle handle) const {
    if (!handle || !Runtime::Exists()) return false;
    const RoutineEntry* entry = FindRoutine(CurrentState(), handle.id, *this);
    return entry && !entry->stopped;
}

bool Component::IsRunning(std::string_view name) const {
    if (!routineCount || !Runtime::Exists()) return false;
    for (const RoutineEntry& entry : CurrentState().routines)
        if (entry.owner.component == this && !entry.dead && !entry.stopped && entry.name == name) return true;
    return false;
}

void ObjectAccess::StopRoutines(Component& component) {
    component.StopAllRoutines();
}

void ObjectAccess::ResumeRoutines(Runtime::State& state) {
    ResumePass(state, ReadyThisFrame);
}

// There is no check of the frame number here, so a wait begun earlier in the frame ends in that
// same frame. A routine that waits again during this pass goes on in the next frame, as each entry
// is visited once.
void ObjectAccess::ResumeEndOfFrame(Runtime::State& state) {
    ResumePass(state, [](Runtime::State& s, size_t i) { return s.routines[i].kind == Kind::EndOfFrame; });
}

// Runs after each physics step, so a frame of three steps can resume the same routine three times.
void ObjectAccess::ResumeAfterFixedStep(Runtime::State& state) {
    ResumePass(state, [](Runtime::State& s, size_t i) { return s.routines[i].kind == Kind::FixedUpdate; });
}

// Ends everything left without touching the owners' counts. A coroutine handle does not free its
// coroutine, so clearing the list alone would leak them.
void ObjectAccess::DropAllRoutines(Runtime::State& state) {
    for (RoutineEntry& entry : state.routines) {
        if (entry.coroutine) entry.coroutine.destroy();
        entry.coroutine = {};
        entry.dead = true;
    }
    state.routines.clear();
}

}  // namespace Engine
