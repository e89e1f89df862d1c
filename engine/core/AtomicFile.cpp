#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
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

// A temporary's name "<target>.<pid>.tmp" taken apart: the name of the file it was written for and its
// writer's process id, the id as TempPathFor writes it (digits with no leading zero); none for any other name.
struct TemporaryName {
    std::string_view target;
    pid_t writer = 0;
};

std::optional<TemporaryName> TemporaryOf(std::string_view name) {
    constexpr std::string_view kTmp = ".tmp";
    if (!name.ends_with(kTmp)) return std::nullopt;
    name.remove_suffix(kTmp.size());
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;
    const std::string_view digits = name.substr(dot + 1);
    if (digits.empty() || digits.size() > 9 || digits.front() == '0' ||
        digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    return TemporaryName{name.substr(0, dot), static_cast<pid_t>(std::stol(std::string(digits)))};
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

std::optional<std::filesystem::path> AtomicFile::DanglingLinkOn(const std::filesystem::path& path) {
    std::error_code ec;
    for (std::filesystem::path at = path; !at.empty(); at = at.parent_path()) {
        const std::filesystem::file_status own = std::filesystem::symlink_status(at, ec);
        if (!ec && std::filesystem::is_symlink(own)) {
            (void)std::filesystem::status(at, ec);
            if (ec) return at;
            return std::nullopt;  // a link that leads somewhere: the name beyond it is simply not there
        }
        if (!ec) return std::nullopt;  // a real folder or file: nothing above it decides
        if (at == at.parent_path()) break;
    }
    return std::nullopt;
}

std::string AtomicFile::WhyUnreachable(const std::filesystem::path& path, const std::error_code& ec) {
    if (ec == std::errc::not_a_directory) {
        // A file stands where a folder of the path should be: the name cannot be looked at, which is not
        // the same as there being nothing (the folder may be put back).
        return "cannot reach " + path.string() + ": a part of its path is a file, not a folder";
    }
    if (ec != std::errc::no_such_file_or_directory) return {};
    const std::optional<std::filesystem::path> link = DanglingLinkOn(path);
    if (!link) return {};
    std::error_code linkEc;
    const std::filesystem::path target = std::filesystem::read_symlink(*link, linkEc);
    return "cannot reach " + path.string() + ": " + link->string() + " is a link to " +
           (linkEc ? std::string("a place") : target.string()) + ", which is not there";
}

namespace {

// Where a write of `path` lands: the name itself, or the final target of the links it is.
std::optional<std::filesystem::path> WriteTarget(const std::filesystem::path& path, std::string* error) {
    std::filesystem::path at = path;
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code ec;
        const std::filesystem::file_status own = std::filesystem::symlink_status(at, ec);
        if (ec || !std::filesystem::is_symlink(own)) return at;  // not there yet, or a file: written as it is
        const std::filesystem::path link = std::filesystem::read_symlink(at, ec);
        if (ec) {
            Fail(error, "cannot follow the link " + at.string() + ": " + ec.message());
            return std::nullopt;
        }
        at = link.is_absolute() ? link : at.parent_path() / link;
    }
    Fail(error, "cannot write " + path.string() + ": its links go round in a loop");
    return std::nullopt;
}

// The target as an identity names it, so that two looks at one chain of links compare equal.
std::filesystem::path Named(const std::filesystem::path& target) {
    return target.lexically_normal();
}

}  // namespace

std::optional<AtomicFile::Identity> AtomicFile::IdentityOf(const std::filesystem::path& path, std::string* error) {
    const std::optional<std::filesystem::path> target = WriteTarget(path, error);
    if (!target) return std::nullopt;
    Identity identity;
    identity.target = Named(*target);
    struct stat info {};
    if (::lstat(target->c_str(), &info) == 0) {
        identity.present = true;
        identity.device = static_cast<std::uint64_t>(info.st_dev);
        identity.inode = static_cast<std::uint64_t>(info.st_ino);
    } else if (errno != ENOENT) {
        Fail(error, Errno("cannot look at " + target->string()));
        return std::nullopt;
    }
    return identity;
}

std::string AtomicFile::WhyChanged(const std::filesystem::path& path, const Identity& known) {
    std::error_code ec;
    const std::filesystem::file_status own = std::filesystem::symlink_status(path, ec);
    if (ec || !std::filesystem::exists(own)) return {};  // nothing there to write over
    const std::optional<Identity> now = IdentityOf(path);
    if (!now) return {};
    if (now->target != known.target) {
        return path.string() + " leads to " + now->target.string() + " now, not to " + known.target.string() +
               (known.present ? ", the file the game read or wrote" : ", where the game would make it");
    }
    if (!now->present || (known.present && now->device == known.device && now->inode == known.inode)) return {};
    // A folder there is never replaced by the rename: the write fails on it and says so.
    if (std::filesystem::is_directory(std::filesystem::symlink_status(now->target, ec))) return {};
    return known.present ? now->target.string() + " is another file now than the one the game read or wrote"
                         : now->target.string() + " is a file the game did not make";
}

namespace {

// A temporary made for a write: where the write lands, and the open temporary beside it.
struct OpenedTemporary {
    std::filesystem::path target;
    std::filesystem::path parent;
    std::filesystem::path temp;
    int fd = -1;
};

// The steps of a write before its data: follows the links of `path`, makes its folders (never those of a
// link's target), frees the temporary's name and makes the temporary anew, with the mode of the file it
// replaces. `failed` gets the system's error of the step that failed.
std::optional<OpenedTemporary> OpenTemporary(const std::filesystem::path& path, std::string* error,
                                             const std::function<void(int)>& failed) {
    std::error_code ec;
    const std::optional<std::filesystem::path> target = WriteTarget(path, error);
    if (!target) return std::nullopt;
    OpenedTemporary opened{*target, target->parent_path(), AtomicFile::TempPathFor(*target)};
    const std::filesystem::path& parent = opened.parent;
    if (!parent.empty()) {
        if (*target == path) {
            std::filesystem::create_directories(parent, ec);
            if (ec) {
                failed(ec.value());
                const std::string why = AtomicFile::WhyUnreachable(parent, ec);
                Fail(error, why.empty() ? "cannot create folder " + parent.string() + ": " + ec.message() : why);
                return std::nullopt;
            }
        } else if (!std::filesystem::is_directory(parent, ec)) {
            Fail(error, "cannot write " + path.string() + ": it is a link to " + target->string() +
                            ", whose folder is not there");
            return std::nullopt;
        }
    }
    const std::filesystem::path& temp = opened.temp;
    // The temporary is a new file every time. Whatever stands at its name (a killed write's leftover, or a
    // link, symbolic or hard, that someone put there) loses only its name here; opened as it was, the write
    // would land in the file it leads to. O_EXCL refuses a name taken again in between.
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT) {
        const int removeError = errno;
        struct stat there {};
        // A read-only file system refuses the removal even where nothing stands: then there is no leftover,
        // and the open below says what refuses the write.
        if (::lstat(temp.c_str(), &there) == 0 || errno != ENOENT) {
            errno = removeError;
            failed(errno);
            Fail(error, Errno("cannot remove the leftover " + temp.string()));
            return std::nullopt;
        }
    }
    // The file replaced keeps its permission bits (a save the player made private stays so). The temporary
    // starts private and is given them once it is made, so it is never wider than either.
    struct stat replaced {};
    const bool replacing = ::lstat(target->c_str(), &replaced) == 0 && S_ISREG(replaced.st_mode);
    opened.fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, replacing ? 0600 : 0644);
    if (opened.fd < 0) {
        failed(errno);
        Fail(error, Errno("cannot open " + temp.string()));
        return std::nullopt;
    }
    // Where the file system keeps no modes of its own the temporary stays private: narrower, never wider.
    if (replacing) (void)::fchmod(opened.fd, replaced.st_mode & 0777);
    return opened;
}

}  // namespace

bool AtomicFile::CanWrite(const std::filesystem::path& path, std::string* error, int* errorNumber) {
    if (errorNumber) *errorNumber = 0;
    const std::optional<OpenedTemporary> opened = OpenTemporary(path, error, [errorNumber](int number) {
        if (errorNumber) *errorNumber = number;
    });
    if (!opened) return false;
    ::close(opened->fd);
    ::unlink(opened->temp.c_str());
    return true;
}

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view data, std::string* error,
                       int* errorNumber, Identity* writtenAs) {
    if (errorNumber) *errorNumber = 0;
    // The system's error of the step that failed, for callers that tell the player why.
    const auto failed = [errorNumber](int number) {
        if (errorNumber) *errorNumber = number;
    };
    const std::optional<OpenedTemporary> opened = OpenTemporary(path, error, failed);
    if (!opened) return false;
    const std::filesystem::path& target = opened->target;
    const std::filesystem::path& parent = opened->parent;
    const std::filesystem::path& temp = opened->temp;
    const int fd = opened->fd;
    auto abandon = [&](const std::string& what) {
        failed(errno);
        ::close(fd);
        ::unlink(temp.c_str());
        return Fail(error, what);
    };
    // A file with another name is some other file's data, whatever made it: never written into.
    struct stat made {};
    if (::fstat(fd, &made) != 0) return abandon(Errno("cannot look at " + temp.string()));
    if (!S_ISREG(made.st_mode) || made.st_nlink != 1) {
        errno = EEXIST;
        return abandon("cannot write " + temp.string() + ": it has another name besides, so it is not the game's own");
    }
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
    // The temporary becomes the target: its identity is the one the next write must find there.
    struct stat info {};
    if (::fstat(fd, &info) != 0) return abandon(Errno("cannot look at " + temp.string()));
    if (::close(fd) != 0) {
        failed(errno);
        ::unlink(temp.c_str());
        return Fail(error, Errno("cannot close " + temp.string()));
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        failed(errno);
        const std::string why = Errno("cannot replace " + target.string());
        ::unlink(temp.c_str());
        return Fail(error, why);
    }
    // Make the rename itself durable; a failure here leaves a complete file.
    const int dir = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    if (writtenAs) {
        *writtenAs = Identity{Named(target), true, static_cast<std::uint64_t>(info.st_dev),
                              static_cast<std::uint64_t>(info.st_ino)};
    }
    return true;
}

AtomicFile::Identity AtomicFile::KnownAt(const std::filesystem::path& path) {
    return IdentityOf(path).value_or(Identity{Named(path)});
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path, std::string* error,
                                            std::uintmax_t maxBytes, bool* tooLarge) {
    if (tooLarge) *tooLarge = false;
    std::error_code ec;
    (void)std::filesystem::status(path, ec);
    if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory) {
        // "No such file" through a link whose target is missing, or with a file in the way of a folder, is
        // no empty place: what is there comes back with the target. Only a plain missing name gives no error.
        const std::string why = WhyUnreachable(path, ec);
        if (error) *error = why;
        return std::nullopt;
    }
    if (ec) {
        Fail(error, "cannot reach " + path.string() + ": " + ec.message());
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
    auto overLimit = [&] {
        ::close(fd);
        if (tooLarge) *tooLarge = true;
        Fail(error, path.string() + " is larger than " + std::to_string(maxBytes) + " bytes, more than it can hold");
        return std::nullopt;
    };
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return overLimit();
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
        // A file that grows while it is read stops at the bound too.
        if (static_cast<std::uintmax_t>(n) > maxBytes - content.size()) return overLimit();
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

int AtomicFile::RemoveStaleTemporaries(const std::filesystem::path& folder, std::string_view name) {
    return RemoveStaleTemporaries(folder, [name](std::string_view target) { return target == name; });
}

int AtomicFile::RemoveStaleTemporaries(const std::filesystem::path& folder,
                                       const std::function<bool(std::string_view name)>& isWritten) {
    int removed = 0;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::optional<TemporaryName> temporary = TemporaryOf(name);
        if (!temporary || !isWritten(temporary->target)) continue;
        // The game's temporary is a regular file of one name (a write refuses any other): a link or a folder
        // at such a name is someone else's.
        struct stat info {};
        if (::lstat(it->path().c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1) continue;
        if (temporary->writer == ::getpid()) {
            std::error_code fileEc;
            const auto written = std::filesystem::last_write_time(it->path(), fileEc);
            if (fileEc || written >= kProcessStart) continue;
        } else if (Runs(temporary->writer)) {
            continue;
        }
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

}  // namespace quillfen::engine
