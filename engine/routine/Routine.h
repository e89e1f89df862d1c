// A routine: a coroutine that the engine resumes from frame to frame, for
// timed sequences (a delayed scene load, a loading bar, a staged animation).
// A function returning Routine may co_await:
//   NextFrame{}                 resume in the next frame, after the updates
//   EndOfFrame{}                resume at the end of this frame (after LateUpdate)
//   WaitForSeconds{s}           s seconds of scaled time (paused by time scale 0)
//   WaitForSecondsUnscaled{s}   s seconds of unscaled frame time
//   WaitForSecondsRealtime{s}   s seconds on the engine's clock
//   WaitUntil{condition}        the first frame the condition holds (at once if it holds now)
//   another Routine             runs it as a part of this one and waits for its end
//   a RoutineHandle             waits for a routine started elsewhere to end
//   a shared_ptr<AsyncOperation> waits until the operation is done
// Timed waits always last at least until the next frame, even for 0 seconds.
//
// A Routine does nothing until it is handed to RoutineRunner::Start (or
// StartRoutine) with an owner; the runner then owns it. Member functions that
// return a Routine may use `this` freely: the routine ends when its owner is
// destroyed. Lambdas with captures must not be routines (the captures die
// with the lambda object); pass what they need as parameters instead.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/routine/RoutineHandle.h"

namespace quillfen::engine {

class AsyncOperation;
class RoutineRunner;

struct NextFrame {};
struct EndOfFrame {};
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsUnscaled {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct WaitUntil {
    std::function<bool()> condition;
};

namespace detail {

enum class WaitClock : std::uint8_t { Scaled, Unscaled, Realtime };

// What a suspended routine waits for; the runner reads it each phase.
struct RoutineWait {
    enum class Kind : std::uint8_t { None, NextFrame, EndOfFrame, Seconds, Until, Routine, Async };
    Kind kind = Kind::None;
    std::uint64_t frame = 0;  // frame in which the routine suspended
    WaitClock clock = WaitClock::Scaled;
    double until = 0.0;
    std::function<bool()> condition;
    std::uint64_t routineId = 0;
    std::shared_ptr<AsyncOperation> operation;
};

}  // namespace detail

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // Suspends with the given wait (or goes on at once when ready).
    struct WaitAwaiter {
        detail::RoutineWait wait;
        bool ready = false;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(Handle handle) noexcept { handle.promise().wait = std::move(wait); }
        void await_resume() const noexcept {}
    };
    // Runs a sub-routine under the same owner and waits for it.
    struct NestedAwaiter {
        Handle child;
        explicit NestedAwaiter(Handle c) : child(c) {}
        NestedAwaiter(NestedAwaiter&& o) noexcept : child(std::exchange(o.child, {})) {}
        NestedAwaiter& operator=(NestedAwaiter&&) = delete;
        ~NestedAwaiter() {
            if (child) child.destroy();
        }
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    // Waits for a routine started elsewhere.
    struct HandleAwaiter {
        RoutineHandle target;
        bool await_ready() const noexcept { return !target.IsRunning(); }
        bool await_suspend(Handle waiter);
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RoutineWait wait;
        std::exception_ptr error;
        RoutineRunner* runner = nullptr;
        std::uint64_t id = 0;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        WaitAwaiter await_transform(NextFrame);
        WaitAwaiter await_transform(EndOfFrame);
        WaitAwaiter await_transform(WaitForSeconds w);
        WaitAwaiter await_transform(WaitForSecondsUnscaled w);
        WaitAwaiter await_transform(WaitForSecondsRealtime w);
        WaitAwaiter await_transform(WaitUntil w);
        WaitAwaiter await_transform(std::shared_ptr<AsyncOperation> operation);
        NestedAwaiter await_transform(Routine&& child) { return NestedAwaiter(child.Release()); }
        HandleAwaiter await_transform(const RoutineHandle& target) { return {target}; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Test seam: the routine tests check a moved-from routine is empty.
    bool Valid() const { return static_cast<bool>(handle_); }

    // Hands the coroutine over (to the runner); this object is empty afterwards.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

}  // namespace quillfen::engine
