/*
 * Supplies the date and time from the system clock, or from a clock put in its place through one
 * process-wide pointer. Current looks at the pointer on each call, so a swap takes effect at the
 * next reading. Local time is worked out in the base class from the two virtual readings, so a
 * replacement clock supplies only those.
 */
#include "core/WallClock.h"

#include <chrono>
#include <ctime>

namespace quillfen {

namespace {

class DeviceClock final : public WallClock {
public:
    DateTime GetUtcNow() const override {
        using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
        const auto now = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
        // system_clock counts from 1970, so the ticks of that epoch are added to reach the origin
        // of DateTime.
        return DateTime::FromTicks(now.count() + DateTime::UnixEpochTicks);
    }
    std::int64_t LocalOffsetSeconds(DateTime utc) const override {
        // The zone's rules for that moment, so a date across a change of summer time gets its own offset.
        const auto seconds =
            static_cast<std::time_t>((utc.Ticks() - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond);
        std::tm local{};
        // A moment the platform cannot convert is treated as UTC.
        if (localtime_r(&seconds, &local) == nullptr) return 0;
        return static_cast<std::int64_t>(local.tm_gmtoff);
    }
};

const WallClock* gReplacement = nullptr;

}  // namespace

DateTime WallClock::LocalNow() const {
    return ToLocal(GetUtcNow());
}

DateTime WallClock::ToLocal(DateTime utc) const {
    return DateTime::FromTicks(utc.Ticks() + LocalOffsetSeconds(utc) * DateTime::TicksPerSecond);
}

const WallClock& WallClock::Device() {
    static const DeviceClock clock;
    return clock;
}

const WallClock& WallClock::Current() {
    return gReplacement ? *gReplacement : Device();
}

const WallClock* WallClock::Replace(const WallClock* clock) {
    const WallClock* previous = gReplacement;
    gReplacement = clock;
    // The caller hands this pointer back to Replace later, which lets replacements nest.
    return previous;
}

}  // namespace quillfen
