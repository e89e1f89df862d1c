/*
 * Turns elapsed time into a pass and a position, and decides when callbacks run and when a tween
 * is over. A tween on its own is driven by Advance, which handles delay and start and then calls
 * GotoLocal. A sequence skips Advance and calls EnsureStarted and GotoLocal on its children
 * itself. Derived classes supply Startup, ApplyAt and Rewind. Callbacks may kill the tween in the
 * middle of a step, so killed_ is tested again after each point where outside code can run.
 */
#include "engine/tween/TweenBase.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace quillfen::engine {

TweenBase::TweenBase(float durationSeconds) : duration(Seconds(durationSeconds)) {
    if (!std::isfinite(durationSeconds) || durationSeconds < 0.0) {
        Log::Warning("tween", "a tween duration must be a finite number of seconds >= 0; using 0");
        duration = 0.0;
    }
}

double TweenBase::Seconds(float seconds) {
    if (!std::isfinite(seconds)) return 0.0;
    // 0.2f is really about 0.200000003; times a million it rounds to 200000, which gives back 0.2.
    return std::round(static_cast<double>(seconds) * 1e6) / 1e6;
}

double TweenBase::TotalDuration() const {
    // Tested before the endless case, so a tween of no length totals 0 and can complete whatever
    // its loops say.
    if (duration <= 0.0) return 0.0;
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration) * std::max(loops, 1);
}

double TweenBase::PassEnd(int pass) const {
    // Odd yoyo passes run backward and so end at 0.
    return (loopType == LoopType::Yoyo && pass % 2 == 1) ? 0.0 : static_cast<double>(duration);
}

void TweenBase::Invoke(const Callback& callback, std::string_view what) {
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& e) {
        ReportThrow(what, e.what());
    } catch (...) {
        ReportThrow(what, "unknown exception");
    }
}

void TweenBase::ReportThrow(std::string_view what, std::string_view message) {
    Log::Error("tween", std::string(what) + " threw: " + std::string(message));
}

bool TweenBase::EnsureStarted() {
    if (started_) return true;
    if (!TargetAlive()) return false;
    // Set before Startup, so the start values are read only once. A Startup that fails must also
    // make TargetAlive false, because a later call here returns true.
    started_ = true;
    return Startup();
}

void TweenBase::GotoLocal(double seconds) {
    const double total = TotalDuration();
    const double t = std::max(0.0, seconds);
    const bool reachedEnd = t >= total;
    int pass = 0;
    double pos = duration;
    if (duration > 0.0) {
        if (reachedEnd) {
            // At exactly the end the division would give one pass too many: 1.5 s in passes of 0.5
            // gives 3, while the last of three is 2. So the last pass is taken, with pos left at
            // the full duration.
            pass = std::max(loops, 1) - 1;
        } else {
            // With passes of 0.5, 1.2 s falls in pass 2 at 0.2. Coming from pass 0, the loop below
            // first shows the ends of passes 0 and 1.
            pass = static_cast<int>(std::floor(t / duration));
            pos = t - static_cast<double>(pass) * duration;
        }
    }
    // Passes jumped over in one step still end properly (a sequence fires their callbacks).
    while (pass_ < pass && !killed_) {
        ApplyAt(PassEnd(pass_));
        ++pass_;
        if (loopType == LoopType::Restart) Rewind();
    }
    pass_ = pass;
    if (killed_) return;
    const bool backward = loopType == LoopType::Yoyo && pass % 2 == 1;
    ApplyAt(backward ? duration - pos : pos);
    lastLocal_ = t;
    if (killed_) return;
    Invoke(onUpdate, "tween update callback");
    if (reachedEnd && !complete_ && !killed_) {
        // Set before the callback, so a Kill(true) made inside it does not run the completion
        // again.
        complete_ = true;
        Invoke(onComplete, "tween completion callback");
    } else if (!reachedEnd) {
        complete_ = false;  // a yoyo sequence may run a finished child backward
    }
}

void TweenBase::Advance(float seconds) {
    if (IsOver()) return;
    if (!TargetAlive()) {
        killed_ = true;
        return;
    }
    if (fresh_) {
        // The first tick counts no time, whatever the frame took, so the first position shown is
        // the start.
        fresh_ = false;
        seconds = 0.0f;
    }
    elapsed_ += std::max(0.0f, seconds);
    if (elapsed_ < delay) return;
    if (!EnsureStarted()) {
        killed_ = true;
        return;
    }
    GotoLocal(elapsed_ - delay);
    // The setter or a callback may have destroyed the target during this step; the tween then ends
    // now instead of a frame later.
    if (!killed_ && !TargetAlive()) killed_ = true;
}

void TweenBase::Finish() {
    if (complete_) return;
    if (loops >= 0 || duration <= 0.0) {
        GotoLocal(TotalDuration());
        return;
    }
    // An endless loop completes at the end of the pass it is in.
    ApplyAt(PassEnd(pass_));
    complete_ = true;
    Invoke(onComplete, "tween completion callback");
}

void TweenBase::Kill(bool complete) {
    // A callback run by the completion below may kill the tween again.
    if (killed_ || killing_) return;
    killing_ = true;
    if (complete && !complete_ && TargetAlive() && EnsureStarted()) Finish();
    // Set only after Finish, because GotoLocal stops early on a killed tween and would not run
    // onComplete.
    killed_ = true;
}

}  // namespace quillfen::engine
