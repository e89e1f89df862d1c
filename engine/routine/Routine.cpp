/*
 * Turns what a routine co_awaits into an awaiter. Frame, time, condition and operation waits start
 * in Begin, which stamps the kind and current frame, and are moved into the promise when the
 * routine suspends. Nested routines and handles go through the runner stored in the promise
 * instead, identified by the waiting routine's id.
 */
#include "engine/routine/Routine.h"

#include <cmath>

#include "engine/core/AsyncOperation.h"
#include "engine/routine/RoutineEntry.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/time/Time.h"

namespace quillfen::engine {
namespace {

using Kind = detail::RoutineWait::Kind;

// A wait of the given kind, begun in this frame.
detail::RoutineWait Begin(Kind kind) {
    detail::RoutineWait wait;
    wait.kind = kind;
    wait.frame = Time::FrameCount();
    return wait;
}

Routine::WaitAwaiter Seconds(float seconds, detail::WaitClock clock) {
    detail::RoutineWait wait = Begin(Kind::Seconds);
    wait.clock = clock;
    // A negative or non-number length waits one frame, like 0.
    const double length = std::isfinite(seconds) && seconds > 0.0f ? static_cast<double>(seconds) : 0.0;
    // The deadline is absolute on the chosen clock: 2 seconds begun at 12.5 end at 14.5. An
    // infinite length also counts as 0.
    wait.until = detail::ClockNow(clock) + length;
    return {std::move(wait)};
}

}  // namespace

Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
    return {Begin(Kind::NextFrame)};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(EndOfFrame) {
    return {Begin(Kind::EndOfFrame)};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds w) {
    return Seconds(w.seconds, detail::WaitClock::Scaled);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSecondsUnscaled w) {
    return Seconds(w.seconds, detail::WaitClock::Unscaled);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    return Seconds(w.seconds, detail::WaitClock::Realtime);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitUntil w) {
    detail::RoutineWait wait = Begin(Kind::Until);
    // An empty condition never holds; a throwing one ends the routine here.
    const bool ready = w.condition && w.condition();
    // Moved only after the test above, which needs the condition intact.
    wait.condition = std::move(w.condition);
    return {std::move(wait), ready};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(std::shared_ptr<AsyncOperation> operation) {
    detail::RoutineWait wait = Begin(Kind::Async);
    // A null operation counts as done, so the routine goes on without suspending.
    const bool ready = !operation || operation->IsDone();
    wait.operation = std::move(operation);
    return {std::move(wait), ready};
}

bool Routine::NestedAwaiter::await_suspend(Handle parent) {
    RoutineRunner* runner = parent.promise().runner;
    if (!runner) {
        child.destroy();
        return false;
    }
    // The exchange empties child, so this awaiter's destructor does not destroy a coroutine it has
    // handed over. A false result resumes the parent at once.
    return runner->StartNested(parent.promise().id, std::exchange(child, {}));
}

bool Routine::HandleAwaiter::await_suspend(Handle waiter) {
    RoutineRunner* runner = waiter.promise().runner;
    const auto entry = target.Lock();
    // Returning false resumes the waiter immediately, so a target that is gone or finished leaves
    // nobody waiting on it.
    if (!runner || !entry || entry->finished) return false;
    return runner->WaitFor(waiter.promise().id, entry);
}

}  // namespace quillfen::engine
