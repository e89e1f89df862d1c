/*
 * Turns a text run into a texture and its coordinates, rendering it once and then serving it from
 * runs_. On a miss, Get opens the font, renders the text in white, cuts it down to its ink, and
 * lets Store place it on a shared page or, when too big for one, in a texture of its own. Release
 * undoes what Store did. EndFrame must be called once a frame: it advances the counter that Get
 * stamps on runs, and drops those unused for too long.
 */
#include "engine/backend_sdl/SdlTextCache.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/FontRegistry.h"

namespace quillfen::engine {
namespace {
// The gutter is transparent white: the runs are rendered white, so filtering across a run's edge fades its
// alpha without darkening its colour.
constexpr Uint32 kGutterTexel = 0x00ffffffu;
// The transparent texels kept round a run's ink in its quad (the packer's gutter lies beyond them).
constexpr int kEdgeTexels = 1;


struct InkBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) x [y0, y1); empty when no texel is inked
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

// The texels with some alpha, of an ARGB8888 surface.
InkBox InkOf(const SDL_Surface* s) {
    // Starts inside out, so a surface without ink ends with x1 = 0 and counts as empty. A single
    // inked texel at (3, 5) gives [3, 4) x [5, 6).
    InkBox box{s->w, s->h, 0, 0};
    for (int y = 0; y < s->h; ++y) {
        // The pitch is in bytes and rows may be padded, so the row is found by bytes before it is
        // read as texels.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            if ((row[x] >> 24) == 0) continue;
            box.x0 = std::min(box.x0, x);
            box.x1 = std::max(box.x1, x + 1);
            box.y0 = std::min(box.y0, y);
            box.y1 = std::max(box.y1, y + 1);
        }
    }
    return box;
}
}  // namespace

// A page side of 0 means no run fits a page, and each gets its own texture.
SdlTextCache::SdlTextCache(SDL_Renderer* renderer, int pageSide)
    : renderer_(renderer), pageSide_(std::clamp(pageSide, 0, kMaxTextureSide)) {}

// Entries go before the pages their slots are on.
SdlTextCache::~SdlTextCache() {
    runs_.clear();
    pages_.clear();
}

// The whole text is the key, so messages that differ in a name or size are each logged once.
void SdlTextCache::ReportOnce(const std::string& message) {
    if (reported_.insert(message).second) Log::Warning("render", message);
}

TTF_Font* SdlTextCache::OpenFont(std::string_view name, int pixelSize) {
    const FontRegistry::Entry* entry = FontRegistry::Find(name);
    if (!entry) {
        ReportOnce("font \"" + std::string(name) + "\" is not registered; its texts are not drawn");
        return nullptr;
    }
    // The size is part of the key, as a TTF_Font is opened for one size.
    const std::string key = entry->Key() + "|" + std::to_string(pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    if (!TTF_WasInit() && TTF_Init() != 0) {
        ReportOnce(std::string("SDL_ttf failed to start: ") + TTF_GetError());
        return nullptr;
    }
    std::shared_ptr<TTF_Font> font = entry->Open(pixelSize);
    if (!font) ReportOnce("font " + entry->path + " could not be opened: " + TTF_GetError());
    // A font that failed to open is stored as null too, so later calls return null from the map
    // without trying the file again. An unregistered name or a failed TTF_Init is not stored and
    // is tried anew.
    return (fonts_[key] = std::move(font)).get();
}

SdlTextCache::TexturePtr SdlTextCache::MakeTexture(int width, int height) {
    TexturePtr texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture) {
        ReportOnce(std::string("a text texture could not be made: ") + SDL_GetError());
        return texture;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

// On success the entry holds either a page and slot or its own texture, never both, and its
// coordinates are set. On failure it holds neither, and the caller can simply discard it.
bool SdlTextCache::Store(Entry& entry, const std::vector<Uint32>& inked, int width, int height) {
    ShelfPacker::Slot slot;
    Page* page = nullptr;
    SDL_Texture* texture = nullptr;
    // The gutter is needed on both sides, so a run exactly as wide as a page does not fit one.
    const bool shared = width + 2 * ShelfPacker::kGutter <= pageSide_ && height + 2 * ShelfPacker::kGutter <= pageSide_;
    if (shared) {
        for (auto& p : pages_) {
            if (p->packer.Place(width, height, slot)) {
                page = p.get();
                break;
            }
        }
        if (!page) {
            TexturePtr made = MakeTexture(pageSide_, pageSide_);
            if (!made) return false;
            // Pages are held by pointer because entries keep a Page*, which must survive the
            // vector growing.
            pages_.push_back(std::make_unique<Page>(Page{std::move(made), ShelfPacker(pageSide_, pageSide_)}));
            page = pages_.back().get();
            page->packer.Place(width, height, slot);
        }
        texture = page->texture.get();
    } else {
        const int w = width + 2 * ShelfPacker::kGutter;
        const int h = height + 2 * ShelfPacker::kGutter;
        if (w > kMaxTextureSide || h > kMaxTextureSide) {
            ReportOnce("a text run of " + std::to_string(width) + " x " + std::to_string(height) +
                       " pixels is too large to draw; left out");
            return false;
        }
        // Laid out like a page with one slot, gutter included, so the upload below serves both
        // cases.
        entry.own = MakeTexture(w, h);
        if (!entry.own) return false;
        ++ownTextures_;
        texture = entry.own.get();
        slot = ShelfPacker::Slot{ShelfPacker::kGutter, ShelfPacker::kGutter, width, height};
    }
    // The slot and its gutter, so a slot used before shows nothing of the run it held.
    const int rw = slot.ReservedWidth();
    const int rh = slot.ReservedHeight();
    // Filled with gutter texels first; the run's rows are then copied inside that border, each one
    // reserved width apart.
    upload_.assign(static_cast<std::size_t>(rw) * static_cast<std::size_t>(rh), kGutterTexel);
    for (int y = 0; y < height; ++y) {
        std::copy_n(
            inked.begin() + static_cast<std::ptrdiff_t>(y) * width, width,
            upload_.begin() + static_cast<std::ptrdiff_t>(y + ShelfPacker::kGutter) * rw + ShelfPacker::kGutter);
    }
    const SDL_Rect reserved{slot.ReservedX(), slot.ReservedY(), rw, rh};
    // Recorded before the upload, so that Release can give the slot back if the upload fails.
    entry.page = page;
    entry.slot = slot;
    if (SDL_UpdateTexture(texture, &reserved, upload_.data(), rw * static_cast<int>(sizeof(Uint32))) != 0) {
        ReportOnce(std::string("a text could not be uploaded: ") + SDL_GetError());
        Release(entry);
        return false;
    }
    // Coordinates are fractions of the whole texture. On a page of side 512, a slot at x = 128
    // holding a run 64 wide gives u0 = 0.25 and u1 = 0.375.
    const float fw = static_cast<float>(page ? pageSide_ : rw);
    const float fh = static_cast<float>(page ? pageSide_ : rh);
    entry.run.texture = texture;
    entry.run.u0 = static_cast<float>(slot.x) / fw;
    entry.run.v0 = static_cast<float>(slot.y) / fh;
    entry.run.u1 = static_cast<float>(slot.x + width) / fw;
    entry.run.v1 = static_cast<float>(slot.y + height) / fh;
    return true;
}

// Each holding is cleared as it is given up, so a second call does no harm and ownTextures_ is not
// lowered twice.
void SdlTextCache::Release(Entry& entry) {
    if (entry.page) {
        Page* page = entry.page;
        entry.page = nullptr;
        page->packer.Free(entry.slot);
        if (page->packer.Empty()) {
            // An emptied page is destroyed at once with its texture, and `page` dangles from here
            // on.
            std::erase_if(pages_, [page](const std::unique_ptr<Page>& p) { return p.get() == page; });
        }
    }
    if (entry.own) {
        entry.own.reset();
        --ownTextures_;
    }
    entry.run.texture = nullptr;
}

// The result points into runs_, so it must not be kept past the EndFrame that drops the run.
// Failures are not cached: the next call with the same text tries again.
const SdlTextCache::RunTexture* SdlTextCache::Get(std::string_view font, int pixelSize, const std::string& text) {
    if (text.empty() || pixelSize <= 0) return nullptr;
    std::string key(font);
    key += '|';
    key += std::to_string(pixelSize);
    key += '|';
    key += text;
    if (auto it = runs_.find(key); it != runs_.end()) {
        it->second.run.lastUsed = frame_;
        // A run without ink, such as one of spaces, is cached with no texture, so it yields null
        // here without being rendered again.
        return it->second.run.texture ? &it->second.run : nullptr;
    }
    TTF_Font* f = OpenFont(font, pixelSize);
    if (!f) return nullptr;
    int w = 0, h = 0;
    // Measured before rendering, so an oversized text is turned away before a surface is made for
    // it.
    if (TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0 || w <= 0 || h <= 0) return nullptr;
    if (w > kMaxTextureSide || h > kMaxTextureSide) {
        ReportOnce("a text run of " + std::to_string(w) + " pixels is too wide to draw; left out");
        return nullptr;
    }
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) {
        ReportOnce(std::string("a text could not be rendered: ") + TTF_GetError());
        return nullptr;
    }
    SDL_Surface* surface = rendered;
    // InkOf takes alpha from the top byte and the rows are copied as 32-bit texels, so both need
    // exactly this format.
    if (rendered->format->format != SDL_PIXELFORMAT_ARGB8888) {
        surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rendered);
        if (!surface) {
            ReportOnce(std::string("a text could not be converted: ") + SDL_GetError());
            return nullptr;
        }
    }
    const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
    const InkBox ink = InkOf(surface);
    std::vector<Uint32> inked;
    // The ink and a transparent texel round it: drawn between whole pixels, the ink's edge texels spread over
    // the pixels beyond them, as they did from the whole run's transparent texels (a quad cut at the ink
    // loses a glyph's last row there).
    constexpr int e = kEdgeTexels;
    if (!ink.Empty()) {
        const int iw = ink.x1 - ink.x0;
        const int ih = ink.y1 - ink.y0;
        const int pw = iw + 2 * e;
        // For ink of 10 x 7 the block is 12 x 9, 108 texels, and the first ink texel lands at
        // index 13.
        inked.assign(static_cast<std::size_t>(pw) * static_cast<std::size_t>(ih + 2 * e), kGutterTexel);
        for (int y = 0; y < ih; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                              (ink.y0 + y) * surface->pitch);
            std::copy_n(row + ink.x0, iw, inked.begin() + static_cast<std::ptrdiff_t>(y + e) * pw + e);
        }
    }
    if (locked) SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);

    Entry entry;
    entry.run.lastUsed = frame_;
    if (!ink.Empty()) {
        // The offset of the cut quad within the full run. It is -1 when the ink touches the
        // surface's left edge, because of the added texel.
        entry.run.x = ink.x0 - e;
        entry.run.y = ink.y0 - e;
        entry.run.width = ink.x1 - ink.x0 + 2 * e;
        entry.run.height = ink.y1 - ink.y0 + 2 * e;
        if (!Store(entry, inked, entry.run.width, entry.run.height)) return nullptr;
    }
    // Inserted only now, so a run that could not be stored leaves no entry behind.
    Entry& kept = runs_[key];
    kept = std::move(entry);
    return kept.run.texture ? &kept.run : nullptr;
}

void SdlTextCache::EndFrame() {
    for (auto it = runs_.begin(); it != runs_.end();) {
        // A run last used in frame 100 is still kept at the end of frame 100 + kKeepFrames and
        // goes one frame later.
        if (frame_ - it->second.run.lastUsed > kKeepFrames) {
            // Must precede the erase: the entry alone knows which slot to give back to its page.
            Release(it->second);
            it = runs_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

}  // namespace quillfen::engine
