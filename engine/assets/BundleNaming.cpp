#include "engine/assets/BundleNaming.h"

#include <cstdint>

namespace quillfen::engine {
namespace {

bool HasForbiddenByte(std::string_view s) {
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f || c == '\\' || c == ':') return true;
    }
    return false;
}

// Names end up in JSON and in file names, so they must be well-formed UTF-8.
bool IsValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (s.size() - i <= extra) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Over-long forms, surrogates and values past U+10FFFF are not UTF-8.
        static constexpr std::uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace

std::string BundleNaming::ToBundleName(std::string_view name) {
    std::string out(name);
    for (char& c : out) {
        if (c == '/') c = '.';
    }
    if (out == kManifestBundle) return out;
    // Lower-case ASCII only: bytes of UTF-8 sequences stay as they are.
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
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
    if (resourcePath.empty() || HasForbiddenByte(resourcePath) || !IsValidUtf8(resourcePath)) return false;
    std::size_t start = 0;
    while (true) {
        const auto slash = resourcePath.find('/', start);
        const std::string_view segment =
            resourcePath.substr(start, slash == std::string_view::npos ? slash : slash - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

bool BundleNaming::IsSafeBundleName(std::string_view bundleName) {
    if (bundleName.empty() || bundleName == "." || bundleName == "..") return false;
    if (bundleName.find('/') != std::string_view::npos) return false;
    return !HasForbiddenByte(bundleName) && IsValidUtf8(bundleName);
}

}  // namespace quillfen::engine
