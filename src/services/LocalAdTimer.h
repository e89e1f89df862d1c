// The clock of the local ad stand-ins: answers that come after a delay, in
// seconds of unscaled frame time (an ad does not slow down with the game).
// Registers itself as per-frame work of the engine for its lifetime; tests may
// call Advance themselves. Main thread only.
#pragma once

#include <functional>
#include <vector>

namespace quillfen {

class LocalAdTimer {
public:
    LocalAdTimer();
    ~LocalAdTimer();
    LocalAdTimer(const LocalAdTimer&) = delete;
    LocalAdTimer& operator=(const LocalAdTimer&) = delete;

    // Runs the callback once `seconds` have passed (at the next advance for 0).
    void After(float seconds, std::function<void()> callback);
    // Moves time on and runs what has come due, in the order it was scheduled.
    // Calls scheduled from a callback wait for the next advance.
    void Advance(float seconds);
    // Test seam: the ad stand-in tests count the calls still waiting.
    std::size_t PendingCount() const { return pending_.size(); }

private:
    struct Pending {
        float remaining;
        std::function<void()> callback;
    };
    std::vector<Pending> pending_;
    int taskId_ = 0;
};

}  // namespace quillfen
