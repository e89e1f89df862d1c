/*
 * A sink registered in the constructor appends records to one vector, which the queries scan from
 * the start on each call, until the destructor unregisters it.
 */
#include "support/LogCapture.h"

namespace quillfen::test {

LogCapture::LogCapture() {
    // Read before the switch-off, so a capture nested in another restores "off", not "on".
    hadStderr_ = engine::Log::StderrEnabled();
    engine::Log::SetStderrEnabled(false);
    sinkId_ = engine::Log::AddSink([this](const engine::LogRecord& r) { records_.push_back(r); });
}

LogCapture::~LogCapture() {
    // The sink holds `this`, so it must go before `records_` is destroyed.
    engine::Log::RemoveSink(sinkId_);
    engine::Log::SetStderrEnabled(hadStderr_);
}

std::size_t LogCapture::Count(engine::LogLevel level) const {
    std::size_t n = 0;
    for (const auto& r : records_) n += r.level == level ? 1 : 0;
    return n;
}

bool LogCapture::Contains(engine::LogLevel level, std::string_view text) const {
    for (const auto& r : records_) {
        // Case-sensitive substring match; an empty text matches at position 0.
        if (r.level == level && r.message.find(text) != std::string::npos) return true;
    }
    return false;
}

bool LogCapture::ContainsAny(std::string_view text) const {
    for (const auto& r : records_) {
        if (r.message.find(text) != std::string::npos) return true;
    }
    return false;
}

std::string LogCapture::Errors() const {
    std::string out;
    for (const auto& r : records_) {
        if (r.level == engine::LogLevel::Error) out += "[" + r.channel + "] " + r.message + "\n";
    }
    return out;
}

}  // namespace quillfen::test
