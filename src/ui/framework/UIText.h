// Small text helpers the dialogs share.
#pragma once

#include <string>
#include <string_view>

namespace quillfen {

class UIText {
public:
    // Every two-character sequence backslash + "n" becomes a line feed; line
    // feeds already there stay as they are.
    static std::string Multiline(std::string_view text) {
        std::string out;
        out.reserve(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
                out.push_back('\n');
                ++i;
            } else {
                out.push_back(text[i]);
            }
        }
        return out;
    }
};

}  // namespace quillfen
