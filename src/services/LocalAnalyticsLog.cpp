#include "services/LocalAnalyticsLog.h"

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "core/WallClock.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"

namespace quillfen {

namespace {
constexpr std::string_view kChannel = "analytics";
}  // namespace

std::filesystem::path LocalAnalyticsLog::DefaultPath() {
    return engine::Device::DataDirectory() / kFileName;
}

LocalAnalyticsLog::LocalAnalyticsLog(std::filesystem::path path) : path_(std::move(path)) {}

void LocalAnalyticsLog::CheckAndFixDependencies(DependencyAnswer answer) {
    if (answer) answer(AnalyticsDependencyStatus::Available);
}

// Options and properties only shape the lines written later.
void LocalAnalyticsLog::SetAnalyticsCollectionEnabled(bool /*enabled*/) {}
void LocalAnalyticsLog::SetUserProperty(std::string_view /*name*/, std::string_view /*value*/) {}
void LocalAnalyticsLog::SetMinimumSessionDuration(std::chrono::milliseconds /*duration*/) {}
void LocalAnalyticsLog::SetSessionTimeoutDuration(std::chrono::milliseconds /*duration*/) {}

void LocalAnalyticsLog::SetUserId(std::string_view userId) {
    std::lock_guard<std::mutex> lock(mutex_);
    userId_ = std::string(userId);
}

void LocalAnalyticsLog::LogEvent(std::string_view name, std::string_view parameterName,
                                 std::string_view parameterValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Milliseconds of Unix time.
    const std::int64_t ms = (WallClock::Current().UtcNow().Ticks() - DateTime::UnixEpochTicks) / 10'000;
    nlohmann::json line;
    line["timeMs"] = ms;
    line["userId"] = userId_;
    line["event"] = std::string(name);
    line["params"] = nlohmann::json::object({{std::string(parameterName), std::string(parameterValue)}});
    // Ids come from data: bytes that are not UTF-8 are replaced, never thrown on.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);

    std::error_code error;
    std::filesystem::create_directories(path_.parent_path(), error);
    std::ofstream out(path_, std::ios::app | std::ios::binary);
    out << text << '\n';
    out.flush();
    if (!out && !warned_) {
        warned_ = true;
        engine::Log::Warning(kChannel, "analytics events cannot be written to " + path_.string());
    }
}

}  // namespace quillfen
