// Captures log records for the lifetime of the object and silences stderr,
// so a test can assert the exact warnings and errors an operation gives.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace quillfen::test {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<engine::LogRecord>& Records() const { return records_; }
    std::size_t Count(engine::LogLevel level) const;
    // True when some record of the level contains the text.
    bool Contains(engine::LogLevel level, std::string_view text) const;
    bool ContainsAny(std::string_view text) const;
    // The errors, "[channel] message" one a line; empty when there were none.
    std::string Errors() const;
    void Clear() { records_.clear(); }

private:
    std::vector<engine::LogRecord> records_;
    int sinkId_ = 0;
    bool hadStderr_ = true;
};

}  // namespace quillfen::test
