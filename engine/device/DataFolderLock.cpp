#include "engine/device/DataFolderLock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <system_error>

#include "engine/core/AtomicFile.h"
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
// Owner files that a lock of this process put in place and holds, with how many such locks live: a record
// naming this very process is its own only while it is one of these (a copy of the folder made while the
// game ran and put back later names this process too, and owns nothing).
std::map<std::string, int>& HeldOwnerFiles() {
    static std::map<std::string, int> files;
    return files;
}
std::string KeyOf(const std::filesystem::path& folder) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
    std::string key = (ec ? folder : absolute).lexically_normal().string();
    while (key.size() > 1 && key.back() == '/') key.pop_back();
    return key;
}

std::string Message(const std::string& owner) {
    return owner.empty() ? "another game uses it" : "another game (process " + owner + ") uses it";
}

std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

// At most `limit` bytes of a file, or none when it cannot be opened as a regular file.
std::optional<std::string> Head(const std::filesystem::path& file, std::size_t limit) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::optional<std::string> text;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        std::string read(limit, '\0');
        const ssize_t got = ::pread(fd, read.data(), limit, 0);
        if (got >= 0) text = read.substr(0, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return text;
}

// This boot of this machine, as the system names it; empty when it does not say.
const std::string& BootId() {
    static const std::string id = Trimmed(Head("/proc/sys/kernel/random/boot_id", 64).value_or(std::string()));
    return id;
}

std::string HostName() {
    char name[256] = {};
    if (::gethostname(name, sizeof(name) - 1) != 0) return {};
    return name;
}

// When process `pid` started, in clock ticks since this boot (field 22 of its stat), or none when the system
// does not say (no such process, or no /proc).
std::optional<unsigned long long> StartTicksOf(pid_t pid) {
    const std::optional<std::string> text = Head("/proc/" + std::to_string(pid) + "/stat", 1024);
    if (!text) return std::nullopt;
    const std::size_t close = text->rfind(')');  // the name before it may hold spaces and parentheses
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(text->substr(close + 1));
    std::string field;
    for (int number = 3; number < 22; ++number) fields >> field;  // up to the start time, field 22
    unsigned long long ticks = 0;
    if (!(fields >> ticks)) return std::nullopt;
    return ticks;
}

// What an owner file records of its game: enough for a later start to tell that very process, while it
// runs, from any other (a process id comes back; a folder is copied or restored; a home is shared by two
// machines). The first line is the bare process id, for a person who looks.
struct OwnerRecord {
    long pid = 0;
    unsigned long long start = 0;
    std::string boot;
    std::string host;
};

std::string RecordText(const OwnerRecord& record) {
    return std::to_string(record.pid) + "\nstart " + std::to_string(record.start) + "\nboot " + record.boot +
           "\nhost " + record.host + "\n";
}

// This process's record, or none when the system does not give what a later start would check.
std::optional<OwnerRecord> OwnRecord() {
    const std::optional<unsigned long long> start = StartTicksOf(::getpid());
    if (!start || BootId().empty()) return std::nullopt;
    return OwnerRecord{static_cast<long>(::getpid()), *start, BootId(), HostName()};
}

// A whole record, or none (an earlier game's bare process id, an empty or cut file, anything else).
std::optional<OwnerRecord> ParseRecord(const std::string& text) {
    std::istringstream lines(text);
    std::string pid, start, boot, host;
    if (!std::getline(lines, pid) || !std::getline(lines, start) || !std::getline(lines, boot) ||
        !std::getline(lines, host) || !start.starts_with("start ") || !boot.starts_with("boot ") ||
        !host.starts_with("host ") || text.back() != '\n')
        return std::nullopt;
    const auto number = [](const std::string& digits, std::size_t most) {
        return !digits.empty() && digits.size() <= most && digits.find_first_not_of("0123456789") == std::string::npos;
    };
    start = start.substr(6);
    if (!number(pid, 9) || !number(start, 19)) return std::nullopt;
    OwnerRecord record{std::stol(pid), std::stoull(start), boot.substr(5), host.substr(5)};
    if (record.pid <= 0 || record.boot.empty()) return std::nullopt;
    return record;
}

enum class Verdict {
    Running,    // a running game on this machine: the very process that wrote it
    Stale,      // proves no running game here: to be removed
    Unchecked,  // written on another machine, or this one cannot look: neither proven nor stale
};

struct Judgement {
    Verdict verdict = Verdict::Stale;
    std::string owner;  // the running game's process id
    std::string why;    // why it is stale or unchecked
};

Judgement Judge(const std::filesystem::path& file) {
    const std::optional<std::string> text = Head(file, 512);
    if (!text) return {Verdict::Stale, {}, "it is no regular file the game can read"};
    const std::optional<OwnerRecord> record = ParseRecord(*text);
    // An earlier game's bare process id proves nothing: the id may have come back to any process since.
    if (!record) return {Verdict::Stale, {}, "it holds no whole record of a game"};
    if (BootId().empty()) return {Verdict::Unchecked, {}, "this system does not say which boot it is"};
    if (record->boot != BootId()) {
        if (record->host == HostName()) return {Verdict::Stale, {}, "it is from before this machine restarted"};
        return {Verdict::Unchecked, {}, "it was written on another machine (" + record->host + ")"};
    }
    const pid_t pid = static_cast<pid_t>(record->pid);
    if (pid == ::getpid()) {
        std::lock_guard<std::mutex> guard(g_mutex);
        if (!HeldOwnerFiles().contains(KeyOf(file)))
            return {Verdict::Stale, {}, "it names this game, which holds no lock there (the folder was put back)"};
        return {Verdict::Running, std::to_string(record->pid), {}};
    }
    if (::kill(pid, 0) != 0 && errno == ESRCH) return {Verdict::Stale, {}, "its process is gone"};
    const std::optional<unsigned long long> started = StartTicksOf(pid);
    if (!started)
        return {Verdict::Unchecked, {}, "the system does not say when process " + std::to_string(pid) + " started"};
    if (*started != record->start) return {Verdict::Stale, {}, "its process id now names another process"};
    return {Verdict::Running, std::to_string(record->pid), {}};
}

// Between writing the owner record and putting it in place, the game waits until the file the environment
// names there exists (at most a minute), so that a test can start a second game inside that moment.
void StallBeforeTakingForTests() {
    const char* until = std::getenv("QUILLFEN_TEST_LOCK_STALL_UNTIL");
    if (!until || !*until) return;
    for (int wait = 0; wait < 6000 && ::access(until, F_OK) != 0; ++wait) ::usleep(10'000);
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
    const int openError = errno;
    std::string flockWhy = file.string() + ": " + std::strerror(openError);
    if (fd < 0 && (openError == EACCES || openError == EPERM || openError == EROFS || openError == EISDIR)) {
        // A file this game may not write (a first start under sudo made it, mode 444) locks as well.
        writable = false;
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        // With no file there, what failed is the refused create, not this look.
        if (fd < 0 && errno != ENOENT) flockWhy = file.string() + ": " + std::strerror(errno);
    }
    if (fd >= 0) {
        struct stat info {};
        // Only a regular file with no other name is the game's own: a lock taken on some other file's name
        // would stand in the way of whatever else locks it.
        const bool own = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1;
        if (LockOnce(fd) != 0) {
            if (errno == EWOULDBLOCK) {
                // Held, whatever the file: a game took it there. Its owner file names it; what .lock holds
                // may be an earlier start's id, in a file the owner could not write.
                const Judgement owner = Judge(folder_ / kOwnerFileName);
                why_ = Message(owner.verdict == Verdict::Running ? owner.owner : std::string());
                ::close(fd);
                Found(State::OwnedByAnother);
                return;
            }
            flockWhy = file.string() + ": " + std::strerror(errno);
        } else if (own) {
            // The flock owner holds the owner file too: a game that could lock no .lock (or one that came
            // after this .lock was removed or replaced) meets it and stays out. A game owning the folder
            // through its owner file meanwhile keeps it.
            std::string why;
            const Taken taken = TakeOwnerFile(why);
            if (taken == Taken::ByRunningGame) {
                ::close(fd);
                Found(State::OwnedByAnother);
                return;
            }
            state_ = State::Owned;
            fd_ = fd;
            if (taken == Taken::Unchecked) {
                Log::Warning(kChannel, "the data folder " + folder_.string() + " is locked, but " + why +
                                           "; another copy of the game cannot be ruled out");
                Unguarded(why);
            } else if (taken == Taken::Failed) {
                Log::Warning(kChannel, "the lock of " + folder_.string() + " is held, but its owner file " +
                                           (folder_ / kOwnerFileName).string() + " could not be made: " + why);
            }
            // Only for a person who looks; the lock is the flock and the owner file, not this text.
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
    std::string why;
    switch (TakeOwnerFile(why)) {
        case Taken::Yes:
            state_ = State::Owned;
            return;
        case Taken::ByRunningGame:
            Found(State::OwnedByAnother);
            return;
        case Taken::Unchecked:
        case Taken::Failed:
            why_ = flockWhy + "; " + (folder_ / kOwnerFileName).string() + ": " + why;
            Found(State::Unavailable);
            return;
    }
}

DataFolderLock::Taken DataFolderLock::TakeOwnerFile(std::string& why) {
    const std::filesystem::path file = folder_ / kOwnerFileName;
    const std::optional<OwnerRecord> record = OwnRecord();
    if (!record) {
        why = "the system does not say when this process started or which boot it is";
        return Taken::Failed;
    }
    // Whole or not at all: the record goes to a temporary of its own, and a link puts it in place only
    // where no owner file stands, so a present owner file always names its owner.
    const std::string text = RecordText(*record);
    const std::filesystem::path temp = file.string() + "." + std::to_string(::getpid()) + ".tmp";
    ::unlink(temp.c_str());  // a killed start's leftover, or a link someone put there: only the name goes
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        why = std::string("its record cannot be made: ") + std::strerror(errno);
        return Taken::Failed;
    }
    const ssize_t written = ::write(fd, text.data(), text.size());
    const int writeError = errno;
    ::close(fd);
    if (written != static_cast<ssize_t>(text.size())) {
        ::unlink(temp.c_str());
        why = written < 0 ? std::string("its record cannot be written: ") + std::strerror(writeError)
                          : "its record could not be written whole";
        return Taken::Failed;
    }
    StallBeforeTakingForTests();
    const auto done = [&temp](Taken taken) {
        ::unlink(temp.c_str());
        return taken;
    };
    why = "it is taken again and again";
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (::link(temp.c_str(), file.c_str()) == 0) {
            ownerRecord_ = text;
            {
                std::lock_guard<std::mutex> guard(g_mutex);
                ++HeldOwnerFiles()[KeyOf(file)];
            }
            // The records of starts killed before they put theirs in place.
            AtomicFile::RemoveStaleTemporaries(folder_, kOwnerFileName);
            return done(Taken::Yes);
        }
        if (errno != EEXIST) {
            why = std::strerror(errno);
            return done(Taken::Failed);
        }
        const Judgement there = Judge(file);
        if (there.verdict == Verdict::Running) {
            why_ = Message(there.owner);
            return done(Taken::ByRunningGame);
        }
        if (there.verdict == Verdict::Unchecked) {
            // Neither proven nor stale: left where it is, and the player is told that another copy cannot be
            // ruled out.
            why = "its owner cannot be checked: " + there.why;
            return done(Taken::Unchecked);
        }
        // Stale: only its name goes (a link there leaves what it leads to as it was).
        Log::Info(kChannel, "the lock " + file.string() + " names no running game (" + there.why + ") and is removed");
        if (::unlink(file.c_str()) != 0 && errno != ENOENT) {
            why = std::string("it cannot be removed: ") + std::strerror(errno);
            return done(Taken::Failed);
        }
    }
    return done(Taken::Failed);
}

void DataFolderLock::Found(State state) {
    state_ = state;
    if (state == State::Unavailable) {
        Log::Warning(kChannel,
                     "no lock on the data folder: " + why_ + "; another copy of the game cannot be ruled out");
        Unguarded(why_);
        return;
    }
    if (state == State::Owned) return;
    std::lock_guard<std::mutex> guard(g_mutex);
    ++FoundOwned()[key_];
}

void DataFolderLock::Unguarded(std::string why) {
    why_ = std::move(why);
    unguarded_ = true;
    std::lock_guard<std::mutex> guard(g_mutex);
    ++FoundUnguarded()[key_];
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the only descriptor drops the flock
    if (!ownerRecord_.empty()) {
        // Removed only while it still holds this process's record: what stands there else is not this lock's.
        const std::filesystem::path file = folder_ / kOwnerFileName;
        if (Head(file, ownerRecord_.size() + 1) == ownerRecord_) ::unlink(file.c_str());
    }
    std::lock_guard<std::mutex> guard(g_mutex);
    const auto forgetKey = [](std::map<std::string, int>& folders, const std::string& key) {
        if (const auto found = folders.find(key); found != folders.end() && --found->second <= 0) folders.erase(found);
    };
    const auto forget = [this, &forgetKey](std::map<std::string, int>& folders) { forgetKey(folders, key_); };
    if (!ownerRecord_.empty()) forgetKey(HeldOwnerFiles(), KeyOf(folder_ / kOwnerFileName));
    if (state_ == State::OwnedByAnother) forget(FoundOwned());
    if (unguarded_) forget(FoundUnguarded());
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
