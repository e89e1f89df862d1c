// A UTC date and time with a resolution of 100 nanoseconds, convertible to and
// from the signed 64-bit tick count since 0001-01-01 00:00:00 (proleptic
// Gregorian) that saves and records store. The wall clock (WallClock) gives it.
#pragma once

#include <compare>
#include <cstdint>

namespace quillfen {

class DateTime {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;
    // 1970-01-01 00:00:00, where Unix time counts from.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    DateTime() = default;
    // The calendar's range: 0001-01-01 00:00:00 to 9999-12-31 23:59:59.9999999.
    static constexpr std::int64_t MinTicks = 0;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    // A tick count outside the calendar's range (a damaged save's time) is held to its nearer end, so
    // every date and time of a DateTime can be worked out without overflow.
    static DateTime FromTicks(std::int64_t ticks) {
        return DateTime(ticks < MinTicks ? MinTicks : ticks > MaxTicks ? MaxTicks : ticks);
    }
    // Test seam: tests set the clock to a calendar date; the game reads the time from the device.
    // From calendar fields (month 1-12, day 1-31); out-of-range fields are not checked, the result is held
    // to the calendar's range.
    static DateTime FromCalendar(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    std::int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    // 1 for the first of January.
    int DayOfYear() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // The same day at 00:00:00.
    DateTime Date() const;

    bool operator==(const DateTime&) const = default;
    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}
    std::int64_t ticks_ = 0;
};

}  // namespace quillfen
