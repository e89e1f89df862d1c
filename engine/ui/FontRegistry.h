// Maps the game's font names ("Fonts/font_eu", "Fonts/font_cn") to fonts: a
// font file on disk, or a font's bytes held in memory (the shipped fonts,
// read from the bundles, so text never depends on a folder that can be
// written); a face index picks one face of a .ttc collection. Start-up code
// registers the fonts it ships; texts name fonts only by these names. An
// unknown name falls back to the fallback font, when one is set.
//
// The language font: the one font every text is drawn in, whatever font it
// names, unless its node carries the tag kOwnFontTag (a text that keeps its own
// special font). It is chosen where a text's font is resolved
// (Text::ResolvedFont), so a text made at any time, by any code, takes it.
#pragma once

#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <string_view>

namespace quillfen::engine {

class FontRegistry {
public:
    struct Entry {
        // The font file; for a font in memory, where its bytes came from (for messages only).
        std::string path;
        int faceIndex = 0;
        // A font in memory: its bytes, and what keeps them alive. Empty for a font file.
        std::shared_ptr<const std::string> holder;
        std::string_view bytes;

        bool InMemory() const { return holder != nullptr; }
        // One name for the same face of the same font, file or bytes (a key of the open fonts).
        std::string Key() const;
        // The font opened at a pixel size, or null (TTF_GetError says why). A font in memory keeps its bytes
        // alive until the last copy of the pointer goes; SDL_ttf must be started.
        std::shared_ptr<TTF_Font> Open(int size) const;
    };
    // Refused with a warning when the file does not exist; a later call for the same name replaces it.
    static bool Register(const std::string& name, const std::string& path, int faceIndex = 0);
    // A font in memory: `bytes` lie in `holder`. Refused with a warning when empty. `source` names where the
    // bytes came from, for messages.
    static bool RegisterBytes(const std::string& name, std::shared_ptr<const std::string> holder, std::string_view bytes,
                              const std::string& source, int faceIndex = 0);
    // The entry for the name, else the fallback's, else null.
    static const Entry* Find(std::string_view name);
    static void SetFallback(const std::string& name);
    // The text tag of a text that keeps the font it names in every language.
    static constexpr std::string_view kOwnFontTag = "CustomFont";
    // The font every text without kOwnFontTag is drawn in; empty (the start, and after Clear): each text in
    // the font it names.
    static void SetLanguageFont(const std::string& name);
    static const std::string& LanguageFont();
    // Forgets the fonts, the fallback and the language font.
    static void Clear();
    // Moves at every change of the names, files or fallback: a reader that keeps what it found checks it.
    static unsigned Generation();
};

}  // namespace quillfen::engine
