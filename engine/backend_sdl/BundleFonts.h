// Makes the game's two fonts, shipped in the bundles ("Fonts/font_cn" for
// Chinese, "Fonts/font_eu" for Latin, Cyrillic and Vietnamese), usable by
// the text measurer and the text renderer: each font is registered in the
// FontRegistry straight from the bundle's bytes, which the registry keeps in
// memory. Nothing is written to disk, so text is drawn whatever the state of
// the data folder (full, read-only, behind a dangling link), and above all the
// notice that tells the player their progress cannot be saved. For a font
// collection the Simplified Chinese face is chosen when there is one.
// "Fonts/font_eu" is the fallback for unknown font names. Called by the game's
// start-up.
#pragma once

#include <string>
#include <string_view>

namespace quillfen::engine {

class BundleFonts {
public:
    static constexpr std::string_view kChinese = "Fonts/font_cn";
    static constexpr std::string_view kLatin = "Fonts/font_eu";

    // Registers both fonts from the bundle folder; returns how many were registered
    // (each failure is logged on "render").
    static int Register(const std::string& bundleRoot);
};

}  // namespace quillfen::engine
