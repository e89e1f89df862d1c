#include "engine/routine/Routine.h"

#include <cmath>

#include "engine/core/AsyncOperation.h"
#include "engine/routine/RoutineEntry.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/time/Time.h"

namespace quillfen::engine {
namespace {

using Kind = detail::RoutineWait::Kind;

double ClockNow(detail::WaitClock clock) {
    switch (clock) {
        case detail::WaitClock::Scaled:
            return Time::ScaledTime();
        case detail::WaitClock::Unscaled:
            return Time::UnscaledTime();
        case detail::WaitClock::Realtime:
            return Time::RealtimeSinceStartup();
    }
    return 0.0;
}

Routine::WaitAwaiter Seconds(float seconds, detail::WaitClock clock) {
    detail::RoutineWait wait;
    wait.kind = Kind::Seconds;
    wait.frame = Time::FrameCount();
    wait.clock = clock;
    // A negative or non-number length waits one frame, like 0.
    const double length = std::isfinite(seconds) && seconds > 0.0f ? static_cast<double>(seconds) : 0.0;
    wait.until = ClockNow(clock) + length;
    return {std::move(wait)};
}

}  // namespace

Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
    detail::RoutineWait wait;
    wait.kind = Kind::NextFrame;
    wait.frame = Time::FrameCount();
    return {std::move(wait)};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(EndOfFrame) {
    detail::RoutineWait wait;
    wait.kind = Kind::EndOfFrame;
    wait.frame = Time::FrameCount();
    return {std::move(wait)};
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
    detail::RoutineWait wait;
    wait.kind = Kind::Until;
    wait.frame = Time::FrameCount();
    // An empty condition never holds; a throwing one ends the routine here.
    const bool ready = w.condition && w.condition();
    wait.condition = std::move(w.condition);
    return {std::move(wait), ready};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(std::shared_ptr<AsyncOperation> operation) {
    detail::RoutineWait wait;
    wait.kind = Kind::Async;
    wait.frame = Time::FrameCount();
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
    return runner->StartNested(parent.promise().id, std::exchange(child, {}));
}

bool Routine::HandleAwaiter::await_suspend(Handle waiter) {
    RoutineRunner* runner = waiter.promise().runner;
    const auto entry = target.Lock();
    if (!runner || !entry || entry->finished) return false;
    return runner->WaitFor(waiter.promise().id, entry);
}

}  // namespace quillfen::engine
