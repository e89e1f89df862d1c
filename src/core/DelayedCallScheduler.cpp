#include "core/DelayedCallScheduler.h"

#include <exception>
#include <string>

#include "core/FrameClock.h"
#include "engine/core/Log.h"

namespace quillfen {

namespace {
constexpr std::string_view kChannel = "DelayedCallScheduler";
}  // namespace

void DelayedCallScheduler::Schedule(float seconds, Callback callback) {
    calls_.push_back(DelayedCall{seconds, std::move(callback)});
}

void DelayedCallScheduler::Tick() {
    if (ticking_) {
        engine::Log::Error(kChannel, "Tick called from a delayed call; ignored");
        return;
    }
    ticking_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{ticking_};
    const float frameTime = FrameClock::DeltaTime();
    // The count is read anew at every step: callbacks may schedule more calls,
    // and this same pass reaches them. Calls due together fire in the order
    // they were scheduled (their place in the list); the fired ones leave the
    // list only after the walk, so nothing moves while it runs.
    bool fired = false;
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        if (calls_[i].done) continue;
        if (!(calls_[i].remaining < 0.0f)) {
            calls_[i].remaining -= frameTime;
            continue;
        }
        calls_[i].done = true;
        fired = true;
        // Taken out first: the callback may schedule and so move the list.
        Callback callback = std::move(calls_[i].callback);
        if (!callback) continue;
        // A failing call is logged and removed like one that returned, so it
        // neither fires again every frame nor holds up the calls after it.
        try {
            callback();
        } catch (const std::exception& e) {
            engine::Log::Error(kChannel, std::string("A delayed call failed: ") + e.what());
        } catch (...) {
            engine::Log::Error(kChannel, "A delayed call failed");
        }
    }
    if (fired) std::erase_if(calls_, [](const DelayedCall& call) { return call.done; });
}

}  // namespace quillfen
