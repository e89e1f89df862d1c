/*
 * Starts small coroutines on a headless engine, advances whole frames, and checks in which frame
 * each goes on and whether its locals are destroyed when it ends. The coroutines report through
 * pointers into the fixture: step counts, frame stamps, a text log, and flags set by a sentinel's
 * destructor. A frame lasts 0.25 s unless a call gives another length, so the expected stamps
 * follow from the waits: 0.5 s is over in frame 2. Start itself runs a routine up to its first
 * real wait, before any frame is advanced.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/routine/RoutineRunner.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"
#include "support/HeadlessEngine.h"
#include "support/LogCapture.h"

namespace quillfen::engine {
namespace {

using test::HeadlessEngine;

// Sets a flag when the routine's frame goes away, however it ends.
struct Sentinel {
    bool* gone;
    ~Sentinel() { *gone = true; }
};

// Takes the wait by value because a coroutine copies such parameters into its own frame, while a
// reference to the caller's temporary would dangle after the first suspension. A stamp of 0 means
// either not reached yet or reached before the first frame.
template <class Wait>
Routine WaitThenStamp(Wait wait, std::uint64_t* frame) {
    co_await wait;
    *frame = Time::FrameCount();
}

// Never returns, so it ends only from outside. After n frames the count is n + 1, the first step
// being made by Start.
Routine CountFrames(int* steps, bool* gone) {
    Sentinel sentinel{gone};
    for (;;) {
        ++*steps;
        co_await NextFrame{};
    }
}

// What the routines write to outlives the engine, which drops unfinished
// routines (running their destructors) when it shuts down.
class RoutineTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order of declaration, so these must stay above `engine`:
    // the sentinels still write here while it shuts down.
    int steps[3]{};
    bool gone[3]{};
    std::uint64_t frame[3]{};
    bool flag = false;
    std::vector<std::string> log;
    HeadlessEngine engine{0.25};
    Node::Ptr owner = Node::Create("Owner");
};

TEST_F(RoutineTest, FirstStepRunsAtOnceThenOneStepPerFrame) {
    const RoutineHandle handle = engine.Routines().Start(*owner, CountFrames(&steps[0], &gone[0]));
    EXPECT_EQ(steps[0], 1);
    engine.AdvanceFrames(3);
    EXPECT_EQ(steps[0], 4);
    EXPECT_TRUE(handle.IsRunning());
}

TEST_F(RoutineTest, ZeroSecondWaitStillYieldsOneFrame) {
    // Moves the count off 0 first, so that a stamp of 0 below can only mean that the routine has
    // not gone on.
    engine.AdvanceFrames(1);
    engine.Routines().Start(*owner, WaitThenStamp(WaitForSeconds{0.0f}, &frame[0]));
    EXPECT_EQ(frame[0], 0u);
    engine.AdvanceFrames(1);
    EXPECT_EQ(frame[0], 2u);
}

TEST_F(RoutineTest, ScaledWaitsStopUnderTimeScaleZeroWhileUnscaledAndRealtimeGoOn) {
    std::uint64_t &scaled = frame[0], &unscaled = frame[1], &realtime = frame[2];
    Time::SetTimeScale(0.0f);
    engine.Routines().Start(*owner, WaitThenStamp(WaitForSeconds{0.5f}, &scaled));
    engine.Routines().Start(*owner, WaitThenStamp(WaitForSecondsUnscaled{0.5f}, &unscaled));
    engine.Routines().Start(*owner, WaitThenStamp(WaitForSecondsRealtime{0.5f}, &realtime));
    engine.AdvanceFrames(8);
    EXPECT_EQ(unscaled, 2u) << "0.5 s of unscaled time after two frames of 0.25 s";
    EXPECT_EQ(realtime, 2u);
    EXPECT_EQ(scaled, 0u) << "scaled time does not move under time scale 0";

    Time::SetTimeScale(1.0f);
    // The scaled wait kept its full 0.5 s through the 8 stopped frames, so it needs two more and
    // ends in frame 10.
    engine.AdvanceFrames(2);
    EXPECT_EQ(scaled, 10u);
}

TEST_F(RoutineTest, RealtimeCountsALongStallThatUnscaledTimeCaps) {
    std::uint64_t &unscaled = frame[0], &realtime = frame[1];
    engine.Routines().Start(*owner, WaitThenStamp(WaitForSecondsUnscaled{0.5f}, &unscaled));
    engine.Routines().Start(*owner, WaitThenStamp(WaitForSecondsRealtime{0.5f}, &realtime));
    // One frame of 2 s ends the realtime wait. Unscaled time gets only the maximum frame time,
    // which is less than the 0.5 s waited for.
    engine.AdvanceFrames(1, 2.0);
    EXPECT_EQ(realtime, 1u);
    EXPECT_EQ(unscaled, 0u) << "a 2 s frame counts as the maximum frame time";
}

TEST_F(RoutineTest, WaitUntilGoesOnAtOnceWhenTrueElseInTheFirstFrameItHolds) {
    flag = true;
    std::uint64_t &atOnce = frame[0], &later = frame[1];
    // Any value but 0 will do: the routine goes on before the first frame and stamps 0, which
    // could not be told from an untouched field.
    atOnce = 99;
    engine.Routines().Start(*owner, WaitThenStamp(WaitUntil{[this] { return flag; }}, &atOnce));
    EXPECT_EQ(atOnce, 0u);
    flag = false;
    engine.Routines().Start(*owner, WaitThenStamp(WaitUntil{[this] { return flag; }}, &later));
    engine.AdvanceFrames(3);
    EXPECT_EQ(later, 0u);
    flag = true;
    engine.AdvanceFrames(1);
    EXPECT_EQ(later, 4u);
}

struct Host : Component {};

TEST_F(RoutineTest, EndsWithItsOwnerOrWhenStopped) {
    Scene& scene = engine.Scenes().PersistentScene();
    Node* node = scene.CreateRoot("Node");
    auto* host = node->AddComponent<Host>();
    // Keeps the component object alive after its destruction, so that the last step of the test
    // can still pass it to Start.
    const std::shared_ptr<Component> keptHost = host->shared_from_this();
    int &nodeSteps = steps[0], &hostSteps = steps[1], &stoppedSteps = steps[2];
    bool &nodeGone = gone[0], &hostGone = gone[1], &stoppedGone = gone[2];
    engine.Routines().Start(*node, CountFrames(&nodeSteps, &nodeGone));
    engine.Routines().Start(*host, CountFrames(&hostSteps, &hostGone));
    const RoutineHandle stopped = engine.Routines().Start(*node, CountFrames(&stoppedSteps, &stoppedGone));

    stopped.Stop();
    EXPECT_TRUE(stoppedGone);
    EXPECT_FALSE(stopped.IsRunning());

    // Only marks the component. Routines run before the Destroy phase, so frame 1 still makes a
    // step (1 + 1 = 2) and frame 2 makes none. The node's own routine goes on, and later ends in
    // the same way with its last step in frame 3.
    node->DestroyComponent(host);
    engine.AdvanceFrames(1);
    EXPECT_EQ(hostSteps, 2) << "the component lives until the Destroy phase of frame 1";
    engine.AdvanceFrames(1);
    EXPECT_EQ(hostSteps, 2);
    EXPECT_TRUE(hostGone);
    EXPECT_EQ(nodeSteps, 3);

    node->Destroy();
    engine.AdvanceFrames(2);
    EXPECT_EQ(nodeSteps, 4);
    EXPECT_TRUE(nodeGone);
    EXPECT_EQ(stoppedSteps, 1);
    EXPECT_EQ(engine.Routines().Count(), 0u);

    test::LogCapture logs;
    EXPECT_FALSE(engine.Routines().Start(*keptHost, CountFrames(&hostSteps, &hostGone)).IsRunning());
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "destroyed"));
}

Routine ThrowAfterAFrame(bool* gone) {
    Sentinel sentinel{gone};
    // Puts the throw into a later frame, so that it happens while the runner resumes the routine
    // and not inside Start.
    co_await NextFrame{};
    throw std::runtime_error("broken step");
}

Routine WaitFor(RoutineHandle target, std::uint64_t* frame) {
    co_await target;
    *frame = Time::FrameCount();
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndEndsWhileOthersGoOn) {
    test::LogCapture logs;
    const RoutineHandle failing = engine.Routines().Start(*owner, ThrowAfterAFrame(&gone[0]));
    engine.Routines().Start(*owner, WaitFor(failing, &frame[0]));
    engine.Routines().Start(*owner, CountFrames(&steps[0], &gone[1]));
    engine.AdvanceFrames(2);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "broken step"));
    EXPECT_TRUE(gone[0]);
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_EQ(frame[0], 1u) << "a routine waiting for it goes on when it ends";
    EXPECT_EQ(steps[0], 3);
}

Routine Child(std::vector<std::string>* log, bool* gone) {
    Sentinel sentinel{gone};
    log->push_back("child start");
    co_await NextFrame{};
    co_await NextFrame{};
    log->push_back("child end");
}

Routine Parent(std::vector<std::string>* log, bool* childGone) {
    log->push_back("parent start");
    // The child is suspended inside this wait, so stopping the parent has to destroy the child's
    // frame too; `childGone` shows that it did.
    co_await Child(log, childGone);
    log->push_back("parent after child " + std::to_string(Time::FrameCount()));
}

TEST_F(RoutineTest, SubRoutineRunsAtOnceAndItsEndResumesTheParentInTheSameFrame) {
    engine.Routines().Start(*owner, Parent(&log, &gone[0]));
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    engine.AdvanceFrames(2);
    EXPECT_EQ(log.back(), "parent after child 2");
    EXPECT_TRUE(gone[0]);
}

TEST_F(RoutineTest, StoppingTheParentEndsItsSubRoutine) {
    const RoutineHandle parent = engine.Routines().Start(*owner, Parent(&log, &gone[0]));
    parent.Stop();
    EXPECT_TRUE(gone[0]);
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

// Holds a share of the operation for as long as the routine waits for it.
Routine AwaitLoad(std::shared_ptr<AsyncOperation> op, std::uint64_t* frame) {
    co_await op;
    *frame = Time::FrameCount();
}

TEST_F(RoutineTest, WaitsForAnAsyncOperationAndGoesOnInTheFrameItCompletes) {
    engine.Scenes().Register("Next", 1, [](Scene&) {});
    engine.Scenes().SetAsyncLoadFrames(2);
    auto op = engine.Scenes().LoadSceneAsync("Next");
    op->OnCompleted([this](AsyncOperation&) { frame[1] = Time::FrameCount(); });
    engine.Routines().Start(*owner, AwaitLoad(op, &frame[0]));
    // Runs two frames more than the load needs, so a routine resumed late would stamp 3 or 4. The
    // Async phase comes before Routines, which lets both stamps be 2.
    engine.AdvanceFrames(4);
    EXPECT_EQ(frame[1], 2u) << "completed in the Async phase of frame 2";
    EXPECT_EQ(frame[0], 2u);
}

}  // namespace
}  // namespace quillfen::engine
