#include <gtest/gtest.h>

#include "core/WallClock.h"
#include "support/ScopedWallClock.h"

namespace quillfen {
namespace {

TEST(WallClock, IsTheDevicesUnlessReplacedAndComesBackAfterTheGuard) {
    const DateTime before = WallClock::Current().GetUtcNow();
    EXPECT_GT(before.Year(), 2020);
    {
        test::ScopedWallClock outer(DateTime::FromCalendar(2030, 5, 6));
        EXPECT_EQ(WallClock::Current().GetUtcNow(), DateTime::FromCalendar(2030, 5, 6));
        {
            test::ScopedWallClock inner(DateTime::FromCalendar(2031, 1, 1));
            EXPECT_EQ(WallClock::Current().GetUtcNow(), DateTime::FromCalendar(2031, 1, 1));
        }
        EXPECT_EQ(WallClock::Current().GetUtcNow(), DateTime::FromCalendar(2030, 5, 6)) << "the outer one again";
        outer.Set(DateTime::FromCalendar(2030, 5, 7));
        EXPECT_EQ(WallClock::Current().GetUtcNow(), DateTime::FromCalendar(2030, 5, 7));
    }
    EXPECT_EQ(&WallClock::Current(), &WallClock::Device());
    EXPECT_GE(WallClock::Current().GetUtcNow(), before);
}

TEST(WallClock, LocalTimeIsUtcMovedByTheOffsetOfThatMoment) {
    // Half past eleven at night in UTC is the next day two hours east, and still the same day five hours west.
    const DateTime utc = DateTime::FromCalendar(2026, 12, 31, 23, 30);
    test::ScopedWallClock clock(utc, 2 * 3600);
    EXPECT_EQ(WallClock::Current().LocalNow(), DateTime::FromCalendar(2027, 1, 1, 1, 30));
    clock.SetOffset(-5 * 3600);
    EXPECT_EQ(WallClock::Current().LocalNow(), DateTime::FromCalendar(2026, 12, 31, 18, 30));
    EXPECT_EQ(WallClock::Current().ToLocal(DateTime::FromCalendar(2026, 6, 1)),
              DateTime::FromCalendar(2026, 5, 31, 19));
}

TEST(WallClock, LocalNowReadsTheClockOnce) {
    // A clock that moves on at every reading (the balance run's) gives local time from a single reading.
    int readings = 0;
    test::ScopedWallClock clock([&readings] {
        ++readings;
        return DateTime::FromCalendar(2026, 1, 1);
    });
    (void)WallClock::Current().LocalNow();
    EXPECT_EQ(readings, 1);
}

TEST(WallClock, TheDevicesLocalOffsetIsWithinADay) {
    const std::int64_t offset = WallClock::Device().LocalOffsetSeconds(WallClock::Device().GetUtcNow());
    EXPECT_LE(offset, 14 * 3600);
    EXPECT_GE(offset, -12 * 3600);
}

}  // namespace
}  // namespace quillfen
