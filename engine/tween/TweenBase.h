// The timing shared by every tween: delay, loops (restart or yoyo), easing,
// scaled or unscaled time, update and completion callbacks, and killing with
// or without completing. Property, shake and sequence tweens derive from it
// and only say how to take their start values and how to show a position.
//
// Owned by the TweenManager while it runs on its own, or by the sequence it
// was added to; callers hold a Tween handle. A tween shows its first position
// in the tick of the frame it was made in and counts time from the next tick,
// so what a frame draws after starting a fade is the fade's first value.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string_view>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenLink.h"

namespace quillfen::engine {

enum class LoopType : std::uint8_t { Restart, Yoyo };

class TweenBase : public std::enable_shared_from_this<TweenBase> {
public:
    using Callback = std::function<void()>;

    explicit TweenBase(float duration);

    // Seconds given as float, held to the microsecond: 0.2f is 0.2, so that
    // timelines of several parts add up to the lengths their authors wrote.
    static double Seconds(float seconds);
    virtual ~TweenBase() = default;
    TweenBase(const TweenBase&) = delete;
    TweenBase& operator=(const TweenBase&) = delete;

    // --- set-up (before the tween starts) ---
    double duration;     // one pass, seconds
    double delay = 0.0;  // seconds before the first pass
    int loops = 1;       // passes; -1 runs for ever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;         // counts frame time that ignores the time scale
    Callback onUpdate;             // after every step that showed a position
    Callback onComplete;           // once, when the last pass ends (or on Kill(true))
    const void* target = nullptr;  // what KillTarget finds it by
    TweenLink link;

    // --- state ---
    bool IsStarted() const { return started_; }
    bool IsKilled() const { return killed_; }
    bool IsOver() const { return killed_ || complete_; }
    bool InSequence() const { return inSequence_; }
    // Length of all passes; infinite for endless loops.
    double TotalDuration() const;
    virtual bool TargetAlive() const { return link.Alive(); }

    // A step of a tween that runs on its own.
    void Advance(float seconds);
    // Ends the tween; with complete it first jumps to its end and runs onComplete.
    void Kill(bool complete);

    // --- used by sequences ---
    void MarkInSequence() { inSequence_ = true; }
    // Takes the start values the first time; false when the target is gone.
    bool EnsureStarted();
    // Shows the tween at a time after its delay (clamped to [0, total]).
    void GotoLocal(double seconds);
    double LastLocal() const { return lastLocal_; }
    // A tween that its manager never ticked yet (may still join a sequence).
    bool Untouched() const { return fresh_ && !started_; }

protected:
    // Reads the values the tween starts from; false when that is impossible.
    virtual bool Startup() { return true; }
    // Shows the position `pos` in [0, duration] of the pass running forward
    // (or backward for the odd passes of a yoyo).
    virtual void ApplyAt(double pos) = 0;
    // A restart loop begins a new pass from its start.
    virtual void Rewind() {}
    // Runs a callback, logging what it throws.
    static void Invoke(const Callback& callback, std::string_view what);
    static void ReportThrow(std::string_view what, std::string_view message);

private:
    double PassEnd(int pass) const;
    void Finish();

    double elapsed_ = 0.0;
    double lastLocal_ = -1.0;
    int pass_ = 0;
    bool fresh_ = true;
    bool started_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool killing_ = false;
    bool inSequence_ = false;
};

}  // namespace quillfen::engine
