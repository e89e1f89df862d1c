// Draws one frame's content with SDL_Renderer: the world pass's screen quads
// first, then the UI draw items in their order (images with their sprites,
// filled images cut by ImageGeometry, texts run by run, custom meshes), each
// inside its clip rectangle. Everything goes through SDL_RenderGeometry;
// neighbouring pieces with the same texture, clip and blending are sent as one
// batch. The engine's screen space has y up, SDL's y down: the flip happens here.
//
// What of a frame is drawn (the pieces left out, the batches, the rectangles
// of damage drawn again, the backdrop) is decided by a FramePlanner
// (engine/render), which knows no SDL and is tested without a display; this
// class lays the frame out into its pieces, makes the SDL calls it hands back,
// and keeps the backdrop's pixels: read back from the window (the window's own
// rasterizing of those pieces), only where the renderer draws in software
// (DrawsInSoftware), as a read-back from a graphics processor waits for all it
// was given before.
// Owned by the window backend; the caches it draws from belong to it too.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/FramePlanner.h"
#include "engine/render/WorldProjection.h"
#include "engine/ui/DrawItem.h"

namespace quillfen::engine {

class SdlAtlasCache;
class SdlTextCache;

class SdlCanvasRenderer {
public:
    struct Stats {
        int items = 0;    // UI items and world quads laid out
        int batches = 0;  // SDL_RenderGeometry calls
        int triangles = 0;
        int pieces = 0;     // quads, text runs and meshes laid out
        int leftOut = 0;    // pieces not drawn: invisible, outside, or hidden beneath later ones
        int unblended = 0;  // pieces drawn without blending (opaque)
        bool cleared = false;
        bool whole = true;           // drawn whole, not only where it changed
        int bufferAge = 0;           // the age of the target's pixels the frame was told (0: unknown)
        int rects = 0;               // rectangles drawn again (0 when whole)
        long drawnPixels = 0;        // pixels of those rectangles (the whole area when whole)
        long changedPixels = -1;     // the pixels (on the tile grid) whose pieces changed since the last frame
                                     // drawn; -1 when there was none to compare with
        int backdropPieces = 0;      // the leading pieces the backdrop held this frame (0: none)
        int backdropRects = 0;       // rectangles started from it
        bool backdropDrawn = false;  // the backdrop was drawn again this frame
    };

    SdlCanvasRenderer(SDL_Renderer* renderer, SdlAtlasCache& atlases, SdlTextCache& texts);
    ~SdlCanvasRenderer();
    SdlCanvasRenderer(const SdlCanvasRenderer&) = delete;
    SdlCanvasRenderer& operator=(const SdlCanvasRenderer&) = delete;

    // Whether the renderer rasterizes on the CPU: SDL's own software renderer (SDL_RENDERER_SOFTWARE), or
    // an OpenGL one whose GL_RENDERER names Mesa's software rasterizers (llvmpipe, softpipe, swrast). Only
    // then is the backdrop kept: there a read-back is a copy in memory.
    static bool DrawsInSoftware(SDL_Renderer* renderer);

    // The size of the drawing area in pixels (for the y flip and the clip rectangles).
    void SetTargetSize(int width, int height);
    // Off: every piece is drawn, blended, after a clear (the drawing as it was, to compare against).
    void SetDrawOnlyWhatShows(bool on) { planner_.SetDrawOnlyWhatShows(on); }
    // Off: every frame is drawn whole (with drawOnlyWhatShows on, the frame drawn as before, to compare against).
    void SetDrawOnlyWhatChanged(bool on) { planner_.SetDrawOnlyWhatChanged(on); }
    // Off: the rectangles of damage never start from a backdrop, to compare against.
    void SetKeepBackdrop(bool on) { planner_.SetKeepBackdrop(on); }
    // The target no longer holds a frame this renderer drew (resized, lost, drawn over some other way): the
    // next frame is drawn whole.
    void Forget() { planner_.Forget(); }

    // The whole frame: the clear (unless hidden), the world quads, then the UI items. `bufferAge`: the
    // target holds the frame this renderer drew that many frames ago (1: the last one), 0 when unknown.
    void DrawFrame(const std::vector<ScreenQuad>& world, const std::vector<DrawItem>& ui, SDL_Color clear,
                   int bufferAge = 0);
    // One list on its own over what the target holds (no clear; a piece is hidden only by later ones of
    // the same list).
    void DrawWorld(const std::vector<ScreenQuad>& quads);
    void DrawUi(const std::vector<DrawItem>& items);
    // Counts since the last ResetStats.
    const Stats& GetStats() const { return stats_; }
    void ResetStats() { stats_ = {}; }

private:
    using Box = FramePlanner::Box;
    using Clip = FramePlanner::Clip;
    // False when the clip rectangle leaves nothing to draw.
    bool ClipFor(const std::optional<Rect>& clip, Clip& out) const;
    FrameVertex Vertex(Vector2 screen, Color color, float u, float v) const;

    void LayOutWorld(const std::vector<ScreenQuad>& quads);
    void LayOutUi(const std::vector<DrawItem>& items);
    void LayOutImage(const DrawItem& item);
    void LayOutText(const DrawItem& item);
    void LayOutMesh(const DrawItem& item);

    // The batches the planner gathered, piece by piece in their order.
    void EmitBatches(std::span<const FramePlanner::Batch> batches);
    // Every piece drawn, gathered over the whole area, then the renderer's state put back.
    void Emit();
    void DrawRegions(const std::vector<Box>& regions);
    // The frame drawn whole, its first `count` pieces read back into the backdrop on the way.
    void DrawWholeKeepingBackdrop(std::size_t count);
    // The window's pixels within `box` copied into the backdrop; false (and no backdrop again) on failure.
    bool KeepBackdrop(const Box& box);
    // The whole target filled with this frame's clear colour.
    void ClearWhole();
    void Begin(SDL_Texture* texture, const Clip& clip, SDL_BlendMode blend);
    void Flush();
    void EndDrawing();

    SDL_Renderer* renderer_;
    SdlAtlasCache& atlases_;
    SdlTextCache& texts_;
    FramePlanner planner_;
    int height_ = 1;
    SDL_Color clear_{};  // this frame's
    Stats stats_;

    // The backdrop's pixels, a texture of the window's size.
    SDL_Texture* backdrop_ = nullptr;
    int backdropWidth_ = 0, backdropHeight_ = 0;
    std::vector<std::uint32_t> backdropPixels_;  // read back, on their way into it

    std::vector<FrameVertex> fan_;
    SDL_Texture* batchTexture_ = nullptr;
    Clip batchClip_;
    SDL_BlendMode batchBlend_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace quillfen::engine
