// Decides what of a window's frame to draw, with no display: the renderer lays the frame out into pieces
// here (runs of triangles with one texture and clip, in the target's pixels, y down) and then draws what
// the planner hands back. The planner knows no graphics library; textures are opaque ids.
//
// With drawOnlyWhatShows, the pieces that cannot change a pixel are left out and the opaque ones are drawn
// without blending, so the frame reads and writes fewer pixels and comes out the same, pixel for pixel:
//  - a piece whose every vertex has alpha 0 (it blends to what is under it);
//  - a piece with no pixel inside the drawing area and its clip rectangle;
//  - a piece whose pixels all lie under a later opaque axis-aligned rectangle (an untextured or
//    opaque-sprite quad at full alpha), and the clear when such a rectangle covers the whole area;
//  - a piece at full alpha whose texels are all opaque (no texture, or texels the renderer says are
//    opaque) replaces its pixels: drawn without blending. Only a piece of kUnblendedArea pixels or more:
//    a batch costs more than the blending of a small piece, and small opaque pieces (a life bar's fill)
//    stand between translucent ones they would otherwise share a batch with.
// The pieces are gathered into batches of one texture, clip and blending: a piece joins the latest batch
// of its kind when no piece of the batches after it overlaps it (their pixel boxes, with a pixel of
// margin), so every pixel still sees the pieces that touch it in their order.
//
// Only what changed (with drawOnlyWhatShows): the planner keeps the last frame's pieces and compares the
// next frame with them in order (texture, clip, opacity, vertices): the pixel boxes of the pieces added,
// removed or changed are the frame's damage, gathered on a grid of tiles and merged into a few rectangles
// (each one costs its own batches). When the target still holds a frame drawn `bufferAge` frames ago, only
// the damage of those frames is drawn again: within each rectangle, the clear and every piece that meets
// it in its order, clipped to it. An unknown age (0), a new size or clear colour, or a frame drawn some
// other way draws the whole frame.
//
// The backdrop (with only what changed, and only on a target drawn in software, where reading pixels back
// is a copy in memory; on a graphics processor a read-back waits for everything queued before it): the
// leading pieces of a frame that have stayed the same for kBackdropSettleFrames frames (the clear and, in
// a fight, the board beneath the roles) are kept as pixels: a frame is drawn whole once, those pieces
// first, and the renderer reads their pixels back. A rectangle of damage inside them then starts from
// those pixels, copied one for one, and draws only the pieces after them, when that costs less by the
// pixels and draws its pieces would take (SoftwareCosts). The backdrop is dropped as soon as one of its
// pieces changes, the size or the clear colour changes, or the planner forgets its frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vector.h"

namespace quillfen::engine {

// One vertex in the target's pixels (y down), its colour in bytes and its texture coordinates.
struct FrameVertex {
    float x = 0.0f, y = 0.0f;
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    float u = 0.0f, v = 0.0f;
};

class FramePlanner {
public:
    using TextureId = const void*;
    enum class Blend : std::uint8_t { Blended, Replace };
    // Whole pixels [x0, x1) x [y0, y1), y down.
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool operator==(const Box&) const = default;
    };
    struct Clip {
        bool on = false;
        int x = 0, y = 0, w = 0, h = 0;
        bool operator==(const Clip& o) const {
            return on == o.on && (!on || (x == o.x && y == o.y && w == o.w && h == o.h));
        }
    };
    struct Rgba {
        std::uint8_t r = 0, g = 0, b = 0, a = 255;
        bool operator==(const Rgba&) const = default;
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
    // The frames the leading pieces must stay the same before a backdrop is made of them, and the fewest
    // pieces worth one.
    static constexpr int kBackdropSettleFrames = 120;
    static constexpr std::size_t kBackdropLeastPieces = 4;

    // What a rectangle's pixels cost to draw on a software rasterizer, the only one the backdrop is made on:
    // measured on llvmpipe, one core, in a window with no depth buffer (its fast path for plain rectangles
    // on), in nanoseconds a pixel (1920 x 1080 screens of each kind of quad): the clear's fill, a plain colour
    // (blended, opaque), a linearly filtered texture (blended, opaque) and the backdrop's copy (nearest, one
    // texel a pixel); and a draw's own cost, about what the fight's frame saves a draw.
    struct SoftwareCosts {
        static constexpr double kFillNs = 0.6;
        static constexpr double kPlainNs = 1.5, kPlainOpaqueNs = 0.6;
        static constexpr double kTexturedNs = 8.5, kTexturedOpaqueNs = 7.3;
        static constexpr double kCopyNs = 5.0;
        static constexpr double kDrawNs = 9000.0;
    };

    // One run of triangles with one texture and clip.
    struct Piece {
        TextureId texture = nullptr;
        Clip clip;
        int firstVertex = 0, vertexCount = 0;
        int firstIndex = 0, indexCount = 0;  // indices relative to firstVertex
        bool invisible = false;              // every vertex at alpha 0
        bool opaque = false;                 // replaces every pixel it covers
        float area = 0.0f;                   // of its triangles, in pixels
        bool drawn = true;
        // The pixels it may touch, or none known (`boxed` false: it meets every piece).
        bool boxed = false;
        Box box;
        Vector2 lo, hi;          // its vertices' extent, when boxed
        std::uint64_t hash = 0;  // of its vertices and indices
    };
    struct Batch {
        TextureId texture = nullptr;
        Clip clip;
        Blend blend = Blend::Blended;
        bool boxed = true;  // false once a piece with no known box is in it
        Box box;            // the union of its pieces' boxes
        std::vector<int> pieces;
    };

    // How a frame is drawn.
    enum class Way {
        Whole,                 // the clear (unless `covered`), then every batch
        WholeKeepingBackdrop,  // whole, the first `backdropPieces` first, then read back (BackdropExtent)
        Regions,               // only `regions`, each from its RegionStart
    };
    struct Decision {
        Way way = Way::Whole;
        bool covered = false;  // a later opaque piece covers the whole area: no clear
        std::size_t backdropPieces = 0;
        std::vector<Box> regions;
        int leftOut = 0;          // pieces left out
        long changedPixels = -1;  // on the tile grid, since the last frame; -1 when there was none to compare
    };
    // What a rectangle of damage starts from.
    enum class Start { Backdrop, Clear, Nothing /* an opaque piece covers it */ };

    // The size of the drawing area in pixels; a new size forgets the kept frame.
    void SetTargetSize(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Off: every piece is drawn, blended, after a clear (the drawing as it was, to compare against).
    void SetDrawOnlyWhatShows(bool on);
    // Off: every frame is drawn whole.
    void SetDrawOnlyWhatChanged(bool on) { onlyWhatChanged_ = on; }
    // Off: the rectangles of damage never start from a backdrop.
    void SetKeepBackdrop(bool on);
    // Whether the target is drawn in software (read back without a stall): without, no backdrop is made.
    void SetDrawnInSoftware(bool on);
    // The target no longer holds a frame drawn from this planner (resized, lost, drawn over some other way).
    void Forget();

    // --- laying a frame out ---
    // A convex fan; `texelsOpaque`: every texel its texture coordinates can reach has alpha 1.
    void AddFan(TextureId texture, const Clip& clip, bool texelsOpaque, const FrameVertex* fan, int count);
    // A piece made vertex by vertex: Begin, vertices and indices (relative to the piece's first vertex), End.
    void BeginPiece(TextureId texture, const Clip& clip);
    // The vertex's index in the piece.
    int AddVertex(const FrameVertex& v);
    void AddIndex(int index) { indices_.push_back(index); }
    // Ends the piece begun; a piece with no index is dropped.
    void EndPiece(bool texelsOpaque);
    std::size_t PieceCount() const { return pieces_.size(); }

    // --- deciding ---
    // The frame laid out, on a target that holds the frame drawn `bufferAge` frames ago (0: unknown),
    // cleared to `clear`: how to draw it. Call Keep once it is drawn.
    Decision Decide(Rgba clear, int bufferAge);
    // A list drawn on its own over what the target holds (no clear; a piece is hidden only by later ones of
    // the same list): leaves out what cannot show (the count left out); the frame is not kept (DropFrame
    // after drawing).
    int DecideAlone();
    // Gathers the drawn pieces that meet `region` (the whole area when null) into batches (see above), each
    // clipped to the region. `first`, `last`: only the pieces in between; `everyVisible`: every piece not
    // wholly transparent, those a later opaque piece hides this frame too (for the backdrop, which outlives
    // what hides them). Without drawOnlyWhatShows: every piece drawn, each its own batch in its order.
    std::span<const Batch> Gather(const Box* region, std::size_t first = 0, std::size_t last = SIZE_MAX,
                                  bool everyVisible = false);
    const Piece& PieceAt(int i) const { return pieces_[static_cast<std::size_t>(i)]; }
    const FrameVertex* Vertices(const Piece& p) const { return vertices_.data() + p.firstVertex; }
    const int* Indices(const Piece& p) const { return indices_.data() + p.firstIndex; }
    Blend BlendOf(const Piece& p) const;
    // What the region starts from in a frame drawn by regions, and the leading pieces the backdrop stands
    // for there (0 unless from the backdrop): the pieces after those are drawn either way.
    Start RegionStart(const Box& region, std::size_t& held) const;
    // The pixels the backdrop of the first `count` pieces holds, for the read-back (empty: nothing to keep).
    Box BackdropExtent(std::size_t count) const;
    // The read-back of BackdropExtent(count) went into the backdrop; or failed (no backdrop ever again).
    void BackdropKept(std::size_t count, const Box& box);
    void BackdropFailed();
    std::size_t BackdropPieces() const { return backdropPieces_; }
    // The frame laid out becomes the kept one, as the target now holds it.
    void Keep();
    // The frame laid out is dropped.
    void DropFrame();

    // What drawing the clear (when `cleared`) and the first `count` pieces within `region` costs, estimated in
    // nanoseconds; and what copying the region from the backdrop costs instead.
    double LeadingCost(const Box& region, bool cleared, std::size_t count) const;
    static double CopyCost(const Box& region);
    // Merges boxes into at most kMaxRects rectangles on the tile grid; `marked`: the pixels of the tiles
    // they touch, on the finest grid.
    std::vector<Box> Rectangles(const std::vector<Box>& boxes, long* marked) const;

private:
    void FinishPiece(Piece piece, bool texelsOpaque);
    // Leaves out what cannot show; true when a later opaque piece covers the whole area.
    bool LeaveOutHidden();
    bool Meets(const Piece& p, const Batch& b) const;
    void AddToBatch(std::size_t i, const Clip& clip);
    bool ClipWithin(const Piece& p, const Box& region, Clip& clip) const;
    bool SamePiece(const Piece& now, const Piece& before) const;
    // The boxes of the pieces that differ from the kept frame's, or false when anything unknown changed.
    bool Changes(std::vector<Box>& out) const;
    // The rectangles to draw again for a target `bufferAge` frames old, or false for the whole frame.
    bool Damage(int bufferAge, std::vector<Box>& out, long& changedPixels);
    bool KeptMatchesTarget() const;
    std::size_t SamePrefix() const;
    std::size_t FollowBackdrop(std::size_t same, const std::vector<Box>& regions, bool covered);
    bool Covered(const Box& region) const;
    void DropBackdrop();

    int width_ = 1, height_ = 1;
    bool onlyWhatShows_ = true;
    bool onlyWhatChanged_ = true;
    Rgba clear_{};

    // The frame laid out.
    std::vector<Piece> pieces_;
    std::vector<FrameVertex> vertices_;
    std::vector<int> indices_;
    Piece open_;  // the piece begun
    std::vector<Box> covers_;
    std::vector<Batch> batches_;
    std::size_t batchCount_ = 0;  // batches_ in use (kept for their lists' storage)

    // The last frame drawn, as the target holds it (when `keptValid_`).
    bool keptValid_ = false;
    int keptWidth_ = 0, keptHeight_ = 0;
    Rgba keptClear_{};
    std::vector<Piece> keptPieces_;
    std::vector<FrameVertex> keptVertices_;
    std::vector<int> keptIndices_;
    // The damage of the frames drawn, newest first (a frame with none known ends the list).
    std::vector<std::vector<Box>> history_;
    mutable std::vector<unsigned char> tiles_;

    // The backdrop: the first `backdropPieces_` pieces of the kept frame over its clear, drawn whole.
    bool keepBackdrop_ = true;
    bool software_ = false;
    bool backdropFailed_ = false;
    std::size_t backdropPieces_ = 0;
    Box backdropBox_;
    // The leading pieces that stayed the same: for how many frames, the fewest of them, and what a backdrop
    // of those would have saved over those frames.
    int settleFrames_ = 0;
    std::size_t settleLeast_ = 0;
    double settleSaving_ = 0.0;
};

}  // namespace quillfen::engine
