// Reading a whole data file that must be a regular file of bounded size. The
// file is opened without waiting (a pipe would never answer) and checked on
// the open file, so a folder, a device or a pipe put in its place after a look
// at the name is refused as well, never read or waited on.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace quillfen {

// The file's bytes; nullopt with `error` naming the file and the reason
// ("cannot open", "is not a regular file", "is too large", "cannot read").
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes,
                                           std::string& error);

}  // namespace quillfen
