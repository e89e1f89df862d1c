/*
 * Runs a headless engine frame by frame and checks the order of its phases, how its clocks
 * advance, and what it refuses. The order is read from one log that phase tasks, a component and a
 * routine all write to. Time is driven by the frame lengths passed in, so the clock values are
 * exact sums. One engine at a time is current, which is why each test makes its own in a local
 * scope.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/FrameTasks.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"
#include "support/HeadlessEngine.h"
#include "support/LogCapture.h"

namespace quillfen::engine {
namespace {

using test::HeadlessEngine;

struct Recorder : Component {
    std::vector<std::string>* log;
    explicit Recorder(std::vector<std::string>* l) : log(l) {}
    void Update(float) override { log->push_back("Update"); }
    void LateUpdate(float) override { log->push_back("LateUpdate"); }
    void OnDestroy() override { log->push_back("OnDestroy"); }
};

// Its first entry falls in the Routines phase and its second in EndOfFrame, each before the tasks
// added to that phase.
Routine RecordSteps(std::vector<std::string>* log) {
    co_await NextFrame{};
    log->push_back("routine");
    co_await EndOfFrame{};
    log->push_back("end of frame");
}

TEST(Engine, RunsThePhasesInOrderWithTheScenesAndRoutinesInTheirPlaces) {
    HeadlessEngine engine;
    std::vector<std::string> log;
    engine.Scenes().Register("Main", 0, [&](Scene& scene) { scene.CreateRoot("Root")->AddComponent<Recorder>(&log); });
    ASSERT_TRUE(engine.Scenes().LoadScene("Main"));
    Node* root = engine.Scenes().ActiveScene()->Find("Root");
    const char* names[] = {"Input",  "Async",      "Update",     "Routines", "Animation",
                           "Tweens", "LateUpdate", "EndOfFrame", "Destroy",  "Render"};
    // Uses the phase's value as an index, so `names` must list the phases in the order of the
    // enum. The task captures the name itself because `p` changes after it is added.
    for (int p = 0; p <= static_cast<int>(FramePhase::Render); ++p) {
        FrameTasks::Add(static_cast<FramePhase>(p),
                        [&log, name = names[p]](const FrameContext&) { log.push_back(name); });
    }
    // Destroyed during the frame, gone in the Destroy phase after its tasks.
    FrameTasks::Add(FramePhase::Tweens, [root](const FrameContext&) { root->Destroy(); });
    engine.Routines().Start(*root, RecordSteps(&log));

    engine.AdvanceFrames(1);
    // The doubled Update and LateUpdate are the component's call and the phase's task, which log
    // the same word, so their order within the pair is not checked.
    const std::vector<std::string> expected{"Input",        "Async",      "Update",  "Update",     "routine",
                                            "Routines",     "Animation",  "Tweens",  "LateUpdate", "LateUpdate",
                                            "end of frame", "EndOfFrame", "Destroy", "OnDestroy",  "Render"};
    EXPECT_EQ(log, expected);
}

TEST(Engine, TimeFollowsTheClockAndTheTimeScale) {
    HeadlessEngine engine;
    EXPECT_EQ(Time::FrameCount(), 0u);
    engine.AdvanceFrames(2, 0.25);
    EXPECT_EQ(Time::FrameCount(), 2u);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.25f);
    EXPECT_DOUBLE_EQ(Time::ScaledTime(), 0.5);

    Time::SetTimeScale(0.5f);
    // The clocks part here: 0.25 s at half scale adds 0.125 to the scaled time, 0.5 + 0.125 =
    // 0.625, while the unscaled time reaches 0.75.
    engine.AdvanceFrames(1, 0.25);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.125f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.25f);
    EXPECT_DOUBLE_EQ(Time::ScaledTime(), 0.625);
    EXPECT_DOUBLE_EQ(Time::UnscaledTime(), 0.75);
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 0.75);

    // One long stall counts as the maximum frame time, except on the real clock.
    Time::SetTimeScale(1.0f);
    engine.AdvanceFrames(1, 5.0);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), Time::MaximumDeltaTime());
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 5.75);

    // Whole default frames, then one short frame for the rest.
    const std::uint64_t before = Time::FrameCount();
    // A default frame is 1/64 s. Six of them make 0.09375 s, and a seventh of 0.00625 s brings the
    // sum to 0.1.
    engine.AdvanceSeconds(0.1);
    EXPECT_EQ(Time::FrameCount() - before, 7u);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 5.85, 1e-9);
    EXPECT_NEAR(Time::UnscaledDeltaTime(), 0.1 - 6.0 / 64.0, 1e-6);
}

TEST(Engine, RefusesABadTimeScaleAndAStartWithoutEngine) {
    {
        // The inner scope ends this engine, so that the checks after it find none.
        HeadlessEngine engine;
        test::LogCapture logs;
        Time::SetTimeScale(-1.0f);
        EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
        EXPECT_TRUE(logs.Contains(LogLevel::Warning, "time scale"));
        EXPECT_THROW(Engine second, std::logic_error);
        EXPECT_EQ(&Engine::Current(), &engine.Get());
    }
    EXPECT_EQ(Engine::TryCurrent(), nullptr);
    EXPECT_THROW(Engine::Current(), std::logic_error);
}

}  // namespace
}  // namespace quillfen::engine
