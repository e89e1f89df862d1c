/*
 * Checks that a missing hook is logged as an error on its first report only, and that its name
 * stays listed until cleared.
 */
#include "engine/core/MissingHook.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace quillfen::engine {
namespace {

TEST(MissingHook, AJoinIsLoggedOnceByNameAndListedUntilCleared) {
    test::LogCapture logs;
    MissingHook::Report("BoardFeedback.showTip");
    MissingHook::Report("BoardFeedback.showTip");
    MissingHook::Report("IRunScreens.ShowBattleResult");

    // Three reports, two distinct names: the repeat adds neither an error nor a list entry.
    EXPECT_EQ(logs.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "nobody installed BoardFeedback.showTip"));
    EXPECT_EQ(MissingHook::Reported(),
              (std::vector<std::string>{"BoardFeedback.showTip", "IRunScreens.ShowBattleResult"}));

    MissingHook::Clear();
    EXPECT_TRUE(MissingHook::Reported().empty());
}

}  // namespace
}  // namespace quillfen::engine
