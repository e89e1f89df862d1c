/*
 * Turns a resource path into a file under the folder and reads it whole. Load checks the path's
 * spelling before building a file name, and reports failure through the result's error text.
 */
#include "core/FolderTextSource.h"

#include <optional>
#include <string>
#include <utility>

#include "core/RegularFile.h"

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
    // The bound includes the size so that a trailing slash is caught: for "Config/" the second
    // pass starts at 7, the length, and finds an empty part.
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
    // The suffix is appended to the string, so a dot in the name survives: "a.b" becomes
    // "a.b.txt".
    return folder_ / (path + ".txt");
}

ConfigText FolderTextSource::Load(const std::string& path) {
    ConfigText result;
    if (!IsSafeResourcePath(path)) {
        result.error = std::string("refused resource path \"") + path + "\"";
        return result;
    }
    std::optional<std::string> text = ReadRegularFile(FileOf(path), MaxFileBytes, result.error);
    // Tests the optional, not the string, so empty text still counts as loaded.
    if (!text) return result;
    result.text = std::move(*text);
    result.ok = true;
    return result;
}

void FolderTextSource::Release(const std::string& /*path*/) {
    // Nothing is held between reads.
}

}  // namespace quillfen
