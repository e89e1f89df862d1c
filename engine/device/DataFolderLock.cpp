#include "engine/device/DataFolderLock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"

namespace quillfen::engine {
namespace {

constexpr std::string_view kChannel = "device";

// Folders that a lock of this process found owned by another game, and folders it could take no lock on,
// with how many such locks live.
std::mutex g_mutex;
std::map<std::string, int>& FoundOwned() {
    static std::map<std::string, int> folders;
    return folders;
}
std::map<std::string, int>& FoundUnguarded() {
    static std::map<std::string, int> folders;
    return folders;
}
std::map<std::string, int>& RegistryOf(DataFolderLock::State state) {
    return state == DataFolderLock::State::OwnedByAnother ? FoundOwned() : FoundUnguarded();
}

std::string KeyOf(const std::filesystem::path& folder) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
    std::string key = (ec ? folder : absolute).lexically_normal().string();
    while (key.size() > 1 && key.back() == '/') key.pop_back();
    return key;
}

// The process id a lock file names ("<pid>\n"), or empty.
std::string PidIn(int fd) {
    char text[32] = {};
    const ssize_t got = ::pread(fd, text, sizeof(text) - 1, 0);
    if (got <= 0) return {};
    std::string pid(text, static_cast<std::size_t>(got));
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
    if (pid.empty() || pid.size() > 9 || pid.find_first_not_of("0123456789") != std::string::npos) return {};
    return pid;
}

std::string Message(const std::string& owner) {
    return owner.empty() ? "another game uses it" : "another game (process " + owner + ") uses it";
}

// When process `pid` started, in seconds of Unix time, or none when the system does not say.
std::optional<double> StartOf(pid_t pid) {
    std::ifstream procStat("/proc/" + std::to_string(pid) + "/stat");
    const std::string text{std::istreambuf_iterator<char>(procStat), {}};
    const std::size_t close = text.rfind(')');  // the name before it may hold spaces
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(text.substr(close + 1));
    std::string field;
    for (int number = 3; number < 22; ++number) fields >> field;  // up to the start time, field 22
    unsigned long long ticks = 0;
    if (!(fields >> ticks)) return std::nullopt;
    std::ifstream system("/proc/stat");
    for (std::string line; std::getline(system, line);) {
        if (!line.starts_with("btime ")) continue;
        const long hz = ::sysconf(_SC_CLK_TCK);
        if (hz <= 0) return std::nullopt;
        return std::stod(line.substr(6)) + static_cast<double>(ticks) / static_cast<double>(hz);
    }
    return std::nullopt;
}

// The running game a lock file names, or none when the file is stale: it names no process, the process is
// gone, or it started after the file was written (its id came back after a restart).
std::optional<std::string> LivingOwnerIn(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::string pid;
    // A writer between making the file and naming itself in it: given a moment to finish.
    for (int look = 0; look < 20; ++look) {
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) break;
        pid = PidIn(fd);
        if (!pid.empty() || info.st_size != 0) break;
        ::usleep(5'000);
    }
    ::close(fd);
    if (pid.empty()) return std::nullopt;
    const pid_t owner = static_cast<pid_t>(std::stol(pid));
    if (owner <= 0 || (::kill(owner, 0) != 0 && errno != EPERM)) return std::nullopt;
    const double written = static_cast<double>(info.st_mtim.tv_sec) + static_cast<double>(info.st_mtim.tv_nsec) / 1e9;
    // Two seconds of slack: the boot time the system gives is in whole seconds.
    if (const std::optional<double> started = StartOf(owner); started && *started > written + 2.0) return std::nullopt;
    return pid;
}

int LockOnce(int fd) {
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result;
}

}  // namespace

DataFolderLock::DataFolderLock(std::filesystem::path folder) : folder_(std::move(folder)), key_(KeyOf(folder_)) {
    std::error_code ec;
    // As the saves do: nothing is made at a link's missing target (mkdir does not follow the last link).
    std::filesystem::create_directories(folder_, ec);
    std::error_code isFolder;
    if (ec && !std::filesystem::is_directory(folder_, isFolder)) {
        why_ = "the data folder " + folder_.string() + " cannot be made: " + ec.message();
        Found(State::Unavailable);
        return;
    }
    const std::filesystem::path file = folder_ / kFileName;
    // Never through a link put in its place; never kept by a program the game starts.
    bool writable = true;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS || errno == EISDIR)) {
        // A file this game may not write (a first start under sudo made it, mode 444) locks as well.
        writable = false;
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    }
    std::string flockWhy = file.string() + ": " + std::strerror(errno);
    if (fd >= 0) {
        struct stat info {};
        // Only a regular file with no other name is the game's own: a lock taken on some other file's name
        // would stand in the way of whatever else locks it.
        const bool own = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1;
        if (LockOnce(fd) != 0) {
            if (errno == EWOULDBLOCK) {
                // Held, whatever the file: a game took it there.
                why_ = Message(PidIn(fd));
                ::close(fd);
                Found(State::OwnedByAnother);
                return;
            }
            flockWhy = file.string() + ": " + std::strerror(errno);
        } else if (own) {
            // A game that could lock no .lock may own the folder through its owner file meanwhile.
            if (const std::optional<std::string> owner = LivingOwnerIn(folder_ / kOwnerFileName)) {
                why_ = Message(*owner);
                ::close(fd);
                Found(State::OwnedByAnother);
                return;
            }
            state_ = State::Owned;
            fd_ = fd;
            // Only for the message a second game gives; the lock is the flock, not the text.
            const std::string pid = std::to_string(::getpid()) + "\n";
            if (writable && (::ftruncate(fd_, 0) != 0 ||
                             ::pwrite(fd_, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())))
                Log::Warning(kChannel,
                             "the lock of " + folder_.string() + " is held, but its process id was not written");
            return;
        } else {
            flockWhy = file.string() + (S_ISREG(info.st_mode) ? " has another name besides" : " is not a regular file");
        }
        ::close(fd);  // the look's own flock goes with it
    }
    Log::Info(kChannel, "no flock on the data folder (" + flockWhy + "); its lock is " +
                            (folder_ / kOwnerFileName).string() + " instead");
    TakeOwnerFile(flockWhy);
}

void DataFolderLock::TakeOwnerFile(const std::string& flockWhy) {
    const std::filesystem::path file = folder_ / kOwnerFileName;
    std::string why = "it is taken again and again";
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd >= 0) {
            const std::string pid = std::to_string(::getpid()) + "\n";
            const ssize_t written = ::write(fd, pid.data(), pid.size());
            why = written < 0 ? std::strerror(errno) : "its process id could not be written";
            ::close(fd);
            if (written == static_cast<ssize_t>(pid.size())) {
                state_ = State::Owned;
                ownerFile_ = true;
                return;
            }
            ::unlink(file.c_str());
            break;
        }
        if (errno != EEXIST) {
            why = std::strerror(errno);
            break;
        }
        if (const std::optional<std::string> owner = LivingOwnerIn(file)) {
            why_ = Message(*owner);
            Found(State::OwnedByAnother);
            return;
        }
        // Stale: only its name goes (a link there leaves what it leads to as it was).
        Log::Info(kChannel, "the lock " + file.string() + " names no running game and is removed");
        if (::unlink(file.c_str()) != 0 && errno != ENOENT) {
            why = std::string("it cannot be removed: ") + std::strerror(errno);
            break;
        }
    }
    why_ = flockWhy + "; " + file.string() + ": " + why;
    Found(State::Unavailable);
}

void DataFolderLock::Found(State state) {
    state_ = state;
    if (state == State::Unavailable)
        Log::Warning(kChannel,
                     "no lock on the data folder: " + why_ + "; another copy of the game cannot be ruled out");
    if (state == State::Owned) return;
    std::lock_guard<std::mutex> guard(g_mutex);
    ++RegistryOf(state)[key_];
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the only descriptor drops the flock
    if (ownerFile_) {
        // Removed only while it still names this process: what stands there else is not this lock's.
        const std::filesystem::path file = folder_ / kOwnerFileName;
        const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            const bool ours = PidIn(fd) == std::to_string(::getpid());
            ::close(fd);
            if (ours) ::unlink(file.c_str());
        }
    }
    if (state_ == State::Owned) return;
    std::lock_guard<std::mutex> guard(g_mutex);
    auto& folders = RegistryOf(state_);
    if (const auto found = folders.find(key_); found != folders.end() && --found->second <= 0) folders.erase(found);
}

bool DataFolderLock::IsOwnedByAnotherGame(const std::filesystem::path& folder) {
    const std::string key = KeyOf(folder);
    std::lock_guard<std::mutex> guard(g_mutex);
    return FoundOwned().contains(key);
}

bool DataFolderLock::IsUnguarded(const std::filesystem::path& folder) {
    const std::string key = KeyOf(folder);
    std::lock_guard<std::mutex> guard(g_mutex);
    return FoundUnguarded().contains(key);
}

}  // namespace quillfen::engine
