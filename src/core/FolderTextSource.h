// FolderTextSource: a ConfigTextSource over a data folder; the resource path
// "Config/RoleCfg" is read from "<folder>/Config/RoleCfg.txt". Used by the
// data validator, the tests and any build without bundles. Paths are checked
// before they become file paths.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/ConfigTextSource.h"

namespace quillfen {

class FolderTextSource : public ConfigTextSource {
public:
    // Far above any table the game ships; a larger file is refused before it is read.
    static constexpr std::uintmax_t MaxFileBytes = 64u * 1024u * 1024u;

    explicit FolderTextSource(std::filesystem::path folder);

    ConfigText Load(const std::string& path) override;
    void Release(const std::string& path) override;

    // The file a resource path maps to (no check that it exists).
    std::filesystem::path FileOf(const std::string& path) const;
    // False for paths that could leave the folder: "..", "\", ":", a leading "/".
    static bool IsSafeResourcePath(const std::string& path);

private:
    std::filesystem::path folder_;
};

}  // namespace quillfen
