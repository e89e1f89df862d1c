#include "engine/core/FrameTasks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillfen::engine {
namespace {

// A run walks the phase's tasks as they were when it began: a task removed by an earlier
// one still runs this time, one added waits for the next run; the other phases are untouched.
TEST(FrameTasks, ARunWalksThePhasesTasksAsTheyWereWhenItBegan) {
    std::vector<std::string> log;
    const FrameContext context{0.03f, 0.03f, 1.0, 7};
    int second = 0;
    int added = 0;
    const int other = FrameTasks::Add(FramePhase::EndOfFrame, [&](const FrameContext&) { log.push_back("other"); });
    const int first = FrameTasks::Add(FramePhase::Render, [&](const FrameContext& frame) {
        log.push_back("first " + std::to_string(frame.frameCount));
        if (second != 0) {
            FrameTasks::Remove(second);
            second = 0;
            added = FrameTasks::Add(FramePhase::Render, [&](const FrameContext&) { log.push_back("added"); });
        }
    });
    second = FrameTasks::Add(FramePhase::Render, [&](const FrameContext&) { log.push_back("second"); });

    FrameTasks::Run(FramePhase::Render, context);
    EXPECT_EQ(log, (std::vector<std::string>{"first 7", "second"}));
    log.clear();
    FrameTasks::Run(FramePhase::Render, context);
    EXPECT_EQ(log, (std::vector<std::string>{"first 7", "added"}));
    log.clear();

    FrameTasks::Remove(-12345);  // unknown: nothing changes
    FrameTasks::Remove(first);
    FrameTasks::Run(FramePhase::Render, context);
    EXPECT_EQ(log, (std::vector<std::string>{"added"}));
    log.clear();
    FrameTasks::Remove(added);
    FrameTasks::Run(FramePhase::Render, context);
    EXPECT_TRUE(log.empty());

    FrameTasks::Run(FramePhase::EndOfFrame, context);
    EXPECT_EQ(log, (std::vector<std::string>{"other"}));
    FrameTasks::Remove(other);
}

}  // namespace
}  // namespace quillfen::engine
