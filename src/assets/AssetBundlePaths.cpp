#include "assets/AssetBundlePaths.h"

#include <filesystem>
#include <system_error>

namespace quillfen {

std::string AssetBundlePaths::GetBundleRoot() {
    std::error_code ec;
    // Linux tells a process its own executable through /proc; the game is
    // started from anywhere (play.sh, a desktop entry), so the working
    // directory is only the fallback.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::filesystem::path base = ec ? std::filesystem::current_path(ec) : exe.parent_path();
    if (ec) base = ".";
    return (base / "AssetBundles").string() + "/";
}

}  // namespace quillfen
