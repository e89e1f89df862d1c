// The date and the time of day, as the device tells them: every feature that
// dates something (the shop's daily offers, the card packs, saves and cloud
// records, the run seeds taken from the time) reads it here, and nowhere else.
// A platform value: the device's own clock unless a test (tests/support's
// ScopedWallClock) or the balance run puts another in its place for a while.
// Main thread only.
#pragma once

#include <cstdint>

#include "core/DateTime.h"

namespace quillfen {

class WallClock {
public:
    virtual ~WallClock() = default;

    // The current date and time in UTC.
    virtual DateTime GetUtcNow() const = 0;
    // How many seconds the device's local time is ahead of UTC at that moment (negative west of Greenwich).
    virtual std::int64_t LocalOffsetSeconds(DateTime utc) const = 0;

    // The local date and time now: one reading of GetUtcNow, moved by the offset then.
    DateTime LocalNow() const;
    // A UTC time as the device's local time of that moment.
    DateTime ToLocal(DateTime utc) const;

    // The clock the game reads: the device's, or the one put in its place.
    static const WallClock& Current();
    // Puts a clock in the device's place (null gives the device's back) and returns the one it replaces
    // (null for the device's). The clock must outlive its time in place.
    static const WallClock* Replace(const WallClock* clock);
    // The device's own clock.
    static const WallClock& Device();
};

}  // namespace quillfen
