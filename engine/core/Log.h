// Logging for the engine and the game: four levels, a channel name per
// area, and sinks that tests can add to capture messages.
//
// Debug: a step a developer follows through the code (a pointer relayed, a
// target taken); on standard error only where the debug log is asked for.
// Information: something happened that a developer may want to follow.
// Warning: input was odd or an operation was skipped, and the game goes on.
// Error: something that should not happen did; the game goes on with a default.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace quillfen::engine {

enum class LogLevel : std::uint8_t { Info, Warning, Error, Debug };

struct LogRecord {
    LogLevel level;
    std::string channel;
    std::string message;
};

class Log {
public:
    using Sink = std::function<void(const LogRecord&)>;

    static void Write(LogLevel level, std::string_view channel, std::string_view message);
    static void Debug(std::string_view channel, std::string_view message) { Write(LogLevel::Debug, channel, message); }
    static void Info(std::string_view channel, std::string_view message) { Write(LogLevel::Info, channel, message); }
    static void Warning(std::string_view channel, std::string_view message) { Write(LogLevel::Warning, channel, message); }
    static void Error(std::string_view channel, std::string_view message) { Write(LogLevel::Error, channel, message); }

    // Sinks receive every record; the returned id removes the sink again.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    // Standard error output can be silenced (tests that capture logs do so).
    static void SetStderrEnabled(bool enabled);
    static bool StderrEnabled();
    // Whether debug lines reach standard error too (off unless asked for); sinks receive them always.
    static void SetDebugToStderr(bool enabled);
    static bool DebugToStderr();

    static std::string_view LevelName(LogLevel level);
};

}  // namespace quillfen::engine
