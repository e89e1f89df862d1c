/*
 * Turns a sprite reference into a texture, coordinates and an opacity flag. A lookup loads the
 * sprite's atlas on first use: the bundle's image is decoded, converted to RGBA32, uploaded and
 * scanned for opacity, and later lookups reuse the stored entry. The converted pixels stay in
 * memory so that a grey texture can be made from them on demand. Failures end in an empty result
 * and a warning given once per path.
 */
#include "engine/backend_sdl/SdlAtlasCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstddef>

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleNaming.h"
#include "engine/assets/BundleStorage.h"
#include "engine/core/Log.h"

namespace quillfen::engine {
namespace {

// Whether every texel of the rectangle and of the ring around it (clamped to the texture, as its edge
// repeats) has full alpha. RGBA32: bytes R, G, B, A.
bool OpaqueAround(const SDL_Surface& rgba, const SpriteRect& rect) {
    if (rect.width <= 0 || rect.height <= 0) return false;
    // The ring is cut at the texture's border: a sprite at x = 0 that is 16 wide is checked over
    // columns 0 to 16.
    const int x0 = std::max(0, rect.x - 1);
    const int y0 = std::max(0, rect.y - 1);
    const int x1 = std::min(rgba.w, rect.x + rect.width + 1);
    const int y1 = std::min(rgba.h, rect.y + rect.height + 1);
    if (x1 <= x0 || y1 <= y0) return false;
    for (int y = y0; y < y1; ++y) {
        // Rows are `pitch` bytes apart, which may be more than four times the width.
        const auto* row = static_cast<const Uint8*>(rgba.pixels) + static_cast<std::ptrdiff_t>(y) * rgba.pitch;
        for (int x = x0; x < x1; ++x) {
            if (row[x * 4 + 3] != 255) return false;
        }
    }
    return true;
}

}  // namespace

SdlAtlasCache::SdlAtlasCache(SDL_Renderer* renderer, std::string bundleRoot)
    : renderer_(renderer), bundleRoot_(std::move(bundleRoot)) {}

SdlAtlasCache::~SdlAtlasCache() {
    Clear();
}

void SdlAtlasCache::Clear() {
    // Drops the null entries of failed atlases too, so these are tried again afterwards, but
    // `reported_` stays and their warnings are not repeated. Textures handed out by Find are
    // destroyed here and must not be used any more.
    atlases_.clear();
}

void SdlAtlasCache::ReportOnce(const std::string& key, const std::string& message) {
    if (reported_.insert(key).second) Log::Warning("render", message);
}

SdlAtlasCache::Loaded* SdlAtlasCache::Load(const std::string& atlasName) {
    if (auto it = atlases_.find(atlasName); it != atlases_.end()) return it->second.get();
    // The empty slot is made before anything can fail, so each early return below leaves a null
    // that marks the atlas as failed. The reference stays valid because map entries do not move.
    std::unique_ptr<Loaded>& slot = atlases_[atlasName];
    const std::string path = "Atlases/" + atlasName;
    if (!BundleNaming::IsSafeResourcePath(path)) {
        ReportOnce(path, "atlas name \"" + atlasName + "\" is not a safe resource path; its sprites draw as colour");
        return nullptr;
    }
    const BundleStorage storage(bundleRoot_);
    const std::shared_ptr<const Bundle> bundle = storage.Open(BundleNaming::BundleNameOfPath(path));
    if (!bundle) {
        ReportOnce(path, "atlas " + path + " could not be opened; its sprites draw as colour");
        return nullptr;
    }
    std::optional<SpriteAtlas> atlas = SpriteAtlas::FromBundle(*bundle, atlasName);
    if (!atlas || !atlas->Texture()) {
        ReportOnce(path, "atlas " + path + " has no usable sprite list or texture");
        return nullptr;
    }
    const auto bytes = atlas->Texture()->Bytes();
    // Reads the bundle's bytes in place, so they must stay alive until decoding is done. The 1
    // passed to IMG_Load_RW makes it close the stream, on failure as well.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* decoded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!decoded) {
        ReportOnce(path, "atlas texture " + path + " could not be decoded: " + IMG_GetError());
        return nullptr;
    }
    // One fixed format lets the opacity scan and the grey copy address bytes as R, G, B, A
    // whatever the image file held.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) {
        ReportOnce(path, "atlas texture " + path + " could not be converted: " + SDL_GetError());
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, rgba);
    if (!texture) {
        SDL_FreeSurface(rgba);
        ReportOnce(path, "atlas texture " + path + " could not be uploaded: " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    auto loaded = std::make_unique<Loaded>();
    SDL_LockSurface(rgba);
    // One flag per sprite, in the order of the atlas's list, because Find uses the same index.
    // This has to run before the atlas is moved away below.
    for (const SpriteRect& rect : atlas->Sprites()) loaded->opaque.push_back(OpaqueAround(*rgba, rect));
    SDL_UnlockSurface(rgba);
    loaded->atlas = std::move(*atlas);
    loaded->texture.reset(texture);
    loaded->pixels.reset(rgba);
    loaded->width = rgba->w;
    loaded->height = rgba->h;
    slot = std::move(loaded);
    return slot.get();
}

SDL_Texture* SdlAtlasCache::GrayOf(Loaded& loaded) {
    if (loaded.gray) return loaded.gray.get();
    if (!loaded.pixels) return loaded.texture.get();
    SDL_Surface* copy = SDL_DuplicateSurface(loaded.pixels.get());
    // Here and below, a failure falls back to the coloured texture. Nothing is stored then, so the
    // next grey request tries again.
    if (!copy) return loaded.texture.get();
    SDL_LockSurface(copy);
    for (int y = 0; y < copy->h; ++y) {
        auto* row = static_cast<Uint8*>(copy->pixels) + y * copy->pitch;
        for (int x = 0; x < copy->w; ++x) {
            Uint8* p = row + x * 4;  // RGBA32: bytes R, G, B, A
            // The weights add up to 256, so the shift divides by their sum and white stays 255;
            // pure red becomes 255 * 77 >> 8 = 76.
            const auto luma = static_cast<Uint8>((p[0] * 77 + p[1] * 150 + p[2] * 29) >> 8);
            p[0] = p[1] = p[2] = luma;
        }
    }
    SDL_UnlockSurface(copy);
    SDL_Texture* gray = SDL_CreateTextureFromSurface(renderer_, copy);
    SDL_FreeSurface(copy);
    if (!gray) return loaded.texture.get();
    SDL_SetTextureBlendMode(gray, SDL_BLENDMODE_BLEND);
    loaded.gray.reset(gray);
    return gray;
}

std::optional<SdlAtlasCache::SpriteImage> SdlAtlasCache::Find(const SpriteRef& sprite, bool gray) {
    // An empty reference is no error and is not reported.
    if (sprite.Empty()) return std::nullopt;
    Loaded* loaded = Load(sprite.atlas);
    if (!loaded) return std::nullopt;
    const SpriteRect* rect = loaded->atlas.Find(sprite.name);
    if (!rect) {
        ReportOnce(sprite.Path(), "sprite " + sprite.Path() + " is not in its atlas; it draws as colour");
        return std::nullopt;
    }
    SpriteImage image;
    // The atlas's lookup must return a pointer into its own sprite list, since the distance from
    // the list's start gives the flag's index.
    const auto index = static_cast<std::size_t>(rect - loaded->atlas.Sprites().data());
    image.opaque = index < loaded->opaque.size() && loaded->opaque[index];
    image.texture = gray ? GrayOf(*loaded) : loaded->texture.get();
    const auto w = static_cast<float>(loaded->width);
    const auto h = static_cast<float>(loaded->height);
    // Coordinates lie on the outer edges of the sprite's texels: x = 64 and width 32 in a texture
    // 256 wide give 0.25 to 0.375. With no inset, filtering can reach the neighbouring texels,
    // which is why the opacity scan includes the ring.
    image.u0 = static_cast<float>(rect->x) / w;
    image.v0 = static_cast<float>(rect->y) / h;
    image.u1 = static_cast<float>(rect->x + rect->width) / w;
    image.v1 = static_cast<float>(rect->y + rect->height) / h;
    return image;
}

}  // namespace quillfen::engine
