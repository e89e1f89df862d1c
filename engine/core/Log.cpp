/*
 * Sends each message first to standard error, if the level and the two switches let it through,
 * and then to the registered sinks, which the switches do not affect. The sinks, their ids and the
 * switches share one function-local state, built on first use, so logging also works from
 * constructors of static objects.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace quillfen::engine {
namespace {

struct SinkEntry {
    int id;
    Log::Sink sink;
};

struct LogState {
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    bool toStderr = true;
    bool debugToStderr = false;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view channel, std::string_view message) {
    LogState& state = State();
    if (state.toStderr && (level != LogLevel::Debug || state.debugToStderr)) {
        // A string_view need not end in a null byte, so each is printed with its size as the
        // precision.
        std::fprintf(stderr, "[%.*s] %.*s: %.*s\n", static_cast<int>(LevelName(level).size()), LevelName(level).data(),
                     static_cast<int>(channel.size()), channel.data(), static_cast<int>(message.size()), message.data());
    }
    if (state.sinks.empty()) {
        return;
    }
    LogRecord record{level, std::string(channel), std::string(message)};
    // A sink may add or remove sinks while it runs, so walk a snapshot.
    const std::vector<SinkEntry> snapshot = state.sinks;
    // A sink removed during this walk still gets this record; one added waits for the next.
    for (const SinkEntry& entry : snapshot) {
        entry.sink(record);
    }
}

int Log::AddSink(Sink sink) {
    LogState& state = State();
    const int id = state.nextId++;
    state.sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id) {
    auto& sinks = State().sinks;
    // Ids only count up, so removing an id twice matches nothing.
    std::erase_if(sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void Log::SetStderrEnabled(bool enabled) { State().toStderr = enabled; }

bool Log::StderrEnabled() { return State().toStderr; }

void Log::SetDebugToStderr(bool enabled) { State().debugToStderr = enabled; }

bool Log::DebugToStderr() { return State().debugToStderr; }

std::string_view Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Debug:
            return "debug";
    }
    // Reached only by a value cast from outside the enumerators.
    return "?";
}

}  // namespace quillfen::engine
