// Draws one frame's content with SDL_Renderer: the world pass's screen quads
// first, then the UI draw items in their order (images with their sprites,
// filled images cut by ImageGeometry, texts run by run, custom meshes), each
// inside its clip rectangle. Everything goes through SDL_RenderGeometry;
// neighbouring items with the same texture and clip are sent as one batch.
// The engine's screen space has y up, SDL's y down: the flip happens here.
// Owned by the window backend; the caches it draws from belong to it too.
#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/render/WorldProjection.h"
#include "engine/ui/DrawItem.h"

namespace quillfen::engine {

class SdlAtlasCache;
class SdlTextCache;

class SdlCanvasRenderer {
public:
    struct Stats {
        int items = 0;    // UI items and world quads drawn
        int batches = 0;  // SDL_RenderGeometry calls
        int triangles = 0;
    };

    SdlCanvasRenderer(SDL_Renderer* renderer, SdlAtlasCache& atlases, SdlTextCache& texts);

    // The size of the drawing area in pixels (for the y flip and the clip rectangles).
    void SetTargetSize(int width, int height);
    void DrawWorld(const std::vector<ScreenQuad>& quads);
    void DrawUi(const std::vector<DrawItem>& items);
    // Counts since the last ResetStats.
    const Stats& GetStats() const { return stats_; }
    void ResetStats() { stats_ = {}; }

private:
    struct ClipKey {
        bool on = false;
        SDL_Rect rect{};
        bool operator==(const ClipKey& o) const {
            return on == o.on &&
                   (!on || (rect.x == o.rect.x && rect.y == o.rect.y && rect.w == o.rect.w && rect.h == o.rect.h));
        }
    };
    // False when the clip rectangle leaves nothing to draw.
    bool ClipFor(const std::optional<Rect>& clip, ClipKey& out) const;
    void Begin(SDL_Texture* texture, const ClipKey& clip);
    void Flush();
    SDL_Vertex Vertex(Vector2 screen, Color color, float u, float v) const;
    void AddFan(const std::vector<SDL_Vertex>& fan);

    void DrawImage(const DrawItem& item);
    void DrawText(const DrawItem& item);
    void DrawMesh(const DrawItem& item);

    SDL_Renderer* renderer_;
    SdlAtlasCache& atlases_;
    SdlTextCache& texts_;
    int width_ = 1, height_ = 1;
    Stats stats_;

    SDL_Texture* batchTexture_ = nullptr;
    ClipKey batchClip_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace quillfen::engine
