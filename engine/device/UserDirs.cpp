/*
 * Finds the user's base folders by a chain of fallbacks: environment variable, then home
 * directory, then the password database. An empty path is the private sign for "no usable value"
 * and moves the search to its next step; it does not reach callers.
 */
#include "engine/device/UserDirs.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"

namespace quillfen::engine {
namespace {

std::filesystem::path AbsoluteFromEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return {};
    std::filesystem::path p(value);
    // A relative value counts as unset: HOME=data gives an empty path here, and Home() goes on to
    // the password database.
    return p.is_absolute() ? p : std::filesystem::path{};
}

std::filesystem::path FromVariableOrHome(const char* name, const char* underHome) {
    std::filesystem::path p = AbsoluteFromEnv(name);
    if (!p.empty()) return p;
    return UserDirs::Home() / underHome;
}

}  // namespace

std::filesystem::path UserDirs::Home() {
    std::filesystem::path home = AbsoluteFromEnv("HOME");
    if (!home.empty()) return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* result = nullptr;
    // The call can succeed with no entry for the user, leaving result null, hence both checks.
    // pw_dir points into buffer, so it is copied into a path before the function returns.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result && result->pw_dir) {
        std::filesystem::path p(result->pw_dir);
        if (p.is_absolute()) return p;
    }
    Log::Warning("device", "no home directory found; using the current directory");
    return ".";
}

std::filesystem::path UserDirs::ConfigHome() {
    return FromVariableOrHome("XDG_CONFIG_HOME", ".config");
}

std::filesystem::path UserDirs::DataHome() {
    return FromVariableOrHome("XDG_DATA_HOME", ".local/share");
}

}  // namespace quillfen::engine
