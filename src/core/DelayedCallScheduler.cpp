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
    std::size_t i = 0;
    // The count is read anew at every step: callbacks may schedule more calls,
    // and this same pass reaches them.
    while (i < calls_.size()) {
        if (!(calls_[i].remaining < 0.0f)) {
            calls_[i].remaining -= frameTime;
            ++i;
            continue;
        }
        // Taken out first: the callback may schedule and so move the list.
        Callback callback = std::move(calls_[i].callback);
        if (callback) {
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
        // The last entry (as it is after the callback) fills the gap; slot i is
        // examined again since it now holds an entry this pass has not seen.
        if (i + 1 < calls_.size()) calls_[i] = std::move(calls_.back());
        calls_.pop_back();
    }
}

}  // namespace quillfen
