// Measures text with SDL2_ttf from the real fonts of the font registry (files
// or bytes in memory), in the headless run as in the window (TTF needs no
// video output), so layout comes out the same in both. Fonts are opened once
// per font, face and size and kept. A font that cannot be found or opened is reported once and
// measured with rough fixed metrics, so the layout still completes.
#pragma once

#include <string>
#include <string_view>

namespace quillfen::engine {

class TextMeasurer {
public:
    // Advance width of the UTF-8 text on one line, in pixels at `size`.
    static float Width(std::string_view font, int size, std::string_view utf8);
    // Distance from one baseline to the next.
    static float LineHeight(std::string_view font, int size);
    // Height above the baseline: runs of other sizes on one line are placed by it.
    static float Ascent(std::string_view font, int size);
    // Test seam: tests that swap font files close the open fonts.
    // Closes every open font.
    static void ClearCache();
};

}  // namespace quillfen::engine
