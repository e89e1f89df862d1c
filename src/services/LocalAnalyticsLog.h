// The local stand-in for the analytics SDK: every event becomes one JSON line
// appended to a log file (by default "analytics.jsonl" in the device's data
// folder), with the time, the user id set so far and the event's parameter.
// The dependency check answers Available at once. A file that cannot be written
// is warned about once and the events are dropped; the game goes on.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>

#include "services/AnalyticsSdk.h"

namespace quillfen {

class LocalAnalyticsLog : public AnalyticsSdk {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";
    static std::filesystem::path DefaultPath();

    explicit LocalAnalyticsLog(std::filesystem::path path);

    void CheckAndFixDependencies(DependencyAnswer answer) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetUserId(std::string_view userId) override;
    void SetMinimumSessionDuration(std::chrono::milliseconds duration) override;
    void SetSessionTimeoutDuration(std::chrono::milliseconds duration) override;
    void LogEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue) override;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    // The SDK may be called from any thread.
    std::mutex mutex_;
    std::string userId_;
    bool warned_ = false;
};

}  // namespace quillfen
