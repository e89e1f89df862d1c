#include "engine/backend_sdl/SdlTextCache.h"

#include "engine/core/Log.h"
#include "engine/ui/FontRegistry.h"

namespace quillfen::engine {

SdlTextCache::SdlTextCache(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlTextCache::~SdlTextCache() {
    for (auto& [key, run] : runs_) SDL_DestroyTexture(run.texture);
}

void SdlTextCache::ReportOnce(const std::string& message) {
    if (reported_.insert(message).second) Log::Warning("render", message);
}

TTF_Font* SdlTextCache::OpenFont(std::string_view name, int pixelSize) {
    const FontRegistry::Entry* entry = FontRegistry::Find(name);
    if (!entry) {
        ReportOnce("font \"" + std::string(name) + "\" is not registered; its texts are not drawn");
        return nullptr;
    }
    const std::string key = entry->path + "|" + std::to_string(entry->faceIndex) + "|" + std::to_string(pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    if (!TTF_WasInit() && TTF_Init() != 0) {
        ReportOnce(std::string("SDL_ttf failed to start: ") + TTF_GetError());
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFontIndex(entry->path.c_str(), pixelSize, entry->faceIndex);
    if (!font) ReportOnce("font file " + entry->path + " could not be opened: " + TTF_GetError());
    fonts_[key].reset(font);
    return font;
}

const SdlTextCache::RunTexture* SdlTextCache::Get(std::string_view font, int pixelSize, const std::string& text) {
    if (text.empty() || pixelSize <= 0) return nullptr;
    std::string key(font);
    key += '|';
    key += std::to_string(pixelSize);
    key += '|';
    key += text;
    if (auto it = runs_.find(key); it != runs_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    TTF_Font* f = OpenFont(font, pixelSize);
    if (!f) return nullptr;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0 || w <= 0 || h <= 0) return nullptr;
    if (w > kMaxTextureSide || h > kMaxTextureSide) {
        ReportOnce("a text run of " + std::to_string(w) + " pixels is too wide to draw; left out");
        return nullptr;
    }
    SDL_Surface* surface = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) {
        ReportOnce(std::string("a text could not be rendered: ") + TTF_GetError());
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    const int tw = surface->w;
    const int th = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) {
        ReportOnce(std::string("a text texture could not be made: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    RunTexture& run = runs_[key];
    run = RunTexture{texture, tw, th, frame_};
    return &run;
}

void SdlTextCache::EndFrame() {
    for (auto it = runs_.begin(); it != runs_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = runs_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

}  // namespace quillfen::engine
