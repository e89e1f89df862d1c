/*
 * Moves a frame clock by hand and checks the periodic Regulator, the engine task that starts each
 * clock frame, and the Countdown. The frame lengths are binary fractions, so their sums are exact
 * and a time that falls right on a boundary does so without rounding. The clock guard comes before
 * the regulator in each test, because the regulator takes its first time when it is made.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/Countdown.h"
#include "core/Regulator.h"
#include "engine/core/FrameTasks.h"
#include "support/ScopedFrameClock.h"

namespace quillfen {
namespace {

// Answers of one question per frame, each frame lasting `frame` seconds.
std::vector<bool> Answers(test::ScopedFrameClock& clock, Regulator& regulator, float frame, int frames) {
    std::vector<bool> answers;
    for (int i = 0; i < frames; ++i) {
        clock.Frame(frame);
        // The clock moves before the question, so the first answer belongs to the frame after the
        // call.
        answers.push_back(regulator.IsReady());
    }
    return answers;
}

TEST(Regulator, ReadyAtOnceAnswersInTheFirstLaterFrameThenOncePerPeriod) {
    test::ScopedFrameClock clock;
    clock.Frame(0.25f);
    Regulator regulator(1.0f, true);
    EXPECT_FALSE(regulator.IsReady()) << "the frame of the reset: now equals the next time";
    // The next time starts at 0.25. The frame at 0.5 is past it and moves it to 1.25; the frame at
    // 1.25 only equals it and answers false, so the next true comes at 1.5, then at 2.5.
    EXPECT_EQ(Answers(clock, regulator, 0.25f, 9),
              (std::vector<bool>{true, false, false, false, true, false, false, false, true}));
}

TEST(Regulator, WithoutReadyAtOnceTheFirstPeriodIsWaited) {
    test::ScopedFrameClock clock;
    Regulator regulator(0.3f, false);
    // Frames of 0.125 s: the clock passes 0.3 at 0.375 (third frame), then 0.6 at 0.625.
    EXPECT_EQ(Answers(clock, regulator, 0.125f, 5), (std::vector<bool>{false, false, true, false, true}));
}

TEST(Regulator, SameFrameRepeatsTheAnswerAndMovesOnOnlyOnce) {
    test::ScopedFrameClock clock;
    Regulator regulator(1.0f, true);
    clock.Frame(0.5f);
    EXPECT_TRUE(regulator.IsReady());
    EXPECT_TRUE(regulator.IsReady());
    clock.Frame(0.25f);
    EXPECT_FALSE(regulator.IsReady()) << "the next time moved on by one period only";
}

TEST(Regulator, MissedPeriodsAreMadeUpOnePerFrame) {
    test::ScopedFrameClock clock;
    Regulator regulator(1.0f, false);  // next time 1.0
    clock.Frame(4.5f);                 // 3.5 periods past it, no question asked
    // The four trues use up the periods due at 1, 2, 3 and 4 s; the next time is then 5.0, and the
    // clock has only reached 4.8125.
    EXPECT_EQ(Answers(clock, regulator, 0.0625f, 6), (std::vector<bool>{true, true, true, true, false, false}));
}

TEST(FrameClock, TheEnginesInputPhaseStartsEachFrame) {
    test::ScopedFrameClock clock;
    const int task = FrameClock::AttachToFrameLoop();
    // Scaled time is 0.5 and unscaled 0.25, so two frames add up to 1.0 only if the scaled one is
    // used.
    const engine::FrameContext frame{0.5f, 0.25f, 0.0, 1};
    engine::FrameTasks::Run(engine::FramePhase::Input, frame);
    engine::FrameTasks::Run(engine::FramePhase::Input, frame);
    engine::FrameTasks::Remove(task);
    EXPECT_FLOAT_EQ(FrameClock::Time(), 1.0f) << "scaled time, not unscaled";
    EXPECT_FLOAT_EQ(FrameClock::DeltaTime(), 0.5f);
}

TEST(Countdown, AnswersTrueExactlyCountTimes) {
    struct Case {
        int count;
        std::vector<bool> answers;
    };
    for (const Case& c : {Case{0, {false, false}}, Case{3, {true, true, true, false, false}}, Case{-2, {false}}}) {
        Countdown countdown(c.count);
        std::vector<bool> answers;
        // Asks on past the last true: a used-up countdown stays false, and a negative count
        // behaves like zero.
        for (std::size_t i = 0; i < c.answers.size(); ++i) answers.push_back(countdown.Tick());
        EXPECT_EQ(answers, c.answers) << "count " << c.count;
    }
}

}  // namespace
}  // namespace quillfen
