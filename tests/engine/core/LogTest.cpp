// The log's debug level: its lines reach every sink (the tests, the log viewer of debug builds), and standard
// error only where the debug log is asked for; the other levels always do.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "support/LogCapture.h"

namespace quillfen::engine {
namespace {

// What the log writes to standard error while `write` runs.
template <class Write>
std::string StderrOf(Write write) {
    std::fflush(stderr);
    testing::internal::CaptureStderr();
    write();
    std::fflush(stderr);
    return testing::internal::GetCapturedStderr();
}

TEST(LogDebugLevel, DebugLinesReachTheSinksAndStandardErrorOnlyWhenAskedFor) {
    test::LogCapture logs;  // it silences standard error until it goes; turned on again here to be read
    const bool debugWas = Log::DebugToStderr();
    Log::SetStderrEnabled(true);

    Log::SetDebugToStderr(false);
    const std::string plain = StderrOf([] {
        Log::Debug("ui", "OnPointerDown");
        Log::Info("ui", "a step of the game");
    });
    EXPECT_EQ(plain.find("OnPointerDown"), std::string::npos) << plain;
    EXPECT_NE(plain.find("[info] ui: a step of the game"), std::string::npos) << plain;
    EXPECT_TRUE(logs.Contains(LogLevel::Debug, "OnPointerDown")) << "sinks hear debug lines always";

    Log::SetDebugToStderr(true);
    const std::string asked = StderrOf([] { Log::Debug("ui", "OnPointerUp"); });
    EXPECT_NE(asked.find("[debug] ui: OnPointerUp"), std::string::npos) << asked;

    Log::SetDebugToStderr(debugWas);
    Log::SetStderrEnabled(false);
}

}  // namespace
}  // namespace quillfen::engine
