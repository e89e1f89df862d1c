// Puts a clock of the test's in the place of the device's wall clock for the
// lifetime of the object; the clock before comes back when it goes. Either
// stopped at a time the test sets, or asking a function at every reading.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "core/WallClock.h"

namespace quillfen::test {

class ScopedWallClock final : public WallClock {
public:
    // Stopped at `utc` until Set moves it; local time is `offsetSeconds` ahead of UTC.
    explicit ScopedWallClock(DateTime utc, std::int64_t offsetSeconds = 0)
        : utc_(utc), offsetSeconds_(offsetSeconds), previous_(WallClock::Replace(this)) {}
    // Asks `source` at every reading (a test's own counter or field).
    explicit ScopedWallClock(std::function<DateTime()> source, std::int64_t offsetSeconds = 0)
        : source_(std::move(source)), offsetSeconds_(offsetSeconds), previous_(WallClock::Replace(this)) {}
    ~ScopedWallClock() override { WallClock::Replace(previous_); }
    ScopedWallClock(const ScopedWallClock&) = delete;
    ScopedWallClock& operator=(const ScopedWallClock&) = delete;

    void Set(DateTime utc) { utc_ = utc; }
    void SetOffset(std::int64_t seconds) { offsetSeconds_ = seconds; }

    DateTime GetUtcNow() const override { return source_ ? source_() : utc_; }
    std::int64_t LocalOffsetSeconds(DateTime /*utc*/) const override { return offsetSeconds_; }

private:
    std::function<DateTime()> source_;
    DateTime utc_;
    std::int64_t offsetSeconds_ = 0;
    const WallClock* previous_;
};

}  // namespace quillfen::test
