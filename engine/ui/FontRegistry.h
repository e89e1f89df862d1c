// Maps the game's font names ("Fonts/font_eu", "Fonts/font_cn") to font
// files on disk (a face index picks one face of a .ttc collection). Start-up
// code registers the fonts it ships; texts name fonts only by these names.
// An unknown name falls back to the fallback font, when one is set.
#pragma once

#include <string>
#include <string_view>

namespace quillfen::engine {

class FontRegistry {
public:
    struct Entry {
        std::string path;
        int faceIndex = 0;
    };
    // Refused with a warning when the file does not exist; a later call for the same name replaces it.
    static bool Register(const std::string& name, const std::string& path, int faceIndex = 0);
    // The entry for the name, else the fallback's, else null.
    static const Entry* Find(std::string_view name);
    static void SetFallback(const std::string& name);
    static void Clear();
    // Moves at every change of the names, files or fallback: a reader that keeps what it found checks it.
    static unsigned Generation();
};

}  // namespace quillfen::engine
