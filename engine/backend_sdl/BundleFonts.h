// Makes the game's two fonts, shipped in the bundles ("Fonts/font_cn" for
// Chinese, "Fonts/font_eu" for Latin, Cyrillic and Vietnamese), usable by
// the text measurer and the text renderer, which open fonts from files: each
// font is written once into a cache folder under a name that carries a hash
// of its bytes (so a changed font gets a new file and a stale one is
// removed), then registered in the FontRegistry. For a font collection the
// Simplified Chinese face is chosen when there is one. "Fonts/font_eu" is the
// fallback for unknown font names. Called by the game's start-up.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quillfen::engine {

class BundleFonts {
public:
    static constexpr std::string_view kChinese = "Fonts/font_cn";
    static constexpr std::string_view kLatin = "Fonts/font_eu";

    // Registers both fonts from the bundle folder; returns how many were registered
    // (each failure is logged on "render").
    static int Register(const std::string& bundleRoot, const std::filesystem::path& cacheDir);
};

}  // namespace quillfen::engine
