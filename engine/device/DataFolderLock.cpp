#include "engine/device/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <system_error>

#include "engine/core/Log.h"

namespace quillfen::engine {
namespace {

constexpr std::string_view kChannel = "device";

// Folders that a lock of this process found owned by another game, with how many such locks live.
std::mutex g_mutex;
std::map<std::string, int>& FoundOwned() {
    static std::map<std::string, int> folders;
    return folders;
}

std::string KeyOf(const std::filesystem::path& folder) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
    std::string key = (ec ? folder : absolute).lexically_normal().string();
    while (key.size() > 1 && key.back() == '/') key.pop_back();
    return key;
}

// What the owner wrote into the file: its process id, for the message.
std::string OwnerOf(int fd) {
    char text[32] = {};
    const ssize_t got = ::pread(fd, text, sizeof(text) - 1, 0);
    if (got <= 0) return {};
    std::string pid(text, static_cast<std::size_t>(got));
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
    if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) return {};
    return pid;
}

}  // namespace

DataFolderLock::DataFolderLock(std::filesystem::path folder) : folder_(std::move(folder)), key_(KeyOf(folder_)) {
    std::error_code ec;
    // As the saves do: nothing is made at a link's missing target (mkdir does not follow the last link).
    std::filesystem::create_directories(folder_, ec);
    std::error_code isFolder;
    if (ec && !std::filesystem::is_directory(folder_, isFolder)) {
        why_ = "the data folder " + folder_.string() + " cannot be made: " + ec.message();
        Log::Warning(kChannel, "no lock on the data folder: " + why_);
        return;
    }
    const std::filesystem::path file = folder_ / kFileName;
    // Never through a link put in its place; never kept by a program the game starts.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd_ < 0) {
        why_ = file.string() + ": " + std::strerror(errno);
        Log::Warning(kChannel, "no lock on the data folder: " + why_);
        return;
    }
    int result = 0;
    do {
        result = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        state_ = State::Owned;
        // Only for the message a second game gives; the lock is the flock, not the text.
        const std::string pid = std::to_string(::getpid()) + "\n";
        if (::ftruncate(fd_, 0) != 0 || ::pwrite(fd_, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size()))
            Log::Warning(kChannel, "the lock of " + folder_.string() + " is held, but its process id was not written");
        return;
    }
    if (errno == EWOULDBLOCK) {
        state_ = State::OwnedByAnother;
        const std::string owner = OwnerOf(fd_);
        why_ = owner.empty() ? "another game uses it" : "another game (process " + owner + ") uses it";
        ::close(fd_);
        fd_ = -1;
        std::lock_guard<std::mutex> guard(g_mutex);
        ++FoundOwned()[key_];
        return;
    }
    why_ = file.string() + ": " + std::strerror(errno);
    Log::Warning(kChannel, "no lock on the data folder: " + why_);
    ::close(fd_);
    fd_ = -1;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the only descriptor drops the flock
    if (state_ != State::OwnedByAnother) return;
    std::lock_guard<std::mutex> guard(g_mutex);
    auto& folders = FoundOwned();
    if (const auto found = folders.find(key_); found != folders.end() && --found->second <= 0) folders.erase(found);
}

bool DataFolderLock::IsOwnedByAnotherGame(const std::filesystem::path& folder) {
    const std::string key = KeyOf(folder);
    std::lock_guard<std::mutex> guard(g_mutex);
    return FoundOwned().contains(key);
}

}  // namespace quillfen::engine
