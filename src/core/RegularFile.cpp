/*
 * Opens the file, checks type and size on the descriptor, then reads into a string of the size
 * fstat gave. Failures after the open only set the error and fall through to the one close at the
 * end, so a branch that returned early would leak the descriptor.
 */
#include "core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quillfen {

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes,
                                           std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open " + path.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    struct stat info {};
    std::optional<std::string> text;
    if (::fstat(fd, &info) != 0) {
        error = "cannot read " + path.string() + ": " + std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        error = path.string() + " is not a regular file";
    } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        error = path.string() + " is too large (" + std::to_string(info.st_size) + " bytes)";
    } else {
        // The size is fixed here: bytes appended later are not read, and a size of 0 skips the
        // loop and gives an empty string, not nullopt.
        std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
        std::size_t done = 0;
        int readError = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            // Kept at once, since later calls may overwrite errno; it stays 0 when the end of the
            // file comes early.
            if (n < 0) readError = errno;
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        if (done == bytes.size()) {
            text = std::move(bytes);
        } else if (readError != 0) {
            error = "cannot read " + path.string() + ": " + std::strerror(readError);
        } else {
            error = "cannot read " + path.string() + ": it changed while it was read";
        }
    }
    ::close(fd);
    return text;
}

}  // namespace quillfen
