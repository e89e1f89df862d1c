/*
 * Checks random rolls whose chance of success rises with each failure in a row. A percent is
 * rounded, held to the range of a curve table and looked up as a step; a roll succeeds when its
 * draw is below the step times one more than the failures so far. Failures are kept per registered
 * id, so an id must be registered before it rolls. Scripted draws replace the shared random source
 * for the length of a test, which makes each outcome exact.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/FloatCurveTable.h"
#include "core/PseudoRandomRegistry.h"
#include "engine/core/Random.h"
#include "support/LogCapture.h"
#include "support/ScopedRandom.h"

namespace quillfen {
namespace {

using engine::ScriptedRandom;

struct Step {
    float chance;  // the percent as a roll gets it
    float draw;    // the uniform draw the roll sees
    bool success;
};

// Rolls one id through the steps; the draws come from a scripted source.
void RollThrough(const std::vector<Step>& steps) {
    std::vector<std::uint32_t> draws;
    for (const Step& s : steps) draws.push_back(ScriptedRandom::ForValue(s.draw));
    // Must be in place before the first roll. The draws are consumed in step order, one for each
    // roll.
    test::ScopedRandom random(std::make_unique<ScriptedRandom>(draws));
    PseudoRandomRegistry registry;
    registry.Register(5, 0);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(registry.Roll(5, steps[i].chance), steps[i].success)
            << "step " << i << ": chance " << steps[i].chance << ", draw " << steps[i].draw;
    }
}

TEST(PseudoRandomRegistry, ChanceGrowsWithEveryFailureAndResetsOnSuccess) {
    RollThrough({
        {25, 0.0848f, false},  // first attempt: below 0.08475
        {25, 0.1694f, true},   // second attempt: below 2 x 0.08475
        {25, 0.0848f, false},  // a success starts over at one step
        {25, 0.0847f, true},
    });
}

TEST(PseudoRandomRegistry, TwelfthAttemptAtTwentyFivePercentAlwaysSucceeds) {
    // After 11 failures the threshold is 12 * 0.08475 = 1.017, above any draw; on the eleventh
    // attempt it is 0.93225, so 0.99 still fails.
    std::vector<Step> steps(11, Step{25, 0.99f, false});
    steps.push_back({25, 0.99f, true});
    RollThrough(steps);
}

TEST(PseudoRandomRegistry, PercentIsRoundedHalfToEvenAndHeldToTheTable) {
    // The failure count carries over when the percent changes between rolls. The miss at 12.5
    // makes the roll at 13.5 a second attempt, with the threshold 2 * 0.02822 = 0.05644, just
    // above the draw of 0.0564.
    RollThrough({
        {12.5f, 0.0209f, true},  // 12: step 0.021
        {12.5f, 0.0211f, false},
        {13.5f, 0.0564f, true},  // 14: step 0.02822, second attempt
        {5, 0.0079f, true},      // 5: step 0.008, above the distribution's own constant
        {5, 0.0081f, false},
        {5, 0.0159f, true},  // second attempt: below 0.016
        {0, 0.0f, false},    // 0 never succeeds
        {-5, 0.0f, false},
        {150, 0.9999f, true},  // 150 is taken as 100
    });
    EXPECT_FLOAT_EQ(FloatCurveTable::Get(25), 0.08475f);
    EXPECT_FLOAT_EQ(FloatCurveTable::Get(1000), 1.0f);
    EXPECT_FLOAT_EQ(FloatCurveTable::Get(-3), 0.0f);
}

TEST(PseudoRandomRegistry, UnregisteredIdFailsWithAWarningAndNoDraw) {
    test::LogCapture logs;
    auto source = std::make_unique<ScriptedRandom>(std::vector<std::uint32_t>{0});
    // Taken before the move; the scope then owns the source, and the pointer is good while the
    // scope lives.
    ScriptedRandom* scripted = source.get();
    test::ScopedRandom random(std::move(source));
    PseudoRandomRegistry registry;
    EXPECT_FALSE(registry.Roll(77, 100));
    EXPECT_EQ(scripted->DrawsTaken(), 0u);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "伪随机ID未注册! 77"));

    registry.Register(77, 0);
    registry.Unregister(77);
    registry.Unregister(77);
    EXPECT_FALSE(registry.Roll(77, 100));
    EXPECT_EQ(scripted->DrawsTaken(), 0u);
}

TEST(PseudoRandomRegistry, IdsKeepTheirOwnFailuresAndRegisteringAgainKeepsThem) {
    test::ScopedRandom random(std::make_unique<ScriptedRandom>(std::vector<std::uint32_t>{
        ScriptedRandom::ForValue(0.9f), ScriptedRandom::ForValue(0.9f), ScriptedRandom::ForValue(0.9f)}));
    PseudoRandomRegistry registry;
    registry.Register(1, 0);
    registry.Register(2, 0);
    for (int i = 0; i < 3; ++i) registry.Roll(1, 10);
    // Registering again is no reset. The chance stays at 10, the percent of the last roll, and
    // does not become 30.
    registry.Register(1, 30);
    ASSERT_NE(registry.Find(1), nullptr);
    EXPECT_EQ(registry.Find(1)->failures, 3);
    EXPECT_EQ(registry.Find(1)->chance, 10);
    EXPECT_EQ(registry.Find(2)->failures, 0);
}

}  // namespace
}  // namespace quillfen
