// Draws one frame's content with SDL_Renderer: the world pass's screen quads
// first, then the UI draw items in their order (images with their sprites,
// filled images cut by ImageGeometry, texts run by run, custom meshes), each
// inside its clip rectangle. Everything goes through SDL_RenderGeometry;
// neighbouring pieces with the same texture, clip and blending are sent as one
// batch. The engine's screen space has y up, SDL's y down: the flip happens here.
//
// A frame is drawn whole (DrawFrame): every piece is laid out first, then,
// with drawOnlyWhatShows, the pieces that cannot change a pixel are left out
// and the opaque ones are drawn without blending, so the frame reads and
// writes fewer pixels and comes out the same, pixel for pixel:
//  - a piece whose every vertex has alpha 0 (it blends to what is under it);
//  - a piece with no pixel inside the drawing area and its clip rectangle;
//  - a piece whose pixels all lie under a later opaque axis-aligned rectangle
//    (an untextured or opaque-sprite quad at full alpha), and the clear when
//    such a rectangle covers the whole area;
//  - a piece at full alpha whose texels are all opaque (no texture, or a sprite
//    whose rectangle and the texel around it that the filtering reaches are
//    opaque; SdlAtlasCache tells) replaces its pixels: drawn without blending,
//    which would give the same values from the destination read for nothing.
//    Only a piece of kUnblendedArea pixels or more: a batch costs more than the
//    blending of a small piece, and small opaque pieces (a life bar's fill)
//    stand between translucent ones they would otherwise share a batch with.
// Then the pieces are gathered into batches of one texture, clip and blending:
// a piece joins the latest batch of its kind when no piece of the batches after
// it overlaps it (their pixel boxes, with a pixel of margin), so every pixel
// still sees the pieces that touch it in their order. On a software rasterizer
// each change of texture, clip or blending between draws costs about as much as
// filling tens of thousands of pixels, and most of a frame's pieces share a few
// textures (the atlases, plain colour).
//
// Only what changed (with drawOnlyWhatShows): the renderer keeps the last
// frame's pieces. The next frame is compared with it piece by piece, in order
// (texture, clip, opacity, vertices): the pixel boxes of the pieces added,
// removed or changed are the frame's damage, gathered on a grid of tiles and
// merged into a few rectangles (each one costs its own batches, and every
// draw is dear on a software rasterizer). When the target still holds a
// frame this renderer drew `bufferAge` frames ago, only the damage of those
// frames is drawn again: within each rectangle, the clear and every piece that
// meets it in its order, clipped to it. A pixel outside the damage sees the
// same pieces in the same order as in the frame the target holds, so it is
// already right; inside, it is drawn as a whole frame draws it (rasterizing is
// the same under a clip rectangle). An unknown age (0), a new size or clear
// colour, or a frame drawn some other way draws the whole frame.
//
// The backdrop (with only what changed): the leading pieces of a frame that
// have stayed the same for kBackdropSettleFrames frames (the clear and, in a
// fight, the board beneath the roles) are kept as pixels in a texture: a frame
// is drawn whole once, those pieces first, and their pixels read back. A
// rectangle of damage inside them then starts from those pixels, copied one
// for one, and draws only the pieces after them, instead of filling the clear
// and drawing the board's cells again under every role that moved: on a
// software rasterizer the cells' filtered texels cost about twice a plain
// copy's. Each rectangle takes whichever costs less, by the pixels and draws
// its pieces would take (kFillNs and the others below); both give the same
// pixels, as a whole frame draws them (read back from the window, they are
// what its own rasterizing gave). The backdrop is dropped as soon as one of
// its pieces changes, the size or the clear colour changes, or the renderer
// forgets its frame.
// Owned by the window backend; the caches it draws from belong to it too.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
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
        int items = 0;    // UI items and world quads laid out
        int batches = 0;  // SDL_RenderGeometry calls
        int triangles = 0;
        int pieces = 0;     // quads, text runs and meshes laid out
        int leftOut = 0;    // pieces not drawn: invisible, outside, or hidden beneath later ones
        int unblended = 0;  // pieces drawn without blending (opaque)
        bool cleared = false;
        bool whole = true;          // drawn whole, not only where it changed
        int bufferAge = 0;          // the age of the target's pixels the frame was told (0: unknown)
        int rects = 0;              // rectangles drawn again (0 when whole)
        long drawnPixels = 0;       // pixels of those rectangles (the whole area when whole)
        long changedPixels = -1;    // the pixels (on the tile grid) whose pieces changed since the last frame
                                    // drawn; -1 when there was none to compare with
        int backdropPieces = 0;     // the leading pieces the backdrop held this frame (0: none)
        int backdropRects = 0;      // rectangles started from it
        bool backdropDrawn = false; // the backdrop was drawn again this frame
    };

    // The side of a damage tile, in pixels.
    static constexpr int kTile = 16;
    // The most rectangles a frame's damage is drawn in.
    static constexpr int kMaxRects = 12;
    // Two rectangles are drawn as one when their bounding box adds fewer pixels than this. Each rectangle
    // draws its own batches, and on llvmpipe a draw costs far more than the pixels a merge adds (most of them
    // the backdrop's copy or the clear's fill); merging two saves the batches they share. Chosen by the
    // fight's window bench, in a window without a depth buffer: 80,000 (1.6 rectangles and 10 draws a frame)
    // drew a 10 v 10 fight's frame in about two thirds of the CPU of 5,000 (8.7 and 40), less than 20,000,
    // 40,000 or 60,000, and as 120,000 or 160,000 did within the spread (one rectangle, a fifth of the window).
    static constexpr long kRectCostPixels = 80000;
    // The most frames back a buffer age is followed; older, the frame is drawn whole.
    static constexpr int kMaxAge = 4;

    // The least area (pixels) of an opaque piece drawn without blending.
    static constexpr float kUnblendedArea = 2048.0f;

    // The frames the leading pieces must stay the same before a backdrop is drawn of them, and the fewest
    // pieces worth one.
    static constexpr int kBackdropSettleFrames = 120;
    static constexpr std::size_t kBackdropLeastPieces = 4;
    // What a rectangle's pixels cost to draw on llvmpipe, one core, in a window with no depth buffer (its fast
    // path for plain rectangles on), in nanoseconds a pixel (measured with 1920 x 1080 screens of each kind of
    // quad): the clear's fill, a plain colour (blended, opaque), a linearly filtered texture (blended, opaque)
    // and the backdrop's copy (nearest, one texel a pixel); and a draw's own cost, about what the fight's
    // frame saves a draw.
    static constexpr double kFillNs = 0.6;
    static constexpr double kPlainNs = 1.5, kPlainOpaqueNs = 0.6;
    static constexpr double kTexturedNs = 8.5, kTexturedOpaqueNs = 7.3;
    static constexpr double kCopyNs = 5.0;
    static constexpr double kDrawNs = 9000.0;

    SdlCanvasRenderer(SDL_Renderer* renderer, SdlAtlasCache& atlases, SdlTextCache& texts);
    ~SdlCanvasRenderer();
    SdlCanvasRenderer(const SdlCanvasRenderer&) = delete;
    SdlCanvasRenderer& operator=(const SdlCanvasRenderer&) = delete;

    // The size of the drawing area in pixels (for the y flip and the clip rectangles).
    void SetTargetSize(int width, int height);
    // Off: every piece is drawn, blended, after a clear (the drawing as it was, to compare against).
    void SetDrawOnlyWhatShows(bool on);
    bool DrawsOnlyWhatShows() const { return onlyWhatShows_; }
    // Off: every frame is drawn whole (with drawOnlyWhatShows on, the frame drawn as before, to compare against).
    void SetDrawOnlyWhatChanged(bool on);
    // Off: the rectangles of damage never start from a backdrop (see above), to compare against.
    void SetKeepBackdrop(bool on);
    // The target no longer holds a frame this renderer drew (resized, lost, drawn over some other way): the
    // next frame is drawn whole.
    void Forget();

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
    struct ClipKey {
        bool on = false;
        SDL_Rect rect{};
        bool operator==(const ClipKey& o) const {
            return on == o.on &&
                   (!on || (rect.x == o.rect.x && rect.y == o.rect.y && rect.w == o.rect.w && rect.h == o.rect.h));
        }
    };
    // One run of triangles with one texture and clip, in SDL's pixels.
    struct Piece {
        SDL_Texture* texture = nullptr;
        ClipKey clip;
        int firstVertex = 0, vertexCount = 0;
        int firstIndex = 0, indexCount = 0;  // indices relative to firstVertex
        bool invisible = false;              // every vertex at alpha 0
        bool opaque = false;                 // replaces every pixel it covers
        float area = 0.0f;                   // of its triangles, in pixels
        bool drawn = true;
        // The pixels it may touch (SDL's y down), or none known (`boxed` false: it meets every piece).
        bool boxed = false;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        Vector2 lo, hi;           // its vertices' extent, when boxed
        std::uint64_t hash = 0;   // of its vertices and indices
    };
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    // False when the clip rectangle leaves nothing to draw.
    bool ClipFor(const std::optional<Rect>& clip, ClipKey& out) const;
    SDL_Vertex Vertex(Vector2 screen, Color color, float u, float v) const;
    // A convex fan of vertices; `texelsOpaque`: every texel its texture coordinates can reach has alpha 1.
    void AddFan(SDL_Texture* texture, const ClipKey& clip, bool texelsOpaque, const std::vector<SDL_Vertex>& fan);
    void EndPiece(Piece piece, bool texelsOpaque);

    void LayOutWorld(const std::vector<ScreenQuad>& quads);
    void LayOutUi(const std::vector<DrawItem>& items);
    void LayOutImage(const DrawItem& item);
    void LayOutText(const DrawItem& item);
    void LayOutMesh(const DrawItem& item);
    // Leaves out what cannot show; true when a later opaque piece covers the whole area.
    bool LeaveOutHidden();
    // Gathers the drawn pieces that meet `region` (the whole area when null) into batches (see above), each
    // clipped to the region; only with drawOnlyWhatShows.
    // `first`, `last`: only the pieces in between; `everyVisible`: every piece not wholly transparent, those a
    // later opaque piece hides this frame too (for the backdrop, which outlives what hides them).
    void Gather(const Box* region, std::size_t first = 0, std::size_t last = SIZE_MAX, bool everyVisible = false);
    struct Batch;
    // Whether the piece may touch a pixel of one of the batch's pieces.
    bool Meets(const Piece& p, const Batch& b) const;
    // Puts piece `i`, drawn within `clip`, into the latest batch of its texture, clip and blending that no
    // later batch stands in the way of, or a new one.
    void AddToBatch(std::size_t i, const ClipKey& clip);
    // The piece's clip within `region`, or false when it reaches no pixel of it.
    bool ClipWithin(const Piece& p, const Box& region, ClipKey& clip) const;
    // Whether a piece of this frame draws exactly what one of the kept frame drew.
    bool SamePiece(const Piece& now, const Piece& before) const;
    // The boxes of the pieces that differ from the kept frame's, or false when anything unknown changed
    // (a piece with no box).
    bool Changes(std::vector<Box>& out) const;
    // Merges boxes into at most kMaxRects rectangles on the tile grid.
    std::vector<Box> Rectangles(const std::vector<Box>& boxes, long* markedPixels) const;
    // The rectangles to draw again for a target `bufferAge` frames old, or false for the whole frame.
    bool Damage(int bufferAge, std::vector<Box>& out);
    void DrawRegions(const std::vector<Box>& regions);
    // Whether the kept frame was drawn at this frame's size and clear colour.
    bool KeptMatchesTarget() const;
    // The leading pieces the same as the kept frame's, index for index (0 when the kept frame is unknown or
    // was drawn at another size or clear colour).
    std::size_t SamePrefix() const;
    // What drawing the clear (when `cleared`) and the first `count` pieces within `region` costs, estimated in
    // nanoseconds; and what copying the region from the backdrop costs instead.
    double LeadingCost(const Box& region, bool cleared, std::size_t count) const;
    double CopyCost(const Box& region) const;
    // Keeps the backdrop true to this frame; the leading pieces to keep in it now (0: none), once they have
    // settled and it pays.
    std::size_t FollowBackdrop(std::size_t same, const std::vector<Box>& regions, bool covered);
    // The frame drawn whole, its first `count` pieces read back into the backdrop on the way.
    void DrawWholeKeepingBackdrop(std::size_t count);
    // The window's pixels within `box` copied into the backdrop; false (and no backdrop again) on failure.
    bool KeepBackdrop(const Box& box);
    // Whether `region` starts from the backdrop's pixels: it holds them, and copying costs less.
    bool FromBackdrop(const Box& region, bool covered) const;
    void DropBackdrop();
    void Keep();
    SDL_BlendMode BlendOf(const Piece& p) const;
    void EmitPiece(const Piece& p, const ClipKey& clip);
    // The batches Gather made, piece by piece in their order.
    void EmitBatches();
    // The whole target filled with this frame's clear colour.
    void ClearWhole();
    void Emit();
    void ClearFrame();
    void Begin(SDL_Texture* texture, const ClipKey& clip, SDL_BlendMode blend);
    void Flush();

    SDL_Renderer* renderer_;
    SdlAtlasCache& atlases_;
    SdlTextCache& texts_;
    int width_ = 1, height_ = 1;
    bool onlyWhatShows_ = true;
    bool onlyWhatChanged_ = true;
    Stats stats_;

    // The last frame drawn with DrawFrame, as the target holds it (when `keptValid_`).
    SDL_Color clear_{};  // this frame's
    bool keptValid_ = false;
    int keptWidth_ = 0, keptHeight_ = 0;
    SDL_Color keptClear_{};
    std::vector<Piece> keptPieces_;
    std::vector<SDL_Vertex> keptVertices_;
    std::vector<int> keptIndices_;
    // The damage of the frames drawn, newest first (a frame with none known ends the list).
    std::vector<std::vector<Box>> history_;
    mutable std::vector<unsigned char> tiles_;

    // The backdrop: the first `backdropPieces_` pieces of the kept frame over its clear, drawn whole.
    bool keepBackdrop_ = true;
    SDL_Texture* backdrop_ = nullptr;
    int backdropWidth_ = 0, backdropHeight_ = 0;
    std::size_t backdropPieces_ = 0;
    bool backdropFailed_ = false;  // no target textures here: never tried again
    Box backdropBox_;                          // the pixels it holds
    std::vector<std::uint32_t> backdropPixels_;  // read back, on their way into it
    // The leading pieces that stayed the same: for how many frames, the fewest of them, and what a backdrop
    // of those would have saved over those frames.
    int settleFrames_ = 0;
    std::size_t settleLeast_ = 0;
    double settleSaving_ = 0.0;

    // The frame laid out.
    std::vector<Piece> pieces_;
    std::vector<SDL_Vertex> frameVertices_;
    std::vector<int> frameIndices_;
    std::vector<SDL_Rect> covers_;
    struct Batch {
        SDL_Texture* texture = nullptr;
        ClipKey clip;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        bool boxed = true;  // false once a piece with no known box is in it
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the union of its pieces' boxes
        std::vector<int> pieces;
    };
    std::vector<Batch> batches_;
    std::size_t batchCount_ = 0;  // batches_ in use this frame (kept for their lists' storage)
    std::vector<SDL_Vertex> fan_;

    SDL_Texture* batchTexture_ = nullptr;
    ClipKey batchClip_;
    SDL_BlendMode batchBlend_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace quillfen::engine
