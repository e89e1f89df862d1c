// Runs callbacks after a delay in seconds of scaled frame time. A manager
// singleton created on first use; GameBase ticks it once per rendered frame,
// after the audio manager and the meta system hub. Scene loads leave its pending calls alone.
//
// A scheduled call cannot be withdrawn: a callback that may outlive what it
// touches keeps a weak reference or an id and checks it when it runs.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "core/ManagerSingleton.h"

namespace quillfen {

class DelayedCallScheduler : public ManagerSingleton<DelayedCallScheduler> {
public:
    using Callback = std::function<void()>;

    // Appends a call; any delay (also 0 or negative) and an empty callback are accepted.
    void Schedule(float seconds, Callback callback);
    // Advances every pending call by the current frame's scaled time
    // (FrameClock::DeltaTime) and fires those whose time had already run out,
    // in the order they were scheduled.
    // Called from one of its own callbacks it refuses with an error: the walk in progress would be broken.
    void Tick();
    // Test seam: the scheduler tests count the calls still waiting.
    std::size_t PendingCount() const {
        return static_cast<std::size_t>(std::count_if(calls_.begin(), calls_.end(), [](const DelayedCall& c) { return !c.done; }));
    }

private:
    struct DelayedCall {
        float remaining;  // seconds still to wait; negative once due
        Callback callback;
        bool done = false;  // fired in the walk under way
    };

    std::vector<DelayedCall> calls_;
    bool ticking_ = false;
};

}  // namespace quillfen
