/*
 * Converts between calendar fields and one tick count, with chrono working out the dates and plain
 * division the times. FromCalendar builds the count; the getters split it afresh on each call,
 * through CalendarOf for dates and TimeOfDay for clock fields. Both round the day down with
 * FloorDiv, so date and time agree.
 */
#include "core/DateTime.h"

#include <chrono>

namespace quillfen {

namespace {

using std::chrono::days;
using std::chrono::sys_days;

// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kEpochDays = 719'162;

// Rounds down where / truncates toward zero: -1 by 10 gives -1, not 0. b must not be zero.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

std::chrono::year_month_day CalendarOf(std::int64_t ticks) {
    const std::int64_t day = FloorDiv(ticks, DateTime::TicksPerDay) - kEpochDays;
    return std::chrono::year_month_day(sys_days(days(day)));
}

std::int64_t TimeOfDay(std::int64_t ticks) {
    return ticks - FloorDiv(ticks, DateTime::TicksPerDay) * DateTime::TicksPerDay;
}

}  // namespace

DateTime DateTime::FromCalendar(int year, int month, int day, int hour, int minute, int second) {
    const std::chrono::year_month_day ymd{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                          std::chrono::day(static_cast<unsigned>(day))};
    // A day past the month's end rolls over: April 31 becomes May 1.
    const std::int64_t dayNumber = sys_days(ymd).time_since_epoch().count() + kEpochDays;
    const std::int64_t seconds = static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second;
    // Years past the calendar's would overflow the ticks: held to its range first, in days.
    constexpr std::int64_t lastDay = MaxTicks / TicksPerDay;
    if (dayNumber < 0) return FromTicks(MinTicks);
    if (dayNumber > lastDay) return FromTicks(MaxTicks);
    // Hours past 23 carry into the next day; FromTicks clamps again, as the seconds can still
    // cross either end.
    return FromTicks(dayNumber * TicksPerDay + seconds * TicksPerSecond);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarOf(ticks_).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarOf(ticks_).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarOf(ticks_).day()));
}

int DateTime::DayOfYear() const {
    const auto ymd = CalendarOf(ticks_);
    const sys_days first{ymd.year() / std::chrono::January / 1};
    // The difference is 0 on January 1, hence the + 1.
    return static_cast<int>((sys_days(ymd) - first).count()) + 1;
}

int DateTime::Hour() const {
    return static_cast<int>(TimeOfDay(ticks_) / (3600 * TicksPerSecond));
}
int DateTime::Minute() const {
    // At 13:45:30 this is 825 whole minutes, and 825 % 60 gives 45.
    return static_cast<int>(TimeOfDay(ticks_) / (60 * TicksPerSecond) % 60);
}
int DateTime::Second() const {
    return static_cast<int>(TimeOfDay(ticks_) / TicksPerSecond % 60);
}

DateTime DateTime::Date() const {
    // Needs no clamp: ticks_ is never negative, so its midnight is in range too.
    return DateTime(ticks_ - TimeOfDay(ticks_));
}

}  // namespace quillfen
