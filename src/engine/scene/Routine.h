#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>
#include <variant>

namespace Engine {

/// Names a running routine of a component. Empty once the routine has ended.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// What a routine can wait for, as `co_await WaitForSeconds{0.2f}`.
struct NextFrame {};
/// Scaled game time: nothing passes while the time scale is 0.
struct WaitForSeconds {
    float seconds;
};
/// Unscaled time.
struct WaitForSecondsRealtime {
    float seconds;
};
/// Late in the frame: after the late updates and the cameras, before drawing and deferred destruction.
struct WaitForEndOfFrame {};
/// Right after the next physics step's callbacks.
struct WaitForFixedUpdate {};
/// Checked once a frame, from the next frame on.
struct WaitUntil {
    std::function<bool()> condition;
};
/// Until another routine of the same component has ended.
struct WaitForRoutine {
    RoutineHandle routine;
};

/// The return type of a routine: a C++20 coroutine owned by a component once started. Started with
/// `Component::StartRoutine`, it runs at once up to its first wait. It ends when its object is hidden or destroyed
/// and survives the component being disabled. Parameters go by value; a capturing lambda must not be a routine.
class Routine {
public:
    using Wait = std::variant<NextFrame, WaitForSeconds, WaitForSecondsRealtime, WaitForEndOfFrame, WaitForFixedUpdate,
                              WaitUntil, WaitForRoutine>;

    struct promise_type {
        Wait wait{NextFrame{}};

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        template <class W>
        auto await_transform(W condition) {
            struct Awaiter {
                promise_type& promise;
                Wait wait;
                bool await_ready() const noexcept { return false; }
                void await_suspend(std::coroutine_handle<>) { promise.wait = std::move(wait); }
                void await_resume() const noexcept {}
            };
            return Awaiter{*this, Wait{std::move(condition)}};
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Release();
            coroutine = std::exchange(other.coroutine, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Release(); }

    /// Hands the coroutine to its new owner.
    std::coroutine_handle<promise_type> Take() { return std::exchange(coroutine, {}); }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : coroutine(handle) {}
    void Release() {
        if (coroutine) coroutine.destroy();
        coroutine = {};
    }

    std::coroutine_handle<promise_type> coroutine;
};

}  // namespace Engine
