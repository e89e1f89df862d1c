#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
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
    if (!std::filesystem::exists(path, ec)) {
        if (error) error->clear();
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(path, ec)) {
        Fail(error, path.string() + " is not a regular file");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Fail(error, Errno("cannot open " + path.string()));
        return std::nullopt;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        Fail(error, "cannot read " + path.string());
        return std::nullopt;
    }
    return buffer.str();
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

}  // namespace quillfen::engine
