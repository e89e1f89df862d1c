#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/DelayedCallScheduler.h"
#include "support/LogCapture.h"
#include "support/ScopedFrameClock.h"

namespace quillfen {
namespace {

class DelayedCallSchedulerTest : public ::testing::Test {
protected:
    // One rendered frame of `frame` seconds, then the scheduler's tick.
    std::vector<std::string> Tick(float frame = 0.25f) {
        fired.clear();
        clock.Frame(frame);
        scheduler.Tick();
        return fired;
    }
    DelayedCallScheduler::Callback Record(std::string name) {
        return [this, name] { fired.push_back(name); };
    }
    using Names = std::vector<std::string>;
    test::ScopedFrameClock clock;
    DelayedCallScheduler scheduler;
    Names fired;
};

TEST_F(DelayedCallSchedulerTest, CallFiresOnTheTickAfterItsTimeRanOut) {
    // Frames of 0.25 s: a delay d fires on tick floor(d / 0.25) + 2, a negative one on the first.
    struct Case {
        float delay;
        int tick;
    };
    for (const Case& c : {Case{-1.0f, 1}, Case{0.0f, 2}, Case{0.3f, 3}, Case{1.0f, 6}}) {
        scheduler.Schedule(c.delay, Record("c"));
        int tick = 0;
        while (scheduler.PendingCount() > 0 && tick < 20) {
            ++tick;
            Tick();
        }
        EXPECT_EQ(tick, c.tick) << "delay " << c.delay;
    }
}

// Calls that come due in one frame fire in the order they were scheduled: the first-start welcome and the
// save notice of the start screen open in the order the screen asked for them.
TEST_F(DelayedCallSchedulerTest, DueCallsFireInTheOrderTheyWereScheduled) {
    for (const char* name : {"A", "B", "C", "D"}) scheduler.Schedule(-1.0f, Record(name));
    EXPECT_EQ(Tick(), (Names{"A", "B", "C", "D"}));
    // Scheduled in different frames with different delays, due in the same one.
    scheduler.Schedule(0.4f, Record("first"));
    Tick();
    scheduler.Schedule(0.1f, Record("second"));
    scheduler.Schedule(-1.0f, Record("now"));
    EXPECT_EQ(Tick(), (Names{"now"}));
    EXPECT_EQ(Tick(), (Names{"first", "second"}));
}

TEST_F(DelayedCallSchedulerTest, EveryPendingCallIsAdvancedOncePerTick) {
    scheduler.Schedule(0.5f, Record("A"));   // not due
    scheduler.Schedule(-1.0f, Record("B"));  // due
    scheduler.Schedule(0.25f, Record("C"));  // after a fired one: still advanced in that same tick
    EXPECT_EQ(Tick(), (Names{"B"}));
    EXPECT_EQ(Tick(), (Names{}));
    EXPECT_EQ(Tick(), (Names{"C"})) << "C was decremented on the first tick, not skipped";
    EXPECT_EQ(Tick(), (Names{"A"})) << "A was decremented once per tick";
}

TEST_F(DelayedCallSchedulerTest, CallsScheduledByACallbackJoinTheSamePass) {
    scheduler.Schedule(-1.0f, [this] {
        fired.push_back("outer");
        scheduler.Schedule(-1.0f, Record("now"));
        scheduler.Schedule(0.2f, Record("soon"));  // decremented by this frame at once
    });
    EXPECT_EQ(Tick(), (Names{"outer", "now"}));
    EXPECT_EQ(Tick(), (Names{"soon"}));
}

TEST_F(DelayedCallSchedulerTest, AFailingCallIsLoggedRemovedAndDoesNotHoldUpTheOthers) {
    test::LogCapture logs;
    scheduler.Schedule(-1.0f, [] { throw std::runtime_error("bad call"); });
    scheduler.Schedule(-1.0f, Record("B"));
    scheduler.Schedule(0.0f, Record("C"));
    scheduler.Schedule(-1.0f, DelayedCallScheduler::Callback());  // no callback: just removed
    EXPECT_EQ(Tick(), (Names{"B"}));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "bad call"));
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(Tick(), (Names{"C"}));
    EXPECT_EQ(scheduler.PendingCount(), 0u);
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1u) << "the failed call never fires again";
}

TEST_F(DelayedCallSchedulerTest, ATickFromInsideACallbackIsRefused) {
    test::LogCapture logs;
    scheduler.Schedule(-1.0f, [this] { scheduler.Tick(); });
    scheduler.Schedule(-1.0f, Record("B"));
    EXPECT_EQ(Tick(), (Names{"B"}));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Tick called from a delayed call"));
    EXPECT_EQ(scheduler.PendingCount(), 0u);
}

TEST(DateTime, TickCountsAndCalendarFieldsAgree) {
    EXPECT_EQ(DateTime::FromCalendar(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime::FromCalendar(1970, 1, 1).Ticks(), 621355968000000000);
    const DateTime t = DateTime::FromCalendar(2024, 2, 29, 23, 59, 58);
    EXPECT_EQ(DateTime::FromTicks(t.Ticks() + 2 * DateTime::TicksPerSecond), DateTime::FromCalendar(2024, 3, 1));
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 2);
    EXPECT_EQ(t.Day(), 29);
    EXPECT_EQ(t.DayOfYear(), 60);
    EXPECT_EQ(t.Hour(), 23);
    EXPECT_EQ(t.Minute(), 59);
    EXPECT_EQ(t.Second(), 58);
    EXPECT_EQ(t.Date(), DateTime::FromCalendar(2024, 2, 29));
}

}  // namespace
}  // namespace quillfen
