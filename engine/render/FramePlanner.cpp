/*
 * Turns one frame's triangles into as few draws as it can, by leaving out hidden pieces, redrawing
 * only changed rectangles and joining pieces into batches. Pieces are added once the target size
 * is set, since each is measured and clipped to it on the way in. Decide then marks hidden pieces,
 * compares the frame with the kept one and picks how to draw; Gather gives the batches for that
 * choice. Keep ends the frame and makes it the one the next is compared with. A backdrop of
 * unchanging leading pieces is weighed by estimated cost and used where a copy is cheaper than
 * drawing them.
 */
#include "engine/render/FramePlanner.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace quillfen::engine {
namespace {

using Box = FramePlanner::Box;

// Boxes leave out x1 and y1, so 0..10 and 10..20 touch but share no pixel, and Apart reports them
// as apart.
bool Empty(const Box& b) {
    return b.x1 <= b.x0 || b.y1 <= b.y0;
}
bool Contains(const Box& a, const Box& o) {
    return a.x0 <= o.x0 && a.y0 <= o.y0 && o.x1 <= a.x1 && o.y1 <= a.y1;
}
// Boxes that are apart give an inverted box here, so a result must go through Empty or AreaOf
// before its sides are subtracted.
Box Within(const Box& a, const Box& o) {
    return {std::max(a.x0, o.x0), std::max(a.y0, o.y0), std::min(a.x1, o.x1), std::min(a.y1, o.y1)};
}
bool Apart(const Box& a, const Box& b) {
    return a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0;
}
long AreaOf(const Box& b) {
    return Empty(b) ? 0 : static_cast<long>(b.x1 - b.x0) * (b.y1 - b.y0);
}
Box OfClip(const FramePlanner::Clip& c) {
    return {c.x, c.y, c.x + c.w, c.y + c.h};
}

// Casting a float beyond int's range is undefined, so the value is clamped first. The limit also
// leaves room for the pixel of margin added afterwards.
int ToPixel(float v) {
    return static_cast<int>(std::clamp(v, -1.0e8f, 1.0e8f));
}

// The pixels a piece within [lo, hi] may touch, and those a rectangle spanning [lo, hi] surely covers.
// A pixel is drawn when its centre lies inside; a pixel of margin on each side leaves room for any
// rasterizer's snapping of the corners and its rule for centres on an edge.
Box Outward(Vector2 lo, Vector2 hi) {
    // A span of 10.2 to 20.0 becomes 9..21: floor and ceil first, then one pixel more on each
    // side.
    return {ToPixel(std::floor(lo.x)) - 1, ToPixel(std::floor(lo.y)) - 1, ToPixel(std::ceil(hi.x)) + 1,
            ToPixel(std::ceil(hi.y)) + 1};
}
// Sides at or past the edge of `area` cover up to that edge: no pixel lies beyond it.
Box Inward(Vector2 lo, Vector2 hi, const Box& area) {
    // The same span of 10.2 to 20.0 shrinks to 12..19. A side at or past the area's edge gets no
    // margin, so a full-target rectangle still covers the whole target.
    return {lo.x <= static_cast<float>(area.x0) ? area.x0 : ToPixel(std::ceil(lo.x)) + 1,
            lo.y <= static_cast<float>(area.y0) ? area.y0 : ToPixel(std::ceil(lo.y)) + 1,
            hi.x >= static_cast<float>(area.x1) ? area.x1 : ToPixel(std::floor(hi.x)) - 1,
            hi.y >= static_cast<float>(area.y1) ? area.y1 : ToPixel(std::floor(hi.y)) - 1};
}

// Whether four fan vertices go round an axis-aligned rectangle (each edge along one axis, none empty).
bool IsAxisAlignedRectangle(const FrameVertex* v, int count) {
    if (count != 4) return false;
    for (int i = 0; i < 4; ++i) {
        const FrameVertex& a = v[i];
        const FrameVertex& b = v[(i + 1) % 4];
        // Exactly one coordinate may change along an edge. A diagonal changes both and a repeated
        // corner neither, and either makes the two comparisons equal.
        if ((a.x == b.x) == (a.y == b.y)) return false;
    }
    return true;
}

// FNV-1a over 32-bit words (vertices and indices are whole words).
std::uint64_t Fnv(std::uint64_t h, const void* data, std::size_t bytes) {
    const auto* b = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i + 4 <= bytes; i += 4) {
        std::uint32_t word = 0;
        std::memcpy(&word, b + i, 4);
        h = (h ^ word) * 1099511628211ull;
    }
    return h;
}

}  // namespace

static_assert(sizeof(FrameVertex) == 20, "a vertex is five whole words: the hash reads it word by word");

void FramePlanner::SetTargetSize(int width, int height) {
    // Clamped before the comparison, so sizes of 0 and -5 both count as 1 and going from one to
    // the other forgets nothing. Changing the size does not clip pieces already added again, so it
    // belongs before the frame's first piece.
    width = std::max(1, width);
    height = std::max(1, height);
    if (width != width_ || height != height_) Forget();
    width_ = width;
    height_ = height;
}

void FramePlanner::SetDrawOnlyWhatShows(bool on) {
    if (on != onlyWhatShows_) Forget();
    onlyWhatShows_ = on;
}

void FramePlanner::SetKeepBackdrop(bool on) {
    keepBackdrop_ = on;
    if (!on) DropBackdrop();
}

void FramePlanner::SetDrawnInSoftware(bool on) {
    software_ = on;
    if (!on) DropBackdrop();
}

// The kept arrays stay allocated and are only marked invalid. The next Damage then finds nothing
// to compare with, and that frame is drawn whole.
void FramePlanner::Forget() {
    keptValid_ = false;
    history_.clear();
    DropBackdrop();
}

void FramePlanner::AddFan(TextureId texture, const Clip& clip, bool texelsOpaque, const FrameVertex* fan, int count) {
    if (count < 3) return;
    BeginPiece(texture, clip);
    vertices_.insert(vertices_.end(), fan, fan + count);
    // Five corners give the triangles 0-1-2, 0-2-3 and 0-3-4. Indices count from the piece's own
    // first vertex, not from the start of vertices_.
    for (int i = 1; i + 1 < count; ++i) {
        indices_.push_back(0);
        indices_.push_back(i);
        indices_.push_back(i + 1);
    }
    EndPiece(texelsOpaque);
}

// There is one open_ slot, so a piece has to be ended before the next one begins.
void FramePlanner::BeginPiece(TextureId texture, const Clip& clip) {
    open_ = {};
    open_.texture = texture;
    open_.clip = clip;
    open_.firstVertex = static_cast<int>(vertices_.size());
    open_.firstIndex = static_cast<int>(indices_.size());
}

int FramePlanner::AddVertex(const FrameVertex& v) {
    vertices_.push_back(v);
    // With 100 vertices already there when the piece began, its third vertex gives 102 after the
    // push, less 100, so 2.
    return static_cast<int>(vertices_.size()) - 1 - open_.firstVertex;
}

void FramePlanner::EndPiece(bool texelsOpaque) {
    Piece piece = open_;
    piece.vertexCount = static_cast<int>(vertices_.size()) - piece.firstVertex;
    piece.indexCount = static_cast<int>(indices_.size()) - piece.firstIndex;
    // A piece without triangles is not recorded, and its vertices are taken back out.
    if (piece.indexCount == 0) {
        vertices_.resize(static_cast<std::size_t>(piece.firstVertex));
        return;
    }
    FinishPiece(piece, texelsOpaque);
}

// Works out once what the later steps ask of a piece: whether it shows, what it may touch, its
// hash and its area. At least one vertex is needed, as v[0] is read without a check.
void FramePlanner::FinishPiece(Piece piece, bool texelsOpaque) {
    const FrameVertex* v = vertices_.data() + piece.firstVertex;
    bool allClear = true;
    bool allFull = true;
    for (int i = 0; i < piece.vertexCount; ++i) {
        // Both flags need all corners to agree, so a fade from alpha 255 to 0 is neither invisible
        // nor opaque.
        allClear = allClear && v[i].a == 0;
        allFull = allFull && v[i].a == 255;
    }
    piece.invisible = allClear;
    piece.opaque = allFull && (piece.texture == nullptr || texelsOpaque);
    Vector2 lo{v[0].x, v[0].y};
    Vector2 hi = lo;
    for (int i = 1; i < piece.vertexCount; ++i) {
        lo = {std::min(lo.x, v[i].x), std::min(lo.y, v[i].y)};
        hi = {std::max(hi.x, v[i].x), std::max(hi.y, v[i].y)};
    }
    // A corner off the numbers is drawn as it comes: nothing is known of where it lands.
    piece.boxed = std::isfinite(lo.x + lo.y + hi.x + hi.y);
    // The box is cut to the clip and the target, while lo and hi stay uncut because Inward
    // compares the true sides with the target's edge. A piece without a box is taken to meet
    // everything.
    if (piece.boxed) {
        Box limit{0, 0, width_, height_};
        if (piece.clip.on) limit = Within(limit, OfClip(piece.clip));
        piece.box = Within(Outward(lo, hi), limit);
        piece.lo = lo;
        piece.hi = hi;
    }
    const int* index = indices_.data() + piece.firstIndex;
    // The hash leaves out texture and clip, which SamePiece compares by themselves.
    piece.hash = Fnv(Fnv(1469598103934665603ull, v, sizeof(FrameVertex) * static_cast<std::size_t>(piece.vertexCount)),
                     index, sizeof(int) * static_cast<std::size_t>(piece.indexCount));
    for (int i = 0; i + 2 < piece.indexCount; i += 3) {
        const FrameVertex& a = v[index[i]];
        const FrameVertex& b = v[index[i + 1]];
        const FrameVertex& c = v[index[i + 2]];
        // Half the cross product, made positive so that winding does not matter: corners (0,0),
        // (10,0), (0,4) add 20. Clipping is not taken off.
        piece.area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    pieces_.push_back(piece);
}

bool FramePlanner::LeaveOutHidden() {
    const Box area{0, 0, width_, height_};
    covers_.clear();
    bool areaCovered = false;
    // Goes from the last piece to the first, so covers_ holds only rectangles drawn later, on top
    // of the piece being tested.
    for (auto it = pieces_.rbegin(); it != pieces_.rend(); ++it) {
        Piece& p = *it;
        if (p.invisible) {
            p.drawn = false;
            continue;
        }
        if (!p.boxed) continue;
        Box limit = area;
        if (p.clip.on) limit = Within(limit, OfClip(p.clip));
        // One cover has to hold the whole box; two that hide a piece only together leave it drawn.
        // An empty box means that the clip or the target cuts the piece away.
        const bool hidden = Empty(p.box) || std::any_of(covers_.begin(), covers_.end(),
                                                        [&](const Box& c) { return Contains(c, p.box); });
        if (hidden) {
            p.drawn = false;
            continue;
        }
        if (p.opaque && IsAxisAlignedRectangle(vertices_.data() + p.firstVertex, p.vertexCount)) {
            // Covers are rounded inward while boxes are rounded outward, so doubt leaves a piece
            // drawn. A rectangle from 10 to 20 has the box 9..21 but covers 11..19, and so does
            // not hide an equal one under it.
            const Box cover = Within(Inward(p.lo, p.hi, area), limit);
            if (!Empty(cover)) {
                covers_.push_back(cover);
                if (Contains(cover, area)) areaCovered = true;
            }
        }
    }
    return areaCovered;
}

FramePlanner::Blend FramePlanner::BlendOf(const Piece& p) const {
    // Batches join only pieces of equal blend, so a small opaque piece left as Blended can still
    // share a batch with translucent ones.
    return onlyWhatShows_ && p.opaque && p.area >= kUnblendedArea ? Blend::Replace : Blend::Blended;
}

bool FramePlanner::Meets(const Piece& p, const Batch& b) const {
    // Without a box the place is unknown, so the answer is yes and the drawing order stays. The
    // batch's own box is a quick first test; it can span gaps, hence the look at its single
    // pieces.
    if (!p.boxed || !b.boxed) return true;
    if (Apart(p.box, b.box)) return false;
    return std::any_of(b.pieces.begin(), b.pieces.end(),
                       [&](int i) { return !Apart(p.box, pieces_[static_cast<std::size_t>(i)].box); });
}

void FramePlanner::AddToBatch(std::size_t i, const Clip& clip) {
    const Piece& p = pieces_[i];
    const Blend blend = BlendOf(p);
    // The latest batch of the piece's kind that no batch after it stands in the way of.
    Batch* into = nullptr;
    // Joining an earlier batch draws the piece before all batches after it, which is right only if
    // it overlaps none of them. With batches of textures A then B, a new A piece joins the first
    // if it is apart from B's pieces; otherwise it opens a third batch.
    for (std::size_t k = batchCount_; k-- > 0;) {
        Batch& b = batches_[k];
        if (b.texture == p.texture && b.clip == clip && b.blend == blend) {
            into = &b;
            break;
        }
        if (Meets(p, b)) break;
    }
    if (!into) {
        // batches_ only grows and batchCount_ says how many are in use, so the piece lists keep
        // their memory between calls. The pointer is taken after emplace_back, which may move the
        // batches.
        if (batchCount_ == batches_.size()) batches_.emplace_back();
        into = &batches_[batchCount_++];
        into->texture = p.texture;
        into->clip = clip;
        into->blend = blend;
        into->boxed = p.boxed;
        into->box = p.box;
        into->pieces.clear();
    } else {
        // One piece without a box takes away the batch's box for good, and from then on no piece
        // of another kind can pass this batch.
        into->boxed = into->boxed && p.boxed;
        into->box = {std::min(into->box.x0, p.box.x0), std::min(into->box.y0, p.box.y0),
                     std::max(into->box.x1, p.box.x1), std::max(into->box.y1, p.box.y1)};
    }
    into->pieces.push_back(static_cast<int>(i));
}

// Narrows the piece's clip to the region, or returns false and leaves clip alone when nothing of
// the piece lies there. A region of 100 by 50 at the origin and a clip at 80,10 of 40 by 20 give
// 80,10 of 20 by 20.
bool FramePlanner::ClipWithin(const Piece& p, const Box& region, Clip& clip) const {
    if (p.boxed && Apart(p.box, region)) return false;
    Box within = region;
    if (p.clip.on) within = Within(within, OfClip(p.clip));
    if (Empty(within)) return false;
    clip = {true, within.x0, within.y0, within.x1 - within.x0, within.y1 - within.y0};
    return true;
}

// The span points into batches_ and holds only until the next Gather. A null region means no
// region, and a last beyond the end is cut to the piece count.
std::span<const FramePlanner::Batch> FramePlanner::Gather(const Box* region, std::size_t first, std::size_t last,
                                                          bool everyVisible) {
    batchCount_ = 0;
    last = std::min(last, pieces_.size());
    // Each piece gets a batch of its own here, and region is not looked at: with onlyWhatShows_
    // off, Damage never offers rectangles.
    if (!onlyWhatShows_) {
        // Every piece in its order, as it comes: consecutive ones of a kind still go in one call.
        for (std::size_t i = first; i < last; ++i) {
            if (!pieces_[i].drawn) continue;
            if (batchCount_ == batches_.size()) batches_.emplace_back();
            Batch& b = batches_[batchCount_++];
            b.texture = pieces_[i].texture;
            b.clip = pieces_[i].clip;
            b.blend = Blend::Blended;
            b.pieces.assign(1, static_cast<int>(i));
        }
        return {batches_.data(), batchCount_};
    }
    for (std::size_t i = first; i < last; ++i) {
        const Piece& p = pieces_[i];
        // everyVisible also takes pieces that later ones hide, so a leading range comes out
        // complete, whatever lies on top of it in this frame.
        if (everyVisible ? p.invisible : !p.drawn) continue;
        Clip clip = p.clip;
        if (region && !ClipWithin(p, *region, clip)) continue;
        AddToBatch(i, clip);
    }
    return {batches_.data(), batchCount_};
}

// The arguments cannot be swapped: now is read from this frame's arrays and before from the kept
// ones. The cheap fields turn most differences away, and equal counts make the byte comparison
// stay within both pieces. That comparison settles equal hashes.
bool FramePlanner::SamePiece(const Piece& now, const Piece& before) const {
    if (now.hash != before.hash || now.texture != before.texture || !(now.clip == before.clip) ||
        now.opaque != before.opaque || now.vertexCount != before.vertexCount || now.indexCount != before.indexCount) {
        return false;
    }
    return std::memcmp(vertices_.data() + now.firstVertex, keptVertices_.data() + before.firstVertex,
                       sizeof(FrameVertex) * static_cast<std::size_t>(now.vertexCount)) == 0 &&
           std::memcmp(indices_.data() + now.firstIndex, keptIndices_.data() + before.firstIndex,
                       sizeof(int) * static_cast<std::size_t>(now.indexCount)) == 0;
}

// Collects the boxes of pieces found in only one of the two frames, both old and new places. False
// means that a changed piece has no box; out may then be half filled and must not be used.
bool FramePlanner::Changes(std::vector<Box>& out) const {
    // Only the pieces that reach a pixel: the others leave every pixel as it is under them.
    const auto shows = [](const Piece& p) { return p.drawn && !p.invisible && (!p.boxed || !Empty(p.box)); };
    std::vector<int> now, before;
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        if (shows(pieces_[i])) now.push_back(static_cast<int>(i));
    }
    for (std::size_t i = 0; i < keptPieces_.size(); ++i) {
        if (shows(keptPieces_[i])) before.push_back(static_cast<int>(i));
    }
    // The pieces matched keep their order in both frames, so a pixel that no unmatched piece touches sees
    // the same pieces in the same order. A piece moved, added or removed breaks the run; the nearer of the
    // two pieces found again a little further on resumes it.
    constexpr std::size_t kLookAhead = 64;
    const auto changed = [&out](const Piece& p) {
        if (!p.boxed) return false;
        out.push_back(p.box);
        return true;
    };
    const auto nowAt = [&](std::size_t j) -> const Piece& { return pieces_[static_cast<std::size_t>(now[j])]; };
    const auto beforeAt = [&](std::size_t i) -> const Piece& {
        return keptPieces_[static_cast<std::size_t>(before[i])];
    };
    std::size_t i = 0, j = 0;
    while (i < before.size() && j < now.size()) {
        if (SamePiece(nowAt(j), beforeAt(i))) {
            ++i;
            ++j;
            continue;
        }
        std::size_t a = 0, b = 0;  // distances to the next match found, 0 for none
        // The search ahead is bounded, so one mismatch costs at most 128 comparisons even when the
        // frames have little in common.
        for (std::size_t k = 1; k <= kLookAhead && i + k < before.size(); ++k) {
            if (SamePiece(nowAt(j), beforeAt(i + k))) {
                a = k;
                break;
            }
        }
        for (std::size_t k = 1; k <= kLookAhead && j + k < now.size(); ++k) {
            if (SamePiece(nowAt(j + k), beforeAt(i))) {
                b = k;
                break;
            }
        }
        // With A B C before and B C now, B is found one step on in the old frame, so a is 1: A's
        // box is marked and the run goes on at B. For A B turned into B A both distances are 1,
        // and A is marked at its old and then its new place.
        if (a != 0 && (b == 0 || a <= b)) {
            for (std::size_t k = 0; k < a; ++k) {
                if (!changed(beforeAt(i + k))) return false;
            }
            i += a;
        } else if (b != 0) {
            for (std::size_t k = 0; k < b; ++k) {
                if (!changed(nowAt(j + k))) return false;
            }
            j += b;
        } else {
            // Neither piece turns up again nearby, as when one changed in place: its old and new
            // boxes are both marked.
            if (!changed(beforeAt(i)) || !changed(nowAt(j))) return false;
            ++i;
            ++j;
        }
    }
    for (; i < before.size(); ++i) {
        if (!changed(beforeAt(i))) return false;
    }
    for (; j < now.size(); ++j) {
        if (!changed(nowAt(j))) return false;
    }
    return true;
}

// Covers the boxes with few rectangles by marking tiles, joining marked tiles into rectangles and
// merging those. If marked is not null it receives the pixels of the marked tiles at the finest
// grid.
std::vector<Box> FramePlanner::Rectangles(const std::vector<Box>& boxes, long* marked) const {
    const Box area{0, 0, width_, height_};
    std::vector<Box> rects;
    // Scattered damage makes many small rectangles; a coarser grid gathers them before they are merged.
    for (int tile = kTile;; tile *= 2) {
        // Rounded up so that a partial tile at the edge counts: a width of 100 with tiles of 32
        // gives 4.
        const int tw = (width_ + tile - 1) / tile;
        const int th = (height_ + tile - 1) / tile;
        tiles_.assign(static_cast<std::size_t>(tw) * static_cast<std::size_t>(th), 0);
        for (const Box& b : boxes) {
            const Box in = Within(b, area);
            if (Empty(in)) continue;
            // The far side is not part of the box, hence the -1: with tiles of 32, a box from 30
            // to 64 marks tiles 0 and 1, not 2.
            for (int ty = in.y0 / tile; ty <= (in.y1 - 1) / tile; ++ty) {
                std::memset(tiles_.data() + static_cast<std::size_t>(ty) * static_cast<std::size_t>(tw) + in.x0 / tile,
                            1, static_cast<std::size_t>((in.x1 - 1) / tile - in.x0 / tile + 1));
            }
        }
        // Runs of damaged tiles along each row; a run under one of the same columns extends its rectangle.
        struct Open {
            // Tile columns a up to but not including b, open since row top. kept tells whether the
            // current row carries the run on.
            int a, b, top;
            bool kept;
        };
        std::vector<Open> open;
        rects.clear();
        long pixels = 0;
        const auto close = [&](const Open& o, int bottom) {
            rects.push_back({o.a * tile, o.top * tile, std::min(o.b * tile, width_), std::min(bottom * tile, height_)});
        };
        const auto marked_at = [&](int tx, int ty) {
            return tiles_[static_cast<std::size_t>(ty) * static_cast<std::size_t>(tw) + static_cast<std::size_t>(tx)] !=
                   0;
        };
        // Goes one row past the last. That row has no runs, so each rectangle still open is closed
        // at the bottom.
        for (int ty = 0; ty <= th; ++ty) {
            for (Open& o : open) o.kept = false;
            std::vector<Open> next;
            for (int tx = 0; ty < th && tx < tw;) {
                if (!marked_at(tx, ty)) {
                    ++tx;
                    continue;
                }
                int end = tx;
                while (end < tw && marked_at(end, ty)) ++end;
                pixels += AreaOf(Within(Box{tx * tile, ty * tile, end * tile, (ty + 1) * tile}, area));
                Open run{tx, end, ty, false};
                for (Open& o : open) {
                    // Only a run of exactly the same columns continues. Columns 2..5 under 2..6
                    // start a new rectangle, and the old one ends at this row.
                    if (o.a == tx && o.b == end) {
                        run.top = o.top;
                        o.kept = true;
                    }
                }
                next.push_back(run);
                tx = end;
            }
            for (const Open& o : open) {
                if (!o.kept) close(o, ty);
            }
            open = std::move(next);
        }
        if (marked && tile == kTile) *marked = pixels;
        // Tiles double until at most 48 rectangles are left, which keeps the pair search below to
        // 1128 pairs a round. It ends at the latest when one tile spans the target.
        if (rects.size() <= 48) break;
    }
    // Two rectangles become their bounding box while there are too many, or while the box adds fewer pixels
    // than another rectangle's draws would cost.
    while (rects.size() > 1) {
        std::size_t best0 = 0, best1 = 1;
        long bestAdded = 0;
        bool found = false;
        for (std::size_t a = 0; a < rects.size(); ++a) {
            for (std::size_t b = a + 1; b < rects.size(); ++b) {
                const Box u{std::min(rects[a].x0, rects[b].x0), std::min(rects[a].y0, rects[b].y0),
                            std::max(rects[a].x1, rects[b].x1), std::max(rects[a].y1, rects[b].y1)};
                // Two 10 by 10 squares side by side add 200 - 100 - 100 = 0 pixels. The value is
                // negative when the two overlap, which can happen after an earlier merge.
                const long added = AreaOf(u) - AreaOf(rects[a]) - AreaOf(rects[b]);
                if (!found || added < bestAdded) {
                    found = true;
                    bestAdded = added;
                    best0 = a;
                    best1 = b;
                }
            }
        }
        if (static_cast<int>(rects.size()) <= kMaxRects && bestAdded >= kRectCostPixels) break;
        Box& into = rects[best0];
        const Box& other = rects[best1];
        into = {std::min(into.x0, other.x0), std::min(into.y0, other.y0), std::max(into.x1, other.x1),
                std::max(into.y1, other.y1)};
        // best1 is always the larger index, so erasing it does not move the merged rectangle.
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(best1));
    }
    return rects;
}

// Returns true only when redrawing the rectangles in out is enough and worth it; on false, out may
// still hold rectangles that are not to be used. An unknown change empties the history, because
// older damage cannot be added up across a gap.
bool FramePlanner::Damage(int bufferAge, std::vector<Box>& out, long& changedPixels) {
    std::vector<Box> changed;
    const bool known = onlyWhatShows_ && KeptMatchesTarget() && Changes(changed);
    if (!known) {
        history_.clear();
        return false;
    }
    long marked = 0;
    history_.insert(history_.begin(), Rectangles(changed, &marked));
    changedPixels = marked;
    if (history_.size() > static_cast<std::size_t>(kMaxAge)) history_.resize(static_cast<std::size_t>(kMaxAge));
    // A buffer of age n holds the frame from n frames ago, so it lacks the damage of the last n
    // frames, this one included. An age of 0, or one beyond the history, cannot be repaired by
    // rectangles.
    if (!onlyWhatChanged_ || bufferAge <= 0 || static_cast<std::size_t>(bufferAge) > history_.size()) return false;
    if (bufferAge == 1) {
        out = history_.front();
    } else {
        std::vector<Box> all;
        for (int k = 0; k < bufferAge; ++k) {
            const std::vector<Box>& frame = history_[static_cast<std::size_t>(k)];
            all.insert(all.end(), frame.begin(), frame.end());
        }
        out = Rectangles(all, nullptr);
    }
    // Most of the area again: the whole frame costs less (one clear, each batch once).
    long pixels = 0;
    for (const Box& b : out) pixels += AreaOf(b);
    // At most six tenths of the target: for 1000 by 500 pixels, up to 300000. Overlapping
    // rectangles count their shared pixels twice.
    return pixels * 10 <= static_cast<long>(width_) * height_ * 6;
}

bool FramePlanner::KeptMatchesTarget() const {
    // The clear colour counts too, since it shows wherever no piece covers it. clear_ must already
    // be this frame's.
    return keptValid_ && keptWidth_ == width_ && keptHeight_ == height_ && keptClear_ == clear_;
}

std::size_t FramePlanner::SamePrefix() const {
    if (!KeptMatchesTarget()) return 0;
    const std::size_t n = std::min(pieces_.size(), keptPieces_.size());
    std::size_t same = 0;
    while (same < n && SamePiece(pieces_[same], keptPieces_[same])) ++same;
    return same;
}

// Estimates drawing the first count pieces inside the region, with the clear if cleared is set.
double FramePlanner::LeadingCost(const Box& region, bool cleared, std::size_t count) const {
    using C = SoftwareCosts;
    double cost = cleared ? C::kFillNs * static_cast<double>(AreaOf(region)) + C::kDrawNs : 0.0;
    TextureId lastTexture = nullptr;
    int lastBlend = -1;
    count = std::min(count, pieces_.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Piece& p = pieces_[i];
        if (!p.drawn) continue;
        double share = 1.0;
        if (p.boxed) {
            const Box meets = Within(p.box, region);
            if (Empty(meets)) continue;
            // The area is charged by the part of the box inside the region: a piece of 8000 pixels
            // with half its box there counts as 4000.
            share = static_cast<double>(AreaOf(meets)) / static_cast<double>(std::max(1L, AreaOf(p.box)));
        }
        const Blend blend = BlendOf(p);
        const bool opaque = blend == Blend::Replace;
        const double perPixel =
            p.texture ? (opaque ? C::kTexturedOpaqueNs : C::kTexturedNs) : (opaque ? C::kPlainOpaqueNs : C::kPlainNs);
        cost += perPixel * static_cast<double>(p.area) * share;
        // A draw is charged whenever texture or blend changes from the last counted piece.
        // lastBlend starts at -1, so the first piece is charged too.
        if (p.texture != lastTexture || static_cast<int>(blend) != lastBlend) cost += C::kDrawNs;
        lastTexture = p.texture;
        lastBlend = static_cast<int>(blend);
    }
    return cost;
}

double FramePlanner::CopyCost(const Box& region) {
    return SoftwareCosts::kCopyNs * static_cast<double>(AreaOf(region)) + SoftwareCosts::kDrawNs;
}

bool FramePlanner::Covered(const Box& region) const {
    return std::any_of(covers_.begin(), covers_.end(), [&](const Box& c) { return Contains(c, region); });
}

// Chooses what a rectangle starts from. held is the number of leading pieces the backdrop already
// supplies, and 0 otherwise. A covered rectangle needs no clear because one opaque piece
// overwrites all of it.
FramePlanner::Start FramePlanner::RegionStart(const Box& region, std::size_t& held) const {
    const bool covered = Covered(region);
    held = 0;
    // The pieces after the backdrop's are drawn either way.
    if (backdropPieces_ > 0 && Contains(backdropBox_, region) &&
        CopyCost(region) < LeadingCost(region, !covered, backdropPieces_)) {
        held = backdropPieces_;
        return Start::Backdrop;
    }
    return covered ? Start::Nothing : Start::Clear;
}

void FramePlanner::DropBackdrop() {
    backdropPieces_ = 0;
    settleFrames_ = 0;
    settleSaving_ = 0.0;
}

// Returns how many leading pieces to keep as a new backdrop while drawing this frame, or 0 for
// none. It counts frames in a row that would suit one; a single unsuitable frame starts the count
// again.
std::size_t FramePlanner::FollowBackdrop(std::size_t same, const std::vector<Box>& regions, bool covered) {
    // The backdrop holds the kept frame's leading pieces: it is still this frame's while they all stayed.
    if (backdropPieces_ > same) DropBackdrop();
    // Made again only for a quarter more pieces than it holds.
    const std::size_t least =
        std::max(kBackdropLeastPieces, backdropPieces_ == 0 ? 0 : backdropPieces_ + backdropPieces_ / 4 + 1);
    if (!keepBackdrop_ || !software_ || !onlyWhatShows_ || !onlyWhatChanged_ || backdropFailed_ || covered ||
        same < least) {
        settleFrames_ = 0;
        settleSaving_ = 0.0;
        return 0;
    }
    // The smallest run of unchanged pieces over the counted frames is used, since only those
    // stayed the same in all of them.
    settleLeast_ = settleFrames_ == 0 ? same : std::min(settleLeast_, same);
    ++settleFrames_;
    for (const Box& region : regions) {
        // Never below zero: where the copy costs more, RegionStart would not use the backdrop.
        settleSaving_ += std::max(0.0, LeadingCost(region, true, settleLeast_) - CopyCost(region));
    }
    if (settleFrames_ < kBackdropSettleFrames) return 0;
    // Only when the frames it would have served would have saved more than making it costs: the frame drawn
    // whole (about the clear and its pieces over the whole target) and their pixels read back.
    const Box whole{0, 0, width_, height_};
    const bool pays = settleSaving_ > LeadingCost(whole, true, settleLeast_) + CopyCost(whole);
    settleFrames_ = 0;
    settleSaving_ = 0.0;
    return pays ? settleLeast_ : 0;
}

FramePlanner::Box FramePlanner::BackdropExtent(std::size_t count) const {
    // Only the leading pieces' extent is read; a rectangle outside it starts from the clear, as cheap as a copy.
    Box box{width_, height_, 0, 0};
    count = std::min(count, pieces_.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Piece& p = pieces_[i];
        if (p.invisible) continue;
        const Box b = p.boxed ? p.box : Box{0, 0, width_, height_};
        box = {std::min(box.x0, b.x0), std::min(box.y0, b.y0), std::max(box.x1, b.x1), std::max(box.y1, b.y1)};
    }
    box = Within(box, {0, 0, width_, height_});
    return Empty(box) ? Box{} : box;
}

// Called once the backdrop is really made. From here on RegionStart may choose it, until a change
// among its pieces drops it.
void FramePlanner::BackdropKept(std::size_t count, const Box& box) {
    backdropPieces_ = count;
    backdropBox_ = box;
}

void FramePlanner::BackdropFailed() {
    // The flag outlasts DropBackdrop and Forget, so FollowBackdrop asks for no further backdrop
    // while it is set.
    backdropFailed_ = true;
    DropBackdrop();
}

FramePlanner::Decision FramePlanner::Decide(Rgba clear, int bufferAge) {
    Decision d;
    // The order matters: SamePrefix and Damage compare clear_, Damage reads the drawn marks that
    // LeaveOutHidden sets, and FollowBackdrop needs the rectangles from Damage.
    clear_ = clear;
    d.covered = onlyWhatShows_ && LeaveOutHidden();
    // Covers left from an earlier frame would make RegionStart skip a clear that is needed.
    if (!onlyWhatShows_) covers_.clear();
    for (const Piece& p : pieces_) d.leftOut += p.drawn ? 0 : 1;
    const std::size_t same = SamePrefix();
    const bool byRegions = Damage(bufferAge, d.regions, d.changedPixels);
    if (!byRegions) d.regions.clear();
    d.backdropPieces = FollowBackdrop(same, d.regions, d.covered);
    // Making a backdrop wins over drawing by rectangles. regions may still be filled in that case,
    // so way has to be read first.
    d.way = byRegions && d.backdropPieces == 0 ? Way::Regions
            : d.backdropPieces > 0             ? Way::WholeKeepingBackdrop
                                               : Way::Whole;
    return d;
}

// Only hides pieces and returns how many were left out. The kept frame and the damage history are
// neither read nor changed.
int FramePlanner::DecideAlone() {
    if (!onlyWhatShows_) return 0;
    LeaveOutHidden();
    int leftOut = 0;
    for (const Piece& p : pieces_) leftOut += p.drawn ? 0 : 1;
    return leftOut;
}

void FramePlanner::Keep() {
    // All three arrays change places together because pieces refer to vertices and indices by
    // position. Batches number pieces of the current frame, so drawing from them must be finished
    // before this call.
    keptPieces_.swap(pieces_);
    keptVertices_.swap(vertices_);
    keptIndices_.swap(indices_);
    DropFrame();
    keptValid_ = true;
    keptWidth_ = width_;
    keptHeight_ = height_;
    keptClear_ = clear_;
}

// Discards the current frame only; the kept one stays for the next comparison.
void FramePlanner::DropFrame() {
    pieces_.clear();
    vertices_.clear();
    indices_.clear();
}

}  // namespace quillfen::engine
