/*
 * Keeps named, delayed calls in one list in the runtime state. Scheduling appends an entry,
 * cancelling merely marks it, and marked entries are erased at the end of a pass. Each component's
 * call count follows its uncancelled entries, so components without any skip the search.
 */
#include <algorithm>

#include "engine/scene/ObjectAccess.h"

namespace Engine {

namespace {
// Erasing here would shift entries under a running pass, so the entry is flagged for later. The
// count is touched only while the owner is alive, as its pointer is of no use afterwards.
void Cancel(Runtime::State& state, DelayedCall& call) {
    if (call.cancelled) return;
    call.cancelled = true;
    state.callsDirty = true;
    if (call.owner.Alive()) --ObjectAccess::CallCount(*call.owner.component);
}

template <class Match>
void CancelWhere(const Component& owner, Match match) {
    if (!Runtime::Exists()) return;
    Runtime::State& state = CurrentState();
    for (DelayedCall& call : state.calls)
        if (call.owner.component == &owner && !call.cancelled && match(call)) Cancel(state, call);
}

void Schedule(Component& owner, std::string name, float delay, float interval, bool repeating,
              std::function<void()> call) {
    if (!Runtime::Exists() || !call) return;
    Runtime::State& state = CurrentState();
    DelayedCall entry;
    // The handle goes with the pointer so that a later pass can tell whether the owner still
    // exists.
    entry.owner = {&owner, owner.GetHandle()};
    entry.name = std::move(name);
    // A negative delay counts as zero.
    entry.due = state.clock.now + std::max(delay, 0.0f);
    entry.interval = interval;
    entry.repeating = repeating;
    entry.call = std::move(call);
    state.calls.push_back(std::move(entry));
    ++ObjectAccess::CallCount(owner);
}
}  // namespace

void Component::Invoke(std::string name, float delay, std::function<void()> call) {
    Schedule(*this, std::move(name), delay, 0, false, std::move(call));
}

void Component::InvokeRepeating(std::string name, float delay, float interval, std::function<void()> call) {
    Schedule(*this, std::move(name), delay, interval, true, std::move(call));
}

void Component::CancelInvoke(std::string_view name) {
    if (callCount) CancelWhere(*this, [name](const DelayedCall& call) { return call.name == name; });
}

void Component::CancelInvoke() {
    if (callCount) CancelWhere(*this, [](const DelayedCall&) { return true; });
}

bool Component::IsInvoking(std::string_view name) const {
    if (!callCount || !Runtime::Exists()) return false;
    for (const DelayedCall& call : CurrentState().calls)
        if (call.owner.component == this && !call.cancelled && call.name == name) return true;
    return false;
}

void ObjectAccess::CancelCalls(Component& component) {
    component.CancelInvoke();
}

void ObjectAccess::Forget(Component& component) {
    StopRoutines(component);
    CancelCalls(component);
}

void ObjectAccess::RunDelayedCalls(Runtime::State& state) {
    // Counts nested passes; while one is running, entries must keep their index.
    ++state.callsBusy;
    const double now = state.clock.now + kDueTolerance;
    // Calls scheduled while these run wait for the next pass. Entries are reached by index: a call may add more.
    const size_t count = state.calls.size();
    for (size_t i = 0; i < count; ++i) {
        DelayedCall& call = state.calls[i];
        if (call.cancelled) continue;
        if (!call.owner.Alive() || call.owner.component->destroying) {
            Cancel(state, call);
            continue;
        }
        if (now < call.due) continue;
        // The function is moved out because it may schedule more calls. That can reallocate the
        // list, which would move the function while it runs and leave `call` dangling, hence the
        // fresh lookup by index afterwards.
        std::function<void()> run = std::move(call.call);
        // Cancelled before it runs, so a single call no longer counts as pending inside itself and
        // may schedule its own name again.
        if (!call.repeating) Cancel(state, call);
        run();
        DelayedCall& after = state.calls[i];
        // A repeating call that cancelled itself, or whose owner was destroyed meanwhile, is not
        // put back.
        if (!after.cancelled) {
            after.call = std::move(run);
            // Stepping from the due time rather than from now avoids drift. With due 1.0, interval
            // 0.5 and now 3.0, the step gives 1.5, which is raised to 3.0: the missed turns are
            // dropped.
            after.due += after.interval;
            // One call a frame at most, however long the frame.
            if (after.due < now) after.due = now;
        }
    }
    --state.callsBusy;
    // Only the outermost pass erases, when no loop holds an index into the list any more.
    if (!state.callsBusy && state.callsDirty) {
        std::erase_if(state.calls, [](const DelayedCall& call) { return call.cancelled; });
        state.callsDirty = false;
    }
}

}  // namespace Engine
