/*
 * Resolves Linux's link to the running executable and builds the folder path from it, without
 * checking that the folder exists.
 */
#include "app/BundleFolder.h"

#include <filesystem>
#include <system_error>

namespace quillfen {

std::optional<std::string> BundleFolderOfThisGame(std::string& why) {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) {
        why = "the game's own file cannot be found (/proc/self/exe: " +
              (ec ? ec.message() : std::string("no path")) + "), so neither can the bundle folder beside it";
        return std::nullopt;
    }
    // A binary at /opt/game/run gives /opt/game/AssetBundles.
    return (exe.parent_path() / "AssetBundles").string();
}

}  // namespace quillfen
