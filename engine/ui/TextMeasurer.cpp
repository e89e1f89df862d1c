#include "engine/ui/TextMeasurer.h"

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/FontRegistry.h"

namespace quillfen::engine {
namespace {

struct Cache {
    // key: the font's key|size; null when the open failed. A font from memory holds its bytes.
    std::map<std::string, std::shared_ptr<TTF_Font>> fonts;
    std::set<std::string, std::less<>> reported;
    // What each name and size asked for gave (a font, or null for the fixed metrics), while the registry
    // stays as it was: a text is measured three questions a line, and each would otherwise build the file's
    // key and search the open fonts (or build and look up the message of a name not registered). Kept by
    // size, every size below kKeptSizes, so the sizes a screen uses stay (best fit settles each text at a
    // size of its own, and tries every size from the text's down to its least); a size holds few names.
    struct Asked {
        std::string name;
        TTF_Font* font;
    };
    std::vector<std::vector<Asked>> asked;
    unsigned askedGeneration = 0;
};
Cache& State() {
    static Cache c;
    return c;
}

void ReportOnce(const std::string& what) {
    if (State().reported.insert(what).second) Log::Warning("ui", what);
}

TTF_Font* OpenAfresh(std::string_view name, int size) {
    const FontRegistry::Entry* entry = FontRegistry::Find(name);
    if (!entry) {
        ReportOnce("font \"" + std::string(name) + "\" is not registered; measuring with fixed metrics");
        return nullptr;
    }
    const std::string key = entry->Key() + "|" + std::to_string(size);
    auto& fonts = State().fonts;
    if (auto it = fonts.find(key); it != fonts.end()) return it->second.get();
    if (!TTF_WasInit() && TTF_Init() != 0) {
        ReportOnce(std::string("SDL_ttf failed to start: ") + TTF_GetError());
        return nullptr;
    }
    std::shared_ptr<TTF_Font> f = entry->Open(size);
    if (!f) ReportOnce("font " + entry->path + " could not be opened: " + TTF_GetError());
    return (fonts[key] = std::move(f)).get();
}

// Sizes above it are rare (no template asks for one): they are looked up afresh each time.
constexpr int kKeptSizes = 512;

TTF_Font* Open(std::string_view name, int size) {
    if (size <= 0) return nullptr;
    Cache& c = State();
    const unsigned generation = FontRegistry::Generation();
    if (c.askedGeneration != generation) {
        c.asked.clear();
        c.askedGeneration = generation;
    }
    std::vector<Cache::Asked>* kept = nullptr;
    if (size < kKeptSizes) {
        if (c.asked.size() <= static_cast<std::size_t>(size)) c.asked.resize(static_cast<std::size_t>(size) + 1);
        kept = &c.asked[static_cast<std::size_t>(size)];
        for (const Cache::Asked& a : *kept) {
            if (a.name == name) return a.font;
        }
    }
    TTF_Font* font = OpenAfresh(name, size);
    // TTF not started is not kept: the next question tries again, as it did.
    if (!font && TTF_WasInit() == 0 && FontRegistry::Find(name)) return font;
    if (kept) kept->push_back({std::string(name), font});
    return font;
}

// Rough metrics when no font is available: half an em per Latin letter, a full em for wide characters.
float FallbackWidth(int size, std::string_view utf8) {
    float w = 0.0f;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if ((c & 0xC0) == 0x80) continue;  // continuation byte
        w += (c >= 0xE0 ? 1.0f : 0.5f) * static_cast<float>(size);
    }
    return w;
}

}  // namespace

float TextMeasurer::Width(std::string_view font, int size, std::string_view utf8) {
    if (utf8.empty() || size <= 0) return 0.0f;
    TTF_Font* f = Open(font, size);
    if (!f) return FallbackWidth(size, utf8);
    int w = 0, h = 0;
    const std::string text(utf8);
    if (TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return FallbackWidth(size, utf8);
    return static_cast<float>(w);
}

float TextMeasurer::LineHeight(std::string_view font, int size) {
    if (size <= 0) return 0.0f;
    TTF_Font* f = Open(font, size);
    if (!f) return static_cast<float>(size) * 1.2f;
    return static_cast<float>(TTF_FontLineSkip(f));
}

float TextMeasurer::Ascent(std::string_view font, int size) {
    if (size <= 0) return 0.0f;
    TTF_Font* f = Open(font, size);
    if (!f) return static_cast<float>(size);
    return static_cast<float>(TTF_FontAscent(f));
}

void TextMeasurer::ClearCache() {
    State().asked.clear();
    State().fonts.clear();
    State().reported.clear();
}

}  // namespace quillfen::engine
