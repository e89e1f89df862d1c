/*
 * Mirrors engine log records into a bounded queue of text lines through a sink held from Awake to
 * OnDestroy.
 */
#include "app/LogViewer.h"

#include "engine/core/Log.h"

namespace quillfen {

void LogViewer::Awake() {
    sink_ = engine::Log::AddSink([this](const engine::LogRecord& record) {
        const char* level = record.level == engine::LogLevel::Error     ? "E"
                            : record.level == engine::LogLevel::Warning ? "W"
                            : record.level == engine::LogLevel::Debug   ? "D"
                                                                        : "I";
        lines_.push_back(std::string(level) + " [" + record.channel + "] " + record.message);
        if (lines_.size() > kMaxLines) lines_.pop_front();
    });
}

void LogViewer::OnDestroy() {
    // The sink's lambda captures this, so it must not outlive the component.
    if (sink_ != 0) engine::Log::RemoveSink(sink_);
    sink_ = 0;
}

}  // namespace quillfen
