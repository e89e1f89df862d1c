// The runner's record of one routine (internal to engine/routine).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"

namespace quillfen::engine::detail {

struct RoutineEntry {
    std::uint64_t id = 0;
    RoutineRunner* runner = nullptr;
    Routine::Handle handle;
    bool ownedByComponent = false;
    std::weak_ptr<Component> component;
    NodeHandle node;
    std::weak_ptr<Node> nodeRef;  // held strongly while a step runs
    std::string ownerPath;        // for messages
    bool running = false;
    bool cancelled = false;
    bool finished = false;
    std::vector<std::uint64_t> waiters;  // routines waiting for this one to end
    std::vector<std::uint64_t> nested;   // sub-routines this one runs and waits for

    bool OwnerAlive() const {
        if (ownedByComponent) {
            const auto c = component.lock();
            return c && !c->IsDestroyed();
        }
        return static_cast<bool>(node);
    }
};

// The time on a wait's clock: the awaiters stamp the end of a timed wait with it
// and the runner compares against it, so both must read the same clock.
inline double ClockNow(WaitClock clock) {
    switch (clock) {
        case WaitClock::Scaled:
            return Time::ScaledTime();
        case WaitClock::Unscaled:
            return Time::UnscaledTime();
        case WaitClock::Realtime:
            return Time::RealtimeSinceStartup();
    }
    return 0.0;
}

}  // namespace quillfen::engine::detail
