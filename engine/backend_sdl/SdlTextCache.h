// Text for the window: the game's fonts opened with SDL2_ttf from the font
// registry (the same fonts the layout measured with) and each run of
// text rendered once, white, then cropped to its inked texels and packed into a
// few shared page textures that the renderer tints with the run's colour. With
// the runs of a frame in one texture, the renderer draws neighbouring runs in
// one batch, and each run's quad covers only its ink, not the font's whole line
// height and advance. Every run is kept with a transparent gutter of a texel
// that its upload writes too, so linear filtering never reaches a neighbour's
// (or a former run's) texels. A run too large for a page has a texture of its
// own. Runs not drawn for a while are dropped at the end of a frame and their
// space reused, so changing texts (timers, counters) do not pile up; a page
// left with no run is released. Owned by the window backend.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend_sdl/ShelfPacker.h"

namespace quillfen::engine {

class SdlTextCache {
public:
    static constexpr std::uint64_t kKeepFrames = 120;
    static constexpr int kMaxTextureSide = 8192;
    // The side of a shared page texture, in texels (a power of two, so texel edges are exact in floats).
    static constexpr int kPageSide = 1024;

    struct RunTexture {
        SDL_Texture* texture = nullptr;
        // The corners in the texture (0..1, y down as in the texture) of the inked texels and one transparent
        // texel round them.
        float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
        // Those texels' offset from the run's top-left corner (its line top and pen start; -1 where the ink
        // starts at it), and their size.
        int x = 0, y = 0;
        int width = 0, height = 0;
        std::uint64_t lastUsed = 0;
    };

    // `pageSide`: the side of the shared pages; 0 gives every run a texture of its own (the drawing to compare
    // the pages against).
    explicit SdlTextCache(SDL_Renderer* renderer, int pageSide = kPageSide);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // The run rendered at `pixelSize` with the registered font, or null: nothing to draw (a run with no inked
    // texel, such as spaces, kept so it is not rendered again) or it cannot be drawn (empty text, no font, a
    // run too large for a texture; reported once).
    const RunTexture* Get(std::string_view font, int pixelSize, const std::string& text);
    // Drops runs unused for kKeepFrames frames (their space is reused; a page left empty is released) and
    // counts the frame.
    void EndFrame();
    // Test seam: the text cache tests count what it keeps.
    // Runs kept, those with nothing to draw included.
    std::size_t RunCount() const { return runs_.size(); }
    std::size_t PageCount() const { return pages_.size(); }
    // Textures held: the pages and the runs with a texture of their own.
    std::size_t TextureCount() const { return pages_.size() + ownTextures_; }

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* t) const {
            if (t) SDL_DestroyTexture(t);
        }
    };
    using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;
    struct Page {
        TexturePtr texture;
        ShelfPacker packer;
    };
    struct Entry {
        RunTexture run;
        Page* page = nullptr;    // the shared page it is packed in, or null
        TexturePtr own;          // its own texture, when too large for a page
        ShelfPacker::Slot slot;  // on its page, or in its own texture
    };
    TTF_Font* OpenFont(std::string_view name, int pixelSize);
    void ReportOnce(const std::string& message);
    TexturePtr MakeTexture(int width, int height);
    // Places `inked` (w x h texels, ARGB) on a page or in a texture of its own; false when it cannot.
    bool Store(Entry& entry, const std::vector<Uint32>& inked, int width, int height);
    void Release(Entry& entry);

    SDL_Renderer* renderer_;
    int pageSide_;
    // The font's key|size; null: failed. A font from memory holds its bytes.
    std::map<std::string, std::shared_ptr<TTF_Font>> fonts_;
    std::map<std::string, Entry> runs_;
    std::vector<std::unique_ptr<Page>> pages_;
    std::size_t ownTextures_ = 0;
    std::set<std::string> reported_;
    std::uint64_t frame_ = 1;
    std::vector<Uint32> upload_;
};

}  // namespace quillfen::engine
