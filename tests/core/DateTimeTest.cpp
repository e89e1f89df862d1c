// The date of any tick count a save can hold: a count outside the calendar is held to its nearer end,
// so its date, time of day and calendar fields are worked out without overflow.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/DateTime.h"

namespace quillfen {
namespace {

TEST(DateTimeTest, TicksOutsideTheCalendarAreHeldToItsEnds) {
    struct Case {
        std::int64_t stored;
        std::int64_t kept;
        int year, month, day, hour;
    };
    const Case cases[] = {
        {std::numeric_limits<std::int64_t>::min(), 0, 1, 1, 1, 0},
        {std::numeric_limits<std::int64_t>::min() + 1, 0, 1, 1, 1, 0},
        {-1, 0, 1, 1, 1, 0},
        {0, 0, 1, 1, 1, 0},
        {DateTime::MaxTicks, DateTime::MaxTicks, 9999, 12, 31, 23},
        {DateTime::MaxTicks + 1, DateTime::MaxTicks, 9999, 12, 31, 23},
        {std::numeric_limits<std::int64_t>::max(), DateTime::MaxTicks, 9999, 12, 31, 23},
        {DateTime::UnixEpochTicks, DateTime::UnixEpochTicks, 1970, 1, 1, 0},
    };
    for (const Case& c : cases) {
        const DateTime time = DateTime::FromTicks(c.stored);
        EXPECT_EQ(time.Ticks(), c.kept) << c.stored;
        EXPECT_EQ(time.Year(), c.year) << c.stored;
        EXPECT_EQ(time.Month(), c.month) << c.stored;
        EXPECT_EQ(time.Day(), c.day) << c.stored;
        EXPECT_EQ(time.Hour(), c.hour) << c.stored;
        EXPECT_LE(time.Date(), time) << c.stored;
        EXPECT_GE(time.DayOfYear(), 1) << c.stored;
    }
    EXPECT_EQ(DateTime::FromTicks(DateTime::MaxTicks).Second(), 59);
}

TEST(DateTimeTest, CalendarFieldsPastTheCalendarAreHeldToItsEnds) {
    EXPECT_EQ(DateTime::FromCalendar(9999, 12, 31, 23, 59, 59).Ticks(), DateTime::MaxTicks - 9'999'999);
    EXPECT_EQ(DateTime::FromCalendar(30000, 1, 1).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(DateTime::FromCalendar(-30000, 1, 1).Ticks(), DateTime::MinTicks);
    EXPECT_EQ(DateTime::FromCalendar(2030, 5, 6).Year(), 2030);
}

}  // namespace
}  // namespace quillfen
