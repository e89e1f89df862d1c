// Text for the window: the game's fonts opened with SDL2_ttf from the files of
// the font registry (the same files the layout measured with) and each run of
// text rendered once, white, into a texture that the renderer tints with the
// run's colour. Textures not drawn for a while are dropped at the end of a
// frame, so changing texts (timers, counters) do not pile up. Owned by the
// window backend.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace quillfen::engine {

class SdlTextCache {
public:
    static constexpr std::uint64_t kKeepFrames = 120;
    static constexpr int kMaxTextureSide = 8192;

    struct RunTexture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };

    explicit SdlTextCache(SDL_Renderer* renderer);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // The run rendered at `pixelSize` with the registered font, or null (empty text,
    // no font, a text too long for one texture; reported once).
    const RunTexture* Get(std::string_view font, int pixelSize, const std::string& text);
    // Drops textures unused for kKeepFrames frames and counts the frame.
    void EndFrame();
    std::size_t TextureCount() const { return runs_.size(); }

private:
    struct FontCloser {
        void operator()(TTF_Font* f) const {
            if (f && TTF_WasInit()) TTF_CloseFont(f);
        }
    };
    TTF_Font* OpenFont(std::string_view name, int pixelSize);
    void ReportOnce(const std::string& message);

    SDL_Renderer* renderer_;
    std::map<std::string, std::unique_ptr<TTF_Font, FontCloser>> fonts_;  // path|face|size; null: failed
    std::map<std::string, RunTexture> runs_;
    std::set<std::string> reported_;
    std::uint64_t frame_ = 1;
};

}  // namespace quillfen::engine
