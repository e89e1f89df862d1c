/*
 * Turns resource paths into bundle and asset names, and checks paths and names before they are
 * used as file names. BundleNameOfPath adds the prefix and leaves the rest to ToBundleName. The
 * conversions do no checking themselves, so a caller with doubtful input has to ask the IsSafe
 * functions separately.
 */
#include "engine/assets/BundleNaming.h"

#include "engine/core/Utf8.h"

namespace quillfen::engine {
namespace {

// The unsigned cast matters: where char is signed, UTF-8 bytes from 0x80 up would be negative and
// count as control bytes.
bool HasForbiddenByte(std::string_view s) {
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f || c == '\\' || c == ':') return true;
    }
    return false;
}

}  // namespace

std::string BundleNaming::ToBundleName(std::string_view name) {
    std::string out(name);
    for (char& c : out) {
        if (c == '/') c = '.';
    }
    // Has to come before the lower-casing, which would lose the capitals.
    if (out == kManifestBundle) return out;
    // Lower-case ASCII only: bytes of UTF-8 sequences stay as they are.
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    // Tested after lower-casing, so "Menu.AB" becomes "menu.ab" without a second suffix.
    if (!out.ends_with(kBundleSuffix)) out += kBundleSuffix;
    return out;
}

std::string BundleNaming::BundleNameOfPath(std::string_view resourcePath) {
    std::string full(kResourcePrefix);
    full += resourcePath;
    return ToBundleName(full);
}

std::string_view BundleNaming::AssetNameOfPath(std::string_view resourcePath) {
    const auto slash = resourcePath.rfind('/');
    return slash == std::string_view::npos ? resourcePath : resourcePath.substr(slash + 1);
}

bool BundleNaming::IsSafeResourcePath(std::string_view resourcePath) {
    if (resourcePath.empty() || HasForbiddenByte(resourcePath) || !Utf8::IsValid(resourcePath)) return false;
    std::size_t start = 0;
    while (true) {
        const auto slash = resourcePath.find('/', start);
        const std::string_view segment =
            resourcePath.substr(start, slash == std::string_view::npos ? slash : slash - start);
        // An empty segment covers "/a", "a//b" and "a/" alike; for "a/" the last pass starts at
        // the end of the path and finds nothing.
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

bool BundleNaming::IsSafeBundleName(std::string_view bundleName) {
    if (bundleName.empty() || bundleName == "." || bundleName == "..") return false;
    if (bundleName.find('/') != std::string_view::npos) return false;
    return !HasForbiddenByte(bundleName) && Utf8::IsValid(bundleName);
}

}  // namespace quillfen::engine
