#include "engine/device/DataFolderLock.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

// What the system says of process `pid` (its stat): whether it still runs, and when it started, in clock
// ticks since this boot (field 22); none when the system does not say (no such process, or no /proc).
struct ProcessStat {
    bool ended = false;  // a zombie its parent has not waited on yet (state Z), or one being reaped (X)
    unsigned long long start = 0;
};

std::optional<ProcessStat> StatOf(pid_t pid) {
    const std::optional<std::string> text = Head("/proc/" + std::to_string(pid) + "/stat", 1024);
    if (!text) return std::nullopt;
    const std::size_t close = text->rfind(')');  // the name before it may hold spaces and parentheses
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(text->substr(close + 1));
    std::string state;
    if (!(fields >> state)) return std::nullopt;  // field 3
    std::string field;
    for (int number = 4; number < 22; ++number) fields >> field;  // up to the start time, field 22
    ProcessStat stat;
    stat.ended = state == "Z" || state == "X" || state == "x";
    if (!(fields >> stat.start)) return std::nullopt;
    return stat;
}

FileStamp StampOf(const struct stat& info) {
    return FileStamp{static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino)};
}

// The data folder a record locks, which a copy or a restore of the folder does not keep.
std::optional<FileStamp> FolderStampOf(const std::filesystem::path& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return std::nullopt;
    return StampOf(info);
}

// What an owner file records of its game: enough for a later start to tell that very process, while it
// runs, from any other (a process id comes back; a folder is copied or restored; a home is shared by two
// machines). The first line is the bare process id, for a person who looks.
struct OwnerRecord {
    long pid = 0;
    unsigned long long start = 0;
    std::string boot;
    std::string host;
    std::optional<FileStamp> folder;  // none in a record of an earlier build, which is judged without it
};

std::string RecordText(const OwnerRecord& record) {
    std::string text = std::to_string(record.pid) + "\nstart " + std::to_string(record.start) + "\nboot " +
                       record.boot + "\nhost " + record.host + "\n";
    if (record.folder)
        text += "folder " + std::to_string(record.folder->device) + " " + std::to_string(record.folder->inode) + "\n";
    return text;
}

// This process's record for `folder`, or none when the system does not give what a later start would check.
std::optional<OwnerRecord> OwnRecord(const std::optional<FileStamp>& folder) {
    const std::optional<ProcessStat> self = StatOf(::getpid());
    if (!self || BootId().empty()) return std::nullopt;
    return OwnerRecord{static_cast<long>(::getpid()), self->start, BootId(), HostName(), folder};
}

bool IsNumber(const std::string& digits, std::size_t most) {
    return !digits.empty() && digits.size() <= most && digits.find_first_not_of("0123456789") == std::string::npos;
}

// A whole record, or none (an earlier game's bare process id, an empty or cut file, anything else). A record
// of an earlier build has no folder line; lines after the ones known here are left to later builds.
std::optional<OwnerRecord> ParseRecord(const std::string& text) {
    std::istringstream lines(text);
    std::string pid, start, boot, host, folder;
    if (!std::getline(lines, pid) || !std::getline(lines, start) || !std::getline(lines, boot) ||
        !std::getline(lines, host) || !start.starts_with("start ") || !boot.starts_with("boot ") ||
        !host.starts_with("host ") || text.back() != '\n')
        return std::nullopt;
    start = start.substr(6);
    if (!IsNumber(pid, 9) || !IsNumber(start, 19)) return std::nullopt;
    OwnerRecord record{std::stol(pid), std::stoull(start), boot.substr(5), host.substr(5), std::nullopt};
    if (record.pid <= 0 || record.boot.empty()) return std::nullopt;
    if (std::getline(lines, folder) && folder.starts_with("folder ")) {
        std::istringstream numbers(folder.substr(7));
        std::string device, inode, more;
        if (!(numbers >> device >> inode) || (numbers >> more) || !IsNumber(device, 20) || !IsNumber(inode, 20))
            return std::nullopt;
        errno = 0;
        const unsigned long long deviceNumber = std::strtoull(device.c_str(), nullptr, 10);
        const unsigned long long inodeNumber = std::strtoull(inode.c_str(), nullptr, 10);
        if (errno == ERANGE) return std::nullopt;
        record.folder = FileStamp{deviceNumber, inodeNumber};
    }
    return record;
}

enum class Verdict {
    Running,    // a running game on this machine: the very process that wrote it
    Stale,      // proves no running game here: to be removed
    Unchecked,  // written on another machine, or this one cannot look: neither proven nor stale
};

struct Judgement {
    Verdict verdict = Verdict::Stale;
    std::string owner;            // the running game's process id
    std::string why;              // why it is stale or unchecked
    bool anotherMachine = false;  // unchecked because another machine wrote it
};

// What stood at a name when it was looked at: the file and its type, and what a regular file the game can
// read held, read through the very descriptor whose stamp this is.
struct Seen {
    FileStamp stamp;
    mode_t type = 0;
    std::optional<std::string> text;
};

// What stands at `file`, or none (`error` says why; ENOENT: nothing).
std::optional<Seen> Look(const std::filesystem::path& file, int& error) {
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0) {
        error = errno;
        return std::nullopt;
    }
    Seen seen{StampOf(info), static_cast<mode_t>(info.st_mode & S_IFMT), std::nullopt};
    if (!S_ISREG(info.st_mode)) return seen;
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return seen;  // a file the game may not read (mode 000): judged by what its name led to
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        std::string read(512, '\0');
        const ssize_t got = ::pread(fd, read.data(), read.size(), 0);
        seen = Seen{StampOf(info), S_IFREG, std::nullopt};
        if (got >= 0) seen.text = read.substr(0, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return seen;
}

// Whether `seen`, at `file` of the data folder stamped `folder`, proves a running game on this machine.
Judgement Judge(const Seen& seen, const std::filesystem::path& file, const std::optional<FileStamp>& folder) {
    if (seen.type == S_IFDIR) return {Verdict::Stale, {}, "it is a folder"};
    if (!seen.text) return {Verdict::Stale, {}, "it is no regular file the game can read"};
    const std::optional<OwnerRecord> record = ParseRecord(*seen.text);
    // An earlier game's bare process id proves nothing: the id may have come back to any process since.
    if (!record) return {Verdict::Stale, {}, "it holds no whole record of a game"};
    if (BootId().empty()) return {Verdict::Unchecked, {}, "this system does not say which boot it is"};
    if (record->boot != BootId()) {
        if (record->host == HostName()) return {Verdict::Stale, {}, "it is from before this machine restarted"};
        return {Verdict::Unchecked, {}, "it was written on another machine (" + record->host + ")", true};
    }
    // A folder copied while its game ran (a second profile, a restored backup) holds the record of the game
    // that locks the original. On this machine the folder's stamp tells them apart; a record of an earlier
    // build has none and is judged as before.
    if (record->folder && folder && *record->folder != *folder)
        return {Verdict::Stale, {}, "it locks another folder (this one is a copy or a restore of that)"};
    const pid_t pid = static_cast<pid_t>(record->pid);
    if (pid == ::getpid()) {
        std::lock_guard<std::mutex> guard(g_mutex);
        if (!HeldOwnerFiles().contains(KeyOf(file)))
            return {Verdict::Stale, {}, "it names this game, which holds no lock there (the folder was put back)"};
        return {Verdict::Running, std::to_string(record->pid), {}};
    }
    if (::kill(pid, 0) != 0 && errno == ESRCH) return {Verdict::Stale, {}, "its process is gone"};
    const std::optional<ProcessStat> process = StatOf(pid);
    if (!process)
        return {Verdict::Unchecked, {}, "the system does not say when process " + std::to_string(pid) + " started"};
    // A game that crashed or was killed stays a zombie until its parent waits on it: it owns nothing.
    if (process->ended) return {Verdict::Stale, {}, "its process has ended (its parent has not yet waited on it)"};
    if (process->start != record->start) return {Verdict::Stale, {}, "its process id now names another process"};
    return {Verdict::Running, std::to_string(record->pid), {}};
}

Judgement JudgeAt(const std::filesystem::path& file, const std::optional<FileStamp>& folder) {
    int error = 0;
    const std::optional<Seen> seen = Look(file, error);
    if (!seen) return {Verdict::Stale, {}, std::strerror(error)};
    return Judge(*seen, file, folder);
}

#if QUILLFEN_DEBUG_TOOLS
// Test seam, in debug builds only (as the developer panels are): at this step the game waits until the file
// that the environment variable `name` names exists (at most a minute), so that a test can start a second game
// inside that moment. A release build reads no such variable.
void StallForTests(const char* name) {
    const char* until = std::getenv(name);
    if (!until || !*until) return;
    Log::Info(kChannel, std::string("held for a test (") + name + ") until " + until + " exists");
    for (int wait = 0; wait < 6000 && ::access(until, F_OK) != 0; ++wait) ::usleep(10'000);
}
#else
void StallForTests(const char*) {}
#endif

// Where a stale file is moved aside to be removed: a name of this process's, which the sweep of dead writers'
// temporaries removes should the game be killed before it does.
constexpr const char* kAsideName = ".lock.pid.stale";

std::filesystem::path TempOf(const std::filesystem::path& name) {
    return name.string() + "." + std::to_string(::getpid()) + ".tmp";
}

enum class Removal { Removed, Changed, Failed };

// Removes the file `judged` describes from `file`, and only that file: the name is moved aside to `aside`,
// and what was moved is removed only where it is the file judged. Another (a game's fresh record that came
// to the name after the look) is put back as it was: Changed, to be looked at again.
Removal RemoveJudged(const std::filesystem::path& file, const Seen& judged, const std::filesystem::path& aside,
                     std::string& why) {
    if (judged.type == S_IFDIR) {
        why = "it is a folder, left as it is";
        return Removal::Failed;
    }
    ::unlink(aside.c_str());  // a killed start's leftover, or a link someone put there: only the name goes
    if (::rename(file.c_str(), aside.c_str()) != 0) {
        if (errno == ENOENT) return Removal::Changed;
        why = std::string("it cannot be removed: ") + std::strerror(errno);
        return Removal::Failed;
    }
    struct stat moved {};
    if (::lstat(aside.c_str(), &moved) == 0 && StampOf(moved) == judged.stamp) {
        if (::unlink(aside.c_str()) != 0)
            Log::Warning(kChannel,
                         "the stale lock moved to " + aside.string() + " cannot be removed: " + std::strerror(errno));
        return Removal::Removed;
    }
    if (::renameat2(AT_FDCWD, aside.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) == 0) return Removal::Changed;
    if ((errno == EINVAL || errno == ENOSYS) && ::link(aside.c_str(), file.c_str()) == 0) {
        ::unlink(aside.c_str());
        return Removal::Changed;
    }
    why = "another file that came to its name could not be put back (it lies at " + aside.string() + ": " +
          std::strerror(errno) + ")";
    return Removal::Failed;
}

int LockOnce(int fd) {
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result;
}

// The locks of this process that left another machine's record in place, by folder: the notice's way out.
std::map<std::string, DataFolderLock*>& LeftForAnotherMachine() {
    static std::map<std::string, DataFolderLock*> locks;
    return locks;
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
    folderStamp_ = FolderStampOf(folder_);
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
                // Held, whatever the file: a game took it there. Its owner file (or the stand-in) names it;
                // what .lock holds may be an earlier start's id, in a file the owner could not write.
                Judgement owner = JudgeAt(folder_ / kOwnerFileName, folderStamp_);
                if (owner.verdict != Verdict::Running) owner = JudgeAt(folder_ / kStandInFileName, folderStamp_);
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
                // A game that could not flock .lock (replaced during play) would not meet this one.
                Log::Warning(kChannel, "the lock of " + folder_.string() + " is held, but its owner file " +
                                           (folder_ / kOwnerFileName).string() + " could not be made: " + why +
                                           "; another copy of the game cannot be ruled out");
                Unguarded(why);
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
            if (!held_.empty()) {
                // Owned here through the stand-in; the machine that wrote the owner file cannot be ruled out.
                state_ = State::Owned;
                Log::Warning(kChannel, "the data folder " + folder_.string() + " is locked by " +
                                           (folder_ / kStandInFileName).string() + ", but " + why +
                                           "; another copy of the game cannot be ruled out");
                Unguarded(flockWhy + "; " + (folder_ / kOwnerFileName).string() + ": " + why);
                return;
            }
            [[fallthrough]];
        case Taken::Failed:
            why_ = flockWhy + "; " + (folder_ / kOwnerFileName).string() + ": " + why;
            Found(State::Unavailable);
            return;
    }
}

std::filesystem::path DataFolderLock::WriteRecord(std::string& text, std::string& why) {
    const std::optional<OwnerRecord> record = OwnRecord(folderStamp_);
    if (!record) {
        why = "the system does not say when this process started or which boot it is";
        return {};
    }
    text = RecordText(*record);
    const std::filesystem::path temp = TempOf(folder_ / kOwnerFileName);
    ::unlink(temp.c_str());  // a killed start's leftover, or a link someone put there: only the name goes
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        why = std::string("its record cannot be made: ") + std::strerror(errno);
        return {};
    }
    const ssize_t written = ::write(fd, text.data(), text.size());
    const int writeError = errno;
    ::close(fd);
    if (written != static_cast<ssize_t>(text.size())) {
        ::unlink(temp.c_str());
        why = written < 0 ? std::string("its record cannot be written: ") + std::strerror(writeError)
                          : "its record could not be written whole";
        return {};
    }
    return temp;
}

DataFolderLock::Taken DataFolderLock::TakeOwnerFile(std::string& why) {
    // Whole or not at all: the record goes to a temporary of its own, and a link puts it in place only
    // where no owner file stands, so a present owner file always names its owner.
    std::string text;
    const std::filesystem::path temp = WriteRecord(text, why);
    if (temp.empty()) return Taken::Failed;
    StallForTests("QUILLFEN_TEST_LOCK_STALL_UNTIL");
    Taken taken = Place(folder_ / kOwnerFileName, temp, text, std::nullopt, why);
    if (taken == Taken::Unchecked) {
        // The owner file is left to the machine that wrote it; this game's guard here is the stand-in.
        std::string standIn;
        const Taken meanwhile = Place(folder_ / kStandInFileName, temp, text, std::nullopt, standIn);
        if (meanwhile == Taken::ByRunningGame) taken = meanwhile;
        if (meanwhile == Taken::Unchecked || meanwhile == Taken::Failed)
            Log::Warning(kChannel, "no stand-in lock " + (folder_ / kStandInFileName).string() + " either: " + standIn);
    } else if (taken == Taken::Yes) {
        ClearStaleStandIn();
    }
    ::unlink(temp.c_str());
    if (!held_.empty()) {
        // The records of starts killed before they put theirs in place, or while one moved a stale file aside.
        AtomicFile::RemoveStaleTemporaries(folder_, kOwnerFileName);
        AtomicFile::RemoveStaleTemporaries(folder_, kAsideName);
    }
    return taken;
}

DataFolderLock::Taken DataFolderLock::Place(const std::filesystem::path& file, const std::filesystem::path& temp,
                                            const std::string& text, const std::optional<FileStamp>& accepted,
                                            std::string& why) {
    why = "it is taken again and again";
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (::link(temp.c_str(), file.c_str()) == 0) {
            ownerRecord_ = text;
            held_.push_back(file);
            std::lock_guard<std::mutex> guard(g_mutex);
            ++HeldOwnerFiles()[KeyOf(file)];
            return Taken::Yes;
        }
        if (errno != EEXIST) {
            why = std::strerror(errno);
            return Taken::Failed;
        }
        int error = 0;
        const std::optional<Seen> seen = Look(file, error);
        if (!seen) {
            if (error == ENOENT) continue;  // gone since the link: tried again
            why = std::string("it cannot be looked at: ") + std::strerror(error);
            return Taken::Failed;
        }
        const Judgement there = accepted && seen->stamp == *accepted
                                    ? Judgement{Verdict::Stale, {}, "the player says no other copy runs"}
                                    : Judge(*seen, file, folderStamp_);
        if (there.verdict == Verdict::Running) {
            why_ = Message(there.owner);
            return Taken::ByRunningGame;
        }
        if (there.verdict == Verdict::Unchecked) {
            // Neither proven nor stale: left where it is, and the player is told that another copy cannot be
            // ruled out (and, for another machine's, offered to replace it).
            why = "its owner cannot be checked: " + there.why;
            if (file == folder_ / kOwnerFileName)
                unchecked_ = there.anotherMachine ? std::optional(seen->stamp) : std::nullopt;
            return Taken::Unchecked;
        }
        if (seen->type == S_IFDIR) {
            // Never removed: it may hold anything of the player's. The caller tells the player.
            why = "a folder stands at its name (left as it is)";
            return Taken::Failed;
        }
        StallForTests("QUILLFEN_TEST_LOCK_STALL_JUDGED_UNTIL");
        std::string removal;
        switch (RemoveJudged(file, *seen, folder_ / TempOf(kAsideName), removal)) {
            case Removal::Removed:
                Log::Info(kChannel,
                          "the lock " + file.string() + " named no running game (" + there.why + "); it was removed");
                break;
            case Removal::Changed:
                break;
            case Removal::Failed:
                Log::Warning(kChannel, "the lock " + file.string() + " names no running game (" + there.why +
                                           "), but " + removal);
                why = there.why + ", " + removal;
                return Taken::Failed;
        }
    }
    return Taken::Failed;
}

void DataFolderLock::ClearStaleStandIn() {
    const std::filesystem::path file = folder_ / kStandInFileName;
    int error = 0;
    const std::optional<Seen> seen = Look(file, error);
    if (!seen || seen->type == S_IFDIR) return;
    const Judgement there = Judge(*seen, file, folderStamp_);
    std::string why;
    if (there.verdict == Verdict::Stale &&
        RemoveJudged(file, *seen, folder_ / TempOf(kAsideName), why) == Removal::Removed)
        Log::Info(kChannel,
                  "the stand-in lock " + file.string() + " named no running game (" + there.why + "); it was removed");
}

bool DataFolderLock::TakeOver(std::string& why) {
    const std::filesystem::path owner = folder_ / kOwnerFileName;
    std::string text;
    const std::filesystem::path temp = WriteRecord(text, why);
    if (temp.empty()) return false;
    const Taken taken = Place(owner, temp, text, unchecked_, why);
    ::unlink(temp.c_str());
    if (taken != Taken::Yes) {
        if (taken == Taken::ByRunningGame) why = why_;
        Log::Warning(kChannel, "the owner file " + owner.string() + " was not replaced: " + why);
        return false;
    }
    Log::Info(kChannel, "the player says no other copy of the game uses " + folder_.string() +
                            "; the owner file of another machine is replaced by this game's");
    Release(folder_ / kStandInFileName);
    AtomicFile::RemoveStaleTemporaries(folder_, kOwnerFileName);
    AtomicFile::RemoveStaleTemporaries(folder_, kAsideName);
    unchecked_.reset();
    why_.clear();
    state_ = State::Owned;
    std::lock_guard<std::mutex> guard(g_mutex);
    if (const auto found = LeftForAnotherMachine().find(key_);
        found != LeftForAnotherMachine().end() && found->second == this)
        LeftForAnotherMachine().erase(found);
    if (unguarded_) {
        unguarded_ = false;
        if (const auto found = FoundUnguarded().find(key_); found != FoundUnguarded().end() && --found->second <= 0)
            FoundUnguarded().erase(found);
    }
    return true;
}

void DataFolderLock::Release(std::filesystem::path file) {
    const auto at = std::find(held_.begin(), held_.end(), file);
    if (at == held_.end()) return;
    held_.erase(at);
    // Removed only while it still holds this process's record: what stands there else is not this lock's.
    if (Head(file, ownerRecord_.size() + 1) == ownerRecord_) ::unlink(file.c_str());
    std::lock_guard<std::mutex> guard(g_mutex);
    if (const auto found = HeldOwnerFiles().find(KeyOf(file)); found != HeldOwnerFiles().end() && --found->second <= 0)
        HeldOwnerFiles().erase(found);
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
    if (unchecked_) LeftForAnotherMachine()[key_] = this;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the only descriptor drops the flock
    while (!held_.empty()) Release(held_.back());
    std::lock_guard<std::mutex> guard(g_mutex);
    const auto forget = [this](std::map<std::string, int>& folders) {
        if (const auto found = folders.find(key_); found != folders.end() && --found->second <= 0) folders.erase(found);
    };
    if (state_ == State::OwnedByAnother) forget(FoundOwned());
    if (unguarded_) forget(FoundUnguarded());
    if (const auto found = LeftForAnotherMachine().find(key_);
        found != LeftForAnotherMachine().end() && found->second == this)
        LeftForAnotherMachine().erase(found);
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

std::optional<std::filesystem::path> DataFolderLock::OwnerFileFromAnotherMachine(const std::filesystem::path& folder) {
    const std::string key = KeyOf(folder);
    std::lock_guard<std::mutex> guard(g_mutex);
    const auto found = LeftForAnotherMachine().find(key);
    if (found == LeftForAnotherMachine().end()) return std::nullopt;
    return found->second->folder_ / kOwnerFileName;
}

bool DataFolderLock::TakeOverFromAnotherMachine(const std::filesystem::path& folder, std::string& why) {
    DataFolderLock* lock = nullptr;
    {
        std::lock_guard<std::mutex> guard(g_mutex);
        const auto found = LeftForAnotherMachine().find(KeyOf(folder));
        if (found != LeftForAnotherMachine().end()) lock = found->second;
    }
    if (!lock) {
        why = "no lock of this game left another machine's record in " + folder.string();
        return false;
    }
    return lock->TakeOver(why);
}

}  // namespace quillfen::engine
