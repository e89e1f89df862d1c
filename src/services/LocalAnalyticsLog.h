// The local stand-in for the analytics SDK: every event becomes one JSON line
// appended to a log file (by default "analytics.jsonl" in the device's data
// folder), with the time, the user id set so far and the event's parameter.
// The dependency check answers Available at once. A file that cannot be written
// is warned about once and the events are dropped; the game goes on.
// Lines go only into the game's own file: a regular file with no other name,
// never through a link put in its place. The log is bounded: past
// kMaxFileBytes the file becomes "<name>.1" (the one before is dropped) and a
// new one starts. While another game owns the data folder, nothing is moved
// there: lines are appended while the file is under the bound, then dropped.
#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>

#include "services/AnalyticsSdk.h"

namespace quillfen {

class LocalAnalyticsLog : public AnalyticsSdk {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";
    // The size past which a new file starts.
    static constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;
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
    // Appends `line` to the game's own file, starting a new one past the bound; why not, or empty.
    std::string Append(const std::string& line);
};

}  // namespace quillfen
