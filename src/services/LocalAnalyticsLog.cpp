#include "services/LocalAnalyticsLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "core/WallClock.h"
#include "engine/core/Log.h"
#include "engine/device/DataFolderLock.h"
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
    const std::int64_t ms = (WallClock::Current().GetUtcNow().Ticks() - DateTime::UnixEpochTicks) / 10'000;
    nlohmann::json line;
    line["timeMs"] = ms;
    line["userId"] = userId_;
    line["event"] = std::string(name);
    line["params"] = nlohmann::json::object({{std::string(parameterName), std::string(parameterValue)}});
    // Ids come from data: bytes that are not UTF-8 are replaced, never thrown on.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);

    if (const std::string why = Append(text + "\n"); !why.empty() && !warned_) {
        warned_ = true;
        engine::Log::Warning(kChannel, "analytics events cannot be written to " + path_.string() + ": " + why);
    }
}

std::string LocalAnalyticsLog::Append(const std::string& line) {
    std::error_code error;
    std::filesystem::create_directories(path_.parent_path(), error);
    const bool anotherGame = engine::DataFolderLock::IsOwnedByAnotherGame(path_.parent_path());
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Never through a link put in the log's place, and never waiting on a pipe put there.
        const int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
        if (fd < 0) return std::strerror(errno);
        struct stat info {};
        std::string why;
        if (::fstat(fd, &info) != 0) {
            why = std::strerror(errno);
        } else if (!S_ISREG(info.st_mode)) {
            why = "it is not a regular file";
        } else if (info.st_nlink != 1) {
            // A hard link: its lines would land in a file that has another name, some other file's data.
            why = "it has another name besides, so it is not the game's own";
        } else if (static_cast<std::uintmax_t>(info.st_size) + line.size() > kMaxFileBytes && info.st_size > 0) {
            ::close(fd);
            if (anotherGame) return "it is full, and another game owns the folder";
            // The file before is kept as ".1"; the rename replaces whatever stood there, a link included,
            // without following it.
            std::filesystem::path previous = path_;
            previous += ".1";
            if (::rename(path_.c_str(), previous.c_str()) != 0)
                return std::string("cannot start a new file: ") + std::strerror(errno);
            continue;
        }
        if (why.empty()) {
            const ssize_t n = ::write(fd, line.data(), line.size());
            if (n != static_cast<ssize_t>(line.size())) why = n < 0 ? std::strerror(errno) : "a short write";
        }
        ::close(fd);
        return why;
    }
    return "cannot start a new file";
}

}  // namespace quillfen
