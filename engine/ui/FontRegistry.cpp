/*
 * Keeps one process-wide table from font names to entries and opens fonts from them through
 * SDL_ttf. Registering stores where a font is found; the font itself is opened in Entry::Open, and
 * the caller owns the result. Changes to the table move a generation counter, by which readers
 * learn that what they kept may be out of date.
 */
#include "engine/ui/FontRegistry.h"

#include <climits>
#include <cstdio>
#include <filesystem>
#include <map>

#include "engine/core/Log.h"

namespace quillfen::engine {
namespace {
struct Registry {
    // The transparent comparison lets Find look up a string_view without building a string.
    std::map<std::string, FontRegistry::Entry, std::less<>> fonts;
    std::string fallback;
    std::string languageFont;
    unsigned generation = 0;
};
Registry& State() {
    static Registry r;
    return r;
}
}  // namespace

std::string FontRegistry::Entry::Key() const {
    if (!InMemory()) return path + "|" + std::to_string(faceIndex);
    // The holder is kept by every font opened from it, so its bytes' address is not reused while a key of
    // it is in use.
    char at[48];
    // With 64-bit addresses this takes at most about 40 characters: 18 for the address, 1 for the
    // plus, 20 for the size and the closing zero.
    std::snprintf(at, sizeof at, "%p+%zu", static_cast<const void*>(bytes.data()), bytes.size());
    return std::string("memory:") + at + "|" + std::to_string(faceIndex);
}

std::shared_ptr<TTF_Font> FontRegistry::Entry::Open(int size) const {
    TTF_Font* font = nullptr;
    if (!InMemory()) {
        font = TTF_OpenFontIndex(path.c_str(), size, faceIndex);
    } else if (bytes.size() <= static_cast<std::size_t>(INT_MAX)) {
        // The stream reads the bytes in place and takes its size as an int, hence the limit above;
        // larger data leaves font null.
        SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // SDL_ttf reads the face from the stream as it needs it, and closes the stream with the font.
        if (source) font = TTF_OpenFontIndexRW(source, 1, size, faceIndex);
    }
    if (!font) return nullptr;
    // The bytes stay while the font does: the closer holds them.
    return std::shared_ptr<TTF_Font>(font, [keep = holder](TTF_Font* f) {
        (void)keep;
        // Once SDL_ttf has shut down a font can no longer be closed, so a pointer that outlives it
        // just lets go of the bytes.
        if (TTF_WasInit()) TTF_CloseFont(f);
    });
}

bool FontRegistry::Register(const std::string& name, const std::string& path, int faceIndex) {
    std::error_code ec;
    if (name.empty() || !std::filesystem::is_regular_file(path, ec) || faceIndex < 0) {
        Log::Warning("ui", "font \"" + name + "\" not registered: no font file at " + path);
        return false;
    }
    State().fonts[name] = Entry{path, faceIndex, nullptr, {}};
    ++State().generation;
    return true;
}

bool FontRegistry::RegisterBytes(const std::string& name, std::shared_ptr<const std::string> holder,
                                 std::string_view bytes, const std::string& source, int faceIndex) {
    if (name.empty() || !holder || bytes.empty() || faceIndex < 0) {
        Log::Warning("ui", "font \"" + name + "\" not registered: no font bytes from " + source);
        return false;
    }
    State().fonts[name] = Entry{source, faceIndex, std::move(holder), bytes};
    ++State().generation;
    return true;
}

const FontRegistry::Entry* FontRegistry::Find(std::string_view name) {
    auto& s = State();
    if (auto it = s.fonts.find(name); it != s.fonts.end()) return &it->second;
    // Registered names are never empty, so an unset fallback matches nothing and the result is
    // null.
    if (auto it = s.fonts.find(s.fallback); it != s.fonts.end()) return &it->second;
    return nullptr;
}

void FontRegistry::SetFallback(const std::string& name) {
    State().fallback = name;
    ++State().generation;
}

void FontRegistry::SetLanguageFont(const std::string& name) {
    // Setting the same font again leaves the generation alone, so readers need not look their
    // fonts up anew.
    if (State().languageFont == name) return;
    State().languageFont = name;
    ++State().generation;
}

const std::string& FontRegistry::LanguageFont() {
    return State().languageFont;
}

void FontRegistry::Clear() {
    State().fonts.clear();
    State().fallback.clear();
    State().languageFont.clear();
    // Counted on rather than reset to 0, so a reader that kept an earlier number notices the
    // change.
    ++State().generation;
}

unsigned FontRegistry::Generation() {
    return State().generation;
}

}  // namespace quillfen::engine
