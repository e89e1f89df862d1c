// The sprite atlases of the window: the texture "Atlases/<atlas>" decoded
// from its bundle with SDL2_image into a renderer texture, and its named
// sprite rectangles. An atlas is loaded the first time a sprite of it is
// drawn and kept; one that cannot be loaded is reported once and not tried
// again (its images draw as plain colour). A grey copy of a texture is made
// when an image asks for the "Gray" material. Each sprite is told opaque or
// not once, at load: opaque when every texel of its rectangle and of the ring
// of texels around it (which the linear filtering reaches at its edges) has
// full alpha, so the renderer may draw it without blending. Owned by the window backend
// (textures belong to its renderer).
#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/SpriteAtlas.h"
#include "engine/ui/SpriteRef.h"

namespace quillfen::engine {

class SdlAtlasCache {
public:
    struct SpriteImage {
        SDL_Texture* texture = nullptr;
        // Texture coordinates (0..1, y down as in the texture) of the sprite's corners.
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
        // Every texel the sprite's drawing can sample has full alpha (the grey copy keeps the alpha).
        bool opaque = false;
    };

    SdlAtlasCache(SDL_Renderer* renderer, std::string bundleRoot);
    ~SdlAtlasCache();
    SdlAtlasCache(const SdlAtlasCache&) = delete;
    SdlAtlasCache& operator=(const SdlAtlasCache&) = delete;

    // The sprite's texture and coordinates, or none (reported once per sprite).
    std::optional<SpriteImage> Find(const SpriteRef& sprite, bool gray = false);
    // Forgets every texture (the renderer is going away).
    void Clear();

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* t) const {
            if (t) SDL_DestroyTexture(t);
        }
    };
    struct SurfaceDeleter {
        void operator()(SDL_Surface* s) const {
            if (s) SDL_FreeSurface(s);
        }
    };
    struct Loaded {
        SpriteAtlas atlas;
        std::unique_ptr<SDL_Texture, TextureDeleter> texture;
        std::unique_ptr<SDL_Texture, TextureDeleter> gray;    // made on first use
        std::unique_ptr<SDL_Surface, SurfaceDeleter> pixels;  // kept for the grey copy
        int width = 0, height = 0;
        std::vector<bool> opaque;  // by the atlas's sprite list
    };
    Loaded* Load(const std::string& atlasName);
    SDL_Texture* GrayOf(Loaded& loaded);
    void ReportOnce(const std::string& key, const std::string& message);

    SDL_Renderer* renderer_;
    std::string bundleRoot_;
    std::map<std::string, std::unique_ptr<Loaded>, std::less<>> atlases_;  // null: failed to load
    std::set<std::string, std::less<>> reported_;
};

}  // namespace quillfen::engine
