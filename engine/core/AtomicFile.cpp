#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <sstream>
#include <system_error>

namespace quillfen::engine {
namespace {

bool Fail(std::string* error, const std::string& what) {
    if (error) *error = what;
    return false;
}

std::string Errno(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// Taken before main runs: a temporary of this process id older than this is from an
// earlier process that had the same id. A second of slack covers coarse file times.
const std::filesystem::file_time_type kProcessStart =
    std::filesystem::file_time_type::clock::now() - std::chrono::seconds(1);

// The writer's process id of "<stem>.<pid>.tmp", or none for any other name.
std::optional<pid_t> WriterOf(std::string_view name, std::string_view prefix) {
    constexpr std::string_view kTmp = ".tmp";
    if (!name.starts_with(prefix) || !name.ends_with(kTmp)) return std::nullopt;
    name.remove_suffix(kTmp.size());
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 >= name.size() || dot < prefix.size()) return std::nullopt;
    const std::string_view digits = name.substr(dot + 1);
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    const long pid = std::stol(std::string(digits));
    if (pid <= 0) return std::nullopt;
    return static_cast<pid_t>(pid);
}

bool Runs(pid_t pid) {
    // EPERM: it runs, as another user.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

}  // namespace

std::filesystem::path AtomicFile::TempPathFor(const std::filesystem::path& path) {
    // One name per process: two game processes saving one file must not write into each other's temporary.
    std::filesystem::path temp = path;
    temp += "." + std::to_string(::getpid()) + ".tmp";
    return temp;
}

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view data, std::string* error) {
    std::error_code ec;
    const std::filesystem::path parent = path.parent_path();
    if (!parent.empty()) {
        std::filesystem::create_directories(parent, ec);
        if (ec) return Fail(error, "cannot create folder " + parent.string() + ": " + ec.message());
    }
    const std::filesystem::path temp = TempPathFor(path);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, Errno("cannot open " + temp.string()));
    auto abandon = [&](const std::string& what) {
        ::close(fd);
        ::unlink(temp.c_str());
        return Fail(error, what);
    };
    std::size_t written = 0;
    while (written < data.size()) {
        const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandon(Errno("cannot write " + temp.string()));
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) return abandon(Errno("cannot flush " + temp.string()));
    if (::close(fd) != 0) {
        ::unlink(temp.c_str());
        return Fail(error, Errno("cannot close " + temp.string()));
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const std::string why = Errno("cannot replace " + path.string());
        ::unlink(temp.c_str());
        return Fail(error, why);
    }
    // Make the rename itself durable; a failure here leaves a complete file.
    const int dir = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path, std::string* error) {
    std::error_code ec;
    const bool there = std::filesystem::exists(path, ec);
    if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory) {
        Fail(error, "cannot reach " + path.string() + ": " + ec.message());
        return std::nullopt;
    }
    if (!there) {
        if (error) error->clear();
        return std::nullopt;
    }
    // Opened without waiting and checked on the open file: a pipe or a device put in its place never
    // blocks the game or feeds it without end.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        Fail(error, Errno("cannot open " + path.string()));
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        Fail(error, path.string() + " is not a regular file");
        return std::nullopt;
    }
    std::string content;
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const std::string why = Errno("cannot read " + path.string());
            ::close(fd);
            Fail(error, why);
            return std::nullopt;
        }
        if (n == 0) break;
        content.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return content;
}

std::optional<std::filesystem::path> AtomicFile::MoveAside(const std::filesystem::path& path, std::string_view suffix) {
    std::error_code ec;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        std::string name = path.string();
        name.append(".").append(suffix);
        if (attempt > 0) name.append("-").append(std::to_string(attempt));
        const std::filesystem::path target(name);
        if (std::filesystem::exists(target, ec)) continue;
        std::filesystem::rename(path, target, ec);
        if (ec) return std::nullopt;
        return target;
    }
    return std::nullopt;
}

int AtomicFile::RemoveStaleTemporaries(const std::filesystem::path& folder, std::string_view prefix) {
    int removed = 0;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::optional<pid_t> writer = WriterOf(name, prefix);
        if (!writer) continue;
        std::error_code fileEc;
        if (!it->is_regular_file(fileEc) || fileEc) continue;
        if (*writer == ::getpid()) {
            const auto written = it->last_write_time(fileEc);
            if (fileEc || written >= kProcessStart) continue;
        } else if (Runs(*writer)) {
            continue;
        }
        if (std::filesystem::remove(it->path(), fileEc)) ++removed;
    }
    return removed;
}

}  // namespace quillfen::engine
