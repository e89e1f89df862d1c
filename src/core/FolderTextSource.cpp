#include "core/FolderTextSource.h"

#include <fstream>
#include <string>
#include <system_error>
#include <utility>

namespace quillfen {

FolderTextSource::FolderTextSource(std::filesystem::path folder) : folder_(std::move(folder)) {}

bool FolderTextSource::IsSafeResourcePath(const std::string& path) {
    if (path.empty() || path.front() == '/') {
        return false;
    }
    if (path.find('\\') != std::string::npos || path.find(':') != std::string::npos ||
        path.find('\0') != std::string::npos) {
        return false;
    }
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string::npos ? path.size() : slash;
        const std::string_view part(path.data() + start, end - start);
        if (part == ".." || part == "." || part.empty()) {
            return false;
        }
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    return true;
}

std::filesystem::path FolderTextSource::FileOf(const std::string& path) const {
    return folder_ / (path + ".txt");
}

ConfigText FolderTextSource::Load(const std::string& path) {
    ConfigText result;
    if (!IsSafeResourcePath(path)) {
        result.error = std::string("refused resource path \"") + path + "\"";
        return result;
    }
    const std::filesystem::path file = FileOf(path);
    // A folder, a device or a pipe opens as a stream too, and reports a size no buffer can hold.
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        result.error = file.string() + " is not a regular file";
        return result;
    }
    const std::uintmax_t bytes = std::filesystem::file_size(file, ec);
    if (!ec && bytes > MaxFileBytes) {
        result.error = file.string() + " is too large for a table (" + std::to_string(bytes) + " bytes)";
        return result;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        result.error = std::string("cannot open ") + file.string();
        return result;
    }
    // One read into a buffer of the file's size: tables are read whole.
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size < 0) {
        result.error = std::string("cannot read ") + file.string();
        return result;
    }
    result.text.resize(static_cast<std::size_t>(size));
    if (size > 0 && !in.read(result.text.data(), size)) {
        result.error = std::string("cannot read ") + file.string();
        result.text.clear();
        return result;
    }
    result.ok = true;
    return result;
}

void FolderTextSource::Release(const std::string& /*path*/) {
    // Nothing is held between reads.
}

}  // namespace quillfen
