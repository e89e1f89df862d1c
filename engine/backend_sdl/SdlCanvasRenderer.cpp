#include "engine/backend_sdl/SdlCanvasRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/backend_sdl/ImageGeometry.h"
#include "engine/backend_sdl/SdlAtlasCache.h"
#include "engine/backend_sdl/SdlTextCache.h"
#include "engine/core/Log.h"

namespace quillfen::engine {
namespace {
Uint8 To8(float v) {
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 255;
    return static_cast<Uint8>(v * 255.0f + 0.5f);
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

const std::vector<Vector2>& UnitSquare() {
    static const std::vector<Vector2> square{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    return square;
}

// Whole pixels [x0, x1) x [y0, y1), SDL's y down.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    bool Contains(const PixelBox& o) const { return x0 <= o.x0 && y0 <= o.y0 && o.x1 <= x1 && o.y1 <= y1; }
    PixelBox Within(const PixelBox& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

int ToPixel(float v) {
    return static_cast<int>(std::clamp(v, -1.0e8f, 1.0e8f));
}

// The pixels a piece within [lo, hi] may touch, and those a rectangle spanning [lo, hi] surely covers.
// A pixel is drawn when its centre lies inside; a pixel of margin on each side leaves room for any
// rasterizer's snapping of the corners and its rule for centres on an edge.
PixelBox Outward(Vector2 lo, Vector2 hi) {
    return {ToPixel(std::floor(lo.x)) - 1, ToPixel(std::floor(lo.y)) - 1, ToPixel(std::ceil(hi.x)) + 1,
            ToPixel(std::ceil(hi.y)) + 1};
}
// Sides at or past the edge of `area` cover up to that edge: no pixel lies beyond it.
PixelBox Inward(Vector2 lo, Vector2 hi, const PixelBox& area) {
    return {lo.x <= static_cast<float>(area.x0) ? area.x0 : ToPixel(std::ceil(lo.x)) + 1,
            lo.y <= static_cast<float>(area.y0) ? area.y0 : ToPixel(std::ceil(lo.y)) + 1,
            hi.x >= static_cast<float>(area.x1) ? area.x1 : ToPixel(std::floor(hi.x)) - 1,
            hi.y >= static_cast<float>(area.y1) ? area.y1 : ToPixel(std::floor(hi.y)) - 1};
}

// Whether four fan vertices go round an axis-aligned rectangle (each edge along one axis, none empty).
bool IsAxisAlignedRectangle(const SDL_Vertex* v, int count) {
    if (count != 4) return false;
    for (int i = 0; i < 4; ++i) {
        const SDL_FPoint a = v[i].position;
        const SDL_FPoint b = v[(i + 1) % 4].position;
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

long AreaOf(const PixelBox& b) {
    return b.Empty() ? 0 : static_cast<long>(b.x1 - b.x0) * (b.y1 - b.y0);
}

}  // namespace

SdlCanvasRenderer::SdlCanvasRenderer(SDL_Renderer* renderer, SdlAtlasCache& atlases, SdlTextCache& texts)
    : renderer_(renderer), atlases_(atlases), texts_(texts) {}

SdlCanvasRenderer::~SdlCanvasRenderer() {
    if (backdrop_) SDL_DestroyTexture(backdrop_);
}

void SdlCanvasRenderer::SetTargetSize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    if (width != width_ || height != height_) Forget();
    width_ = width;
    height_ = height;
}

void SdlCanvasRenderer::SetDrawOnlyWhatShows(bool on) {
    if (on != onlyWhatShows_) Forget();
    onlyWhatShows_ = on;
}

void SdlCanvasRenderer::SetDrawOnlyWhatChanged(bool on) {
    onlyWhatChanged_ = on;
}

void SdlCanvasRenderer::SetKeepBackdrop(bool on) {
    keepBackdrop_ = on;
    if (!on) DropBackdrop();
}

void SdlCanvasRenderer::Forget() {
    keptValid_ = false;
    history_.clear();
    DropBackdrop();
}

SDL_Vertex SdlCanvasRenderer::Vertex(Vector2 screen, Color color, float u, float v) const {
    SDL_Vertex out;
    out.position = {screen.x, static_cast<float>(height_) - screen.y};
    out.color = {To8(color.r), To8(color.g), To8(color.b), To8(color.a)};
    out.tex_coord = {u, v};
    return out;
}

bool SdlCanvasRenderer::ClipFor(const std::optional<Rect>& clip, ClipKey& out) const {
    out = {};
    if (!clip) return true;
    const float x0 = std::floor(clip->x);
    const float x1 = std::ceil(clip->x + clip->width);
    const float top = std::floor(static_cast<float>(height_) - (clip->y + clip->height));
    const float bottom = std::ceil(static_cast<float>(height_) - clip->y);
    if (!(x1 > x0) || !(bottom > top) || !std::isfinite(x0 + x1 + top + bottom)) return false;
    out.on = true;
    out.rect = {static_cast<int>(x0), static_cast<int>(top), static_cast<int>(x1 - x0), static_cast<int>(bottom - top)};
    return true;
}

void SdlCanvasRenderer::EndPiece(Piece piece, bool texelsOpaque) {
    const SDL_Vertex* v = frameVertices_.data() + piece.firstVertex;
    bool allClear = true;
    bool allFull = true;
    for (int i = 0; i < piece.vertexCount; ++i) {
        allClear = allClear && v[i].color.a == 0;
        allFull = allFull && v[i].color.a == 255;
    }
    piece.invisible = allClear;
    piece.opaque = allFull && (piece.texture == nullptr || texelsOpaque);
    Vector2 lo{v[0].position.x, v[0].position.y};
    Vector2 hi = lo;
    for (int i = 1; i < piece.vertexCount; ++i) {
        lo = {std::min(lo.x, v[i].position.x), std::min(lo.y, v[i].position.y)};
        hi = {std::max(hi.x, v[i].position.x), std::max(hi.y, v[i].position.y)};
    }
    // A corner off the numbers is drawn as it comes: nothing is known of where it lands.
    piece.boxed = std::isfinite(lo.x + lo.y + hi.x + hi.y);
    if (piece.boxed) {
        PixelBox limit{0, 0, width_, height_};
        if (piece.clip.on) {
            const SDL_Rect& c = piece.clip.rect;
            limit = limit.Within({c.x, c.y, c.x + c.w, c.y + c.h});
        }
        const PixelBox touched = Outward(lo, hi).Within(limit);
        piece.x0 = touched.x0;
        piece.y0 = touched.y0;
        piece.x1 = touched.x1;
        piece.y1 = touched.y1;
        piece.lo = lo;
        piece.hi = hi;
    }
    const int* index = frameIndices_.data() + piece.firstIndex;
    piece.hash = Fnv(Fnv(1469598103934665603ull, v, sizeof(SDL_Vertex) * static_cast<std::size_t>(piece.vertexCount)),
                     index, sizeof(int) * static_cast<std::size_t>(piece.indexCount));
    for (int i = 0; i + 2 < piece.indexCount; i += 3) {
        const SDL_FPoint a = v[index[i]].position;
        const SDL_FPoint b = v[index[i + 1]].position;
        const SDL_FPoint c = v[index[i + 2]].position;
        piece.area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    pieces_.push_back(piece);
    stats_.pieces += 1;
}

void SdlCanvasRenderer::AddFan(SDL_Texture* texture, const ClipKey& clip, bool texelsOpaque,
                               const std::vector<SDL_Vertex>& fan) {
    if (fan.size() < 3) return;
    Piece piece;
    piece.texture = texture;
    piece.clip = clip;
    piece.firstVertex = static_cast<int>(frameVertices_.size());
    piece.vertexCount = static_cast<int>(fan.size());
    piece.firstIndex = static_cast<int>(frameIndices_.size());
    frameVertices_.insert(frameVertices_.end(), fan.begin(), fan.end());
    for (int i = 1; i + 1 < piece.vertexCount; ++i) {
        frameIndices_.push_back(0);
        frameIndices_.push_back(i);
        frameIndices_.push_back(i + 1);
    }
    piece.indexCount = static_cast<int>(frameIndices_.size()) - piece.firstIndex;
    EndPiece(piece, texelsOpaque);
}

void SdlCanvasRenderer::LayOutWorld(const std::vector<ScreenQuad>& quads) {
    for (const ScreenQuad& q : quads) {
        std::optional<SdlAtlasCache::SpriteImage> image = atlases_.Find(q.sprite);
        const float u0 = image ? image->u0 : 0.0f, u1 = image ? image->u1 : 1.0f;
        const float v0 = image ? image->v0 : 0.0f, v1 = image ? image->v1 : 1.0f;
        fan_.assign({Vertex(q.corners[0], q.color, u0, v1), Vertex(q.corners[1], q.color, u0, v0),
                     Vertex(q.corners[2], q.color, u1, v0), Vertex(q.corners[3], q.color, u1, v1)});
        AddFan(image ? image->texture : nullptr, ClipKey{}, image && image->opaque, fan_);
        stats_.items += 1;
    }
}

void SdlCanvasRenderer::LayOutUi(const std::vector<DrawItem>& items) {
    for (const DrawItem& item : items) {
        switch (item.kind) {
            case DrawKind::Image:
                LayOutImage(item);
                break;
            case DrawKind::Text:
                LayOutText(item);
                break;
            case DrawKind::Mesh:
                LayOutMesh(item);
                break;
        }
    }
}

void SdlCanvasRenderer::LayOutImage(const DrawItem& item) {
    ClipKey clip;
    if (!ClipFor(item.clip, clip)) return;
    const std::vector<Vector2> polygon =
        item.imageType == ImageType::Filled
            ? ImageGeometry::FillPolygon(item.fillMethod, item.fillOrigin, item.fillClockwise, item.fillAmount)
            : UnitSquare();
    if (polygon.size() < 3) return;
    std::optional<SdlAtlasCache::SpriteImage> image = atlases_.Find(item.sprite, item.material == "Gray");
    const Rect& r = item.localRect;
    fan_.clear();
    for (const Vector2& p : polygon) {
        const Vector2 local{r.x + p.x * r.width, r.y + p.y * r.height};
        const float u = image ? image->u0 + p.x * (image->u1 - image->u0) : 0.0f;
        const float v = image ? image->v1 - p.y * (image->v1 - image->v0) : 0.0f;
        fan_.push_back(Vertex(item.LocalToScreen(local), item.color, u, v));
    }
    AddFan(image ? image->texture : nullptr, clip, image && image->opaque, fan_);
    stats_.items += 1;
}

void SdlCanvasRenderer::LayOutText(const DrawItem& item) {
    ClipKey clip;
    if (!ClipFor(item.clip, clip) || item.fontSize <= 0) return;
    // Glyphs are rendered at the size they show on screen, so scaled canvases stay sharp.
    const float scale = std::sqrt(item.axisY.SqrMagnitude());
    if (!(scale > 0.0f) || !std::isfinite(scale)) return;
    for (const TextLine& line : item.lines) {
        for (const TextRun& run : line.runs) {
            // A run from a size tag is drawn at its own size, the same the layout measured it at.
            const int size = run.size > 0 ? run.size : item.fontSize;
            const int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
            const float localPerTexel = static_cast<float>(size) / static_cast<float>(pixelSize);
            const SdlTextCache::RunTexture* tex = texts_.Get(item.font, pixelSize, run.text);
            if (!tex) continue;
            Color color = item.color;
            if (run.color) color = run.color->WithAlpha(run.color->a * item.color.a);
            // The quad covers only the run's inked texels, placed from the run's pen start and line top.
            const float x0 = line.x + run.x + static_cast<float>(tex->x) * localPerTexel;
            const float x1 = x0 + static_cast<float>(tex->width) * localPerTexel;
            const float top = line.top - run.drop - static_cast<float>(tex->y) * localPerTexel;
            const float bottom = top - static_cast<float>(tex->height) * localPerTexel;
            // Glyphs are edged with partial alpha: a run is never opaque.
            fan_.assign({Vertex(item.LocalToScreen({x0, bottom}), color, tex->u0, tex->v1),
                         Vertex(item.LocalToScreen({x0, top}), color, tex->u0, tex->v0),
                         Vertex(item.LocalToScreen({x1, top}), color, tex->u1, tex->v0),
                         Vertex(item.LocalToScreen({x1, bottom}), color, tex->u1, tex->v1)});
            AddFan(tex->texture, clip, false, fan_);
        }
    }
    stats_.items += 1;
}

void SdlCanvasRenderer::LayOutMesh(const DrawItem& item) {
    ClipKey clip;
    if (!ClipFor(item.clip, clip)) return;
    const auto& verts = item.mesh.Vertices();
    const auto& idx = item.mesh.Indices();
    if (verts.empty() || idx.size() < 3) return;
    Piece piece;
    piece.clip = clip;
    piece.firstVertex = static_cast<int>(frameVertices_.size());
    piece.firstIndex = static_cast<int>(frameIndices_.size());
    // Only the vertices a kept triangle names count for the piece's extent and alpha.
    std::vector<int> place(verts.size(), -1);
    // Triangles naming a vertex that does not exist are skipped whole.
    for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
        if (idx[t] >= verts.size() || idx[t + 1] >= verts.size() || idx[t + 2] >= verts.size()) continue;
        for (std::size_t k = t; k < t + 3; ++k) {
            int& at = place[idx[k]];
            if (at < 0) {
                const UiVertex& v = verts[idx[k]];
                const Color c{v.color.r / 255.0f, v.color.g / 255.0f, v.color.b / 255.0f, v.color.a / 255.0f};
                at = static_cast<int>(frameVertices_.size()) - piece.firstVertex;
                frameVertices_.push_back(
                    Vertex(item.LocalToScreen({v.position.x, v.position.y}), Multiply(c, item.color), 0, 0));
            }
            frameIndices_.push_back(at);
        }
    }
    piece.vertexCount = static_cast<int>(frameVertices_.size()) - piece.firstVertex;
    piece.indexCount = static_cast<int>(frameIndices_.size()) - piece.firstIndex;
    stats_.items += 1;
    if (piece.indexCount == 0) return;
    EndPiece(piece, false);
}

bool SdlCanvasRenderer::LeaveOutHidden() {
    const PixelBox area{0, 0, width_, height_};
    covers_.clear();
    bool areaCovered = false;
    for (auto it = pieces_.rbegin(); it != pieces_.rend(); ++it) {
        Piece& p = *it;
        if (p.invisible) {
            p.drawn = false;
            continue;
        }
        if (!p.boxed) continue;
        const SDL_Vertex* v = frameVertices_.data() + p.firstVertex;
        PixelBox limit = area;
        if (p.clip.on) {
            const SDL_Rect& c = p.clip.rect;
            limit = limit.Within({c.x, c.y, c.x + c.w, c.y + c.h});
        }
        const PixelBox touched{p.x0, p.y0, p.x1, p.y1};
        const bool hidden = touched.Empty() || std::any_of(covers_.begin(), covers_.end(), [&](const SDL_Rect& c) {
                                return PixelBox{c.x, c.y, c.x + c.w, c.y + c.h}.Contains(touched);
                            });
        if (hidden) {
            p.drawn = false;
            continue;
        }
        if (p.opaque && IsAxisAlignedRectangle(v, p.vertexCount)) {
            const PixelBox cover = Inward(p.lo, p.hi, area).Within(limit);
            if (!cover.Empty()) {
                covers_.push_back({cover.x0, cover.y0, cover.x1 - cover.x0, cover.y1 - cover.y0});
                if (cover.Contains(area)) areaCovered = true;
            }
        }
    }
    for (const Piece& p : pieces_) stats_.leftOut += p.drawn ? 0 : 1;
    return areaCovered;
}

void SdlCanvasRenderer::Begin(SDL_Texture* texture, const ClipKey& clip, SDL_BlendMode blend) {
    if (texture == batchTexture_ && clip == batchClip_ && blend == batchBlend_) return;
    Flush();
    batchTexture_ = texture;
    batchClip_ = clip;
    batchBlend_ = blend;
}

void SdlCanvasRenderer::Flush() {
    if (indices_.empty()) return;
    SDL_RenderSetClipRect(renderer_, batchClip_.on ? &batchClip_.rect : nullptr);
    // The blending is taken when the draw is queued, so each batch sets its own.
    if (batchTexture_) {
        SDL_SetTextureBlendMode(batchTexture_, batchBlend_);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, batchBlend_);
    }
    SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    stats_.batches += 1;
    stats_.triangles += static_cast<int>(indices_.size() / 3);
    vertices_.clear();
    indices_.clear();
}

SDL_BlendMode SdlCanvasRenderer::BlendOf(const Piece& p) const {
    return onlyWhatShows_ && p.opaque && p.area >= kUnblendedArea ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

bool SdlCanvasRenderer::Meets(const Piece& p, const Batch& b) const {
    if (!p.boxed || !b.boxed) return true;
    if (p.x1 <= b.x0 || b.x1 <= p.x0 || p.y1 <= b.y0 || b.y1 <= p.y0) return false;
    return std::any_of(b.pieces.begin(), b.pieces.end(), [&](int i) {
        const Piece& q = pieces_[static_cast<std::size_t>(i)];
        return !(p.x1 <= q.x0 || q.x1 <= p.x0 || p.y1 <= q.y0 || q.y1 <= p.y0);
    });
}

void SdlCanvasRenderer::AddToBatch(std::size_t i, const ClipKey& clip) {
    const Piece& p = pieces_[i];
    const SDL_BlendMode blend = BlendOf(p);
    // The latest batch of the piece's kind that no batch after it stands in the way of.
    Batch* into = nullptr;
    for (std::size_t k = batchCount_; k-- > 0;) {
        Batch& b = batches_[k];
        if (b.texture == p.texture && b.clip == clip && b.blend == blend) {
            into = &b;
            break;
        }
        if (Meets(p, b)) break;
    }
    if (!into) {
        if (batchCount_ == batches_.size()) batches_.emplace_back();
        into = &batches_[batchCount_++];
        into->texture = p.texture;
        into->clip = clip;
        into->blend = blend;
        into->boxed = p.boxed;
        into->x0 = p.x0;
        into->y0 = p.y0;
        into->x1 = p.x1;
        into->y1 = p.y1;
        into->pieces.clear();
    } else {
        into->boxed = into->boxed && p.boxed;
        into->x0 = std::min(into->x0, p.x0);
        into->y0 = std::min(into->y0, p.y0);
        into->x1 = std::max(into->x1, p.x1);
        into->y1 = std::max(into->y1, p.y1);
    }
    into->pieces.push_back(static_cast<int>(i));
}

bool SdlCanvasRenderer::ClipWithin(const Piece& p, const Box& region, ClipKey& clip) const {
    if (p.boxed && (p.x1 <= region.x0 || region.x1 <= p.x0 || p.y1 <= region.y0 || region.y1 <= p.y0)) return false;
    PixelBox within{region.x0, region.y0, region.x1, region.y1};
    if (p.clip.on) {
        within = within.Within({p.clip.rect.x, p.clip.rect.y, p.clip.rect.x + p.clip.rect.w, p.clip.rect.y + p.clip.rect.h});
    }
    if (within.Empty()) return false;
    clip.on = true;
    clip.rect = {within.x0, within.y0, within.x1 - within.x0, within.y1 - within.y0};
    return true;
}

void SdlCanvasRenderer::Gather(const Box* region, std::size_t first, std::size_t last, bool everyVisible) {
    batchCount_ = 0;
    last = std::min(last, pieces_.size());
    for (std::size_t i = first; i < last; ++i) {
        const Piece& p = pieces_[i];
        if (everyVisible ? p.invisible : !p.drawn) continue;
        ClipKey clip = p.clip;
        if (region && !ClipWithin(p, *region, clip)) continue;
        AddToBatch(i, clip);
    }
}

void SdlCanvasRenderer::EmitPiece(const Piece& p, const ClipKey& clip) {
    const SDL_BlendMode blend = BlendOf(p);
    stats_.unblended += blend == SDL_BLENDMODE_NONE ? 1 : 0;
    Begin(p.texture, clip, blend);
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), frameVertices_.begin() + p.firstVertex,
                     frameVertices_.begin() + p.firstVertex + p.vertexCount);
    for (int i = p.firstIndex; i < p.firstIndex + p.indexCount; ++i) indices_.push_back(base + frameIndices_[i]);
}

void SdlCanvasRenderer::EmitBatches() {
    for (std::size_t k = 0; k < batchCount_; ++k) {
        for (int i : batches_[k].pieces) EmitPiece(pieces_[static_cast<std::size_t>(i)], batches_[k].clip);
    }
}

void SdlCanvasRenderer::ClearWhole() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, clear_.a);
    SDL_RenderClear(renderer_);
    stats_.cleared = true;
}

void SdlCanvasRenderer::Emit() {
    if (onlyWhatShows_) {
        Gather(nullptr);
        EmitBatches();
    } else {
        for (const Piece& p : pieces_) {
            if (p.drawn) EmitPiece(p, p.clip);
        }
    }
    Flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlCanvasRenderer::ClearFrame() {
    pieces_.clear();
    frameVertices_.clear();
    frameIndices_.clear();
}

bool SdlCanvasRenderer::SamePiece(const Piece& now, const Piece& before) const {
    if (now.hash != before.hash || now.texture != before.texture || !(now.clip == before.clip) ||
        now.opaque != before.opaque || now.vertexCount != before.vertexCount || now.indexCount != before.indexCount) {
        return false;
    }
    return std::memcmp(frameVertices_.data() + now.firstVertex, keptVertices_.data() + before.firstVertex,
                       sizeof(SDL_Vertex) * static_cast<std::size_t>(now.vertexCount)) == 0 &&
           std::memcmp(frameIndices_.data() + now.firstIndex, keptIndices_.data() + before.firstIndex,
                       sizeof(int) * static_cast<std::size_t>(now.indexCount)) == 0;
}

bool SdlCanvasRenderer::Changes(std::vector<Box>& out) const {
    // Only the pieces that reach a pixel: the others leave every pixel as it is under them.
    const auto shows = [](const Piece& p) { return p.drawn && !p.invisible && (!p.boxed || (p.x1 > p.x0 && p.y1 > p.y0)); };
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
        out.push_back({p.x0, p.y0, p.x1, p.y1});
        return true;
    };
    const auto nowAt = [&](std::size_t j) -> const Piece& { return pieces_[static_cast<std::size_t>(now[j])]; };
    const auto beforeAt = [&](std::size_t i) -> const Piece& { return keptPieces_[static_cast<std::size_t>(before[i])]; };
    std::size_t i = 0, j = 0;
    while (i < before.size() && j < now.size()) {
        if (SamePiece(nowAt(j), beforeAt(i))) {
            ++i;
            ++j;
            continue;
        }
        std::size_t a = 0, b = 0;  // distances to the next match found, 0 for none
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

std::vector<SdlCanvasRenderer::Box> SdlCanvasRenderer::Rectangles(const std::vector<Box>& boxes, long* marked) const {
    const PixelBox area{0, 0, width_, height_};
    std::vector<Box> rects;
    // Scattered damage makes many small rectangles; a coarser grid gathers them before they are merged.
    for (int tile = kTile;; tile *= 2) {
        const int tw = (width_ + tile - 1) / tile;
        const int th = (height_ + tile - 1) / tile;
        tiles_.assign(static_cast<std::size_t>(tw) * static_cast<std::size_t>(th), 0);
        for (const Box& b : boxes) {
            const PixelBox in = PixelBox{b.x0, b.y0, b.x1, b.y1}.Within(area);
            if (in.Empty()) continue;
            for (int ty = in.y0 / tile; ty <= (in.y1 - 1) / tile; ++ty) {
                std::memset(tiles_.data() + static_cast<std::size_t>(ty) * static_cast<std::size_t>(tw) + in.x0 / tile, 1,
                            static_cast<std::size_t>((in.x1 - 1) / tile - in.x0 / tile + 1));
            }
        }
        // Runs of damaged tiles along each row; a run under one of the same columns extends its rectangle.
        struct Open {
            int a, b, top;
            bool kept;
        };
        std::vector<Open> open;
        rects.clear();
        long pixels = 0;
        const auto close = [&](const Open& o, int bottom) {
            rects.push_back({o.a * tile, o.top * tile, std::min(o.b * tile, width_), std::min(bottom * tile, height_)});
        };
        for (int ty = 0; ty <= th; ++ty) {
            for (Open& o : open) o.kept = false;
            std::vector<Open> next;
            for (int tx = 0; ty < th && tx < tw;) {
                if (!tiles_[static_cast<std::size_t>(ty) * static_cast<std::size_t>(tw) + static_cast<std::size_t>(tx)]) {
                    ++tx;
                    continue;
                }
                int end = tx;
                while (end < tw && tiles_[static_cast<std::size_t>(ty) * static_cast<std::size_t>(tw) + static_cast<std::size_t>(end)]) ++end;
                pixels += AreaOf(PixelBox{tx * tile, ty * tile, end * tile, (ty + 1) * tile}.Within(area));
                Open run{tx, end, ty, false};
                for (Open& o : open) {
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
        if (rects.size() <= 48) break;
    }
    // Two rectangles become their bounding box while there are too many, or while the box adds fewer pixels
    // than another rectangle's draws would cost.
    const auto areaOf = [](const Box& b) { return static_cast<long>(b.x1 - b.x0) * (b.y1 - b.y0); };
    while (rects.size() > 1) {
        std::size_t best0 = 0, best1 = 1;
        long bestAdded = 0;
        bool found = false;
        for (std::size_t a = 0; a < rects.size(); ++a) {
            for (std::size_t b = a + 1; b < rects.size(); ++b) {
                const Box u{std::min(rects[a].x0, rects[b].x0), std::min(rects[a].y0, rects[b].y0),
                            std::max(rects[a].x1, rects[b].x1), std::max(rects[a].y1, rects[b].y1)};
                const long added = areaOf(u) - areaOf(rects[a]) - areaOf(rects[b]);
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
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(best1));
    }
    return rects;
}

bool SdlCanvasRenderer::Damage(int bufferAge, std::vector<Box>& out) {
    std::vector<Box> changed;
    const bool known = onlyWhatShows_ && KeptMatchesTarget() && Changes(changed);
    if (!known) {
        history_.clear();
        return false;
    }
    long marked = 0;
    history_.insert(history_.begin(), Rectangles(changed, &marked));
    stats_.changedPixels = marked;
    if (history_.size() > static_cast<std::size_t>(kMaxAge)) history_.resize(static_cast<std::size_t>(kMaxAge));
    if (!onlyWhatChanged_ || bufferAge <= 0 || static_cast<std::size_t>(bufferAge) > history_.size()) return false;
    if (bufferAge == 1) {
        out = history_.front();
    } else {
        std::vector<Box> all;
        for (int k = 0; k < bufferAge; ++k) all.insert(all.end(), history_[static_cast<std::size_t>(k)].begin(), history_[static_cast<std::size_t>(k)].end());
        out = Rectangles(all, nullptr);
    }
    // Most of the area again: the whole frame costs less (one clear, each batch once).
    long pixels = 0;
    for (const Box& b : out) pixels += static_cast<long>(b.x1 - b.x0) * (b.y1 - b.y0);
    return pixels * 10 <= static_cast<long>(width_) * height_ * 6;
}

bool SdlCanvasRenderer::KeptMatchesTarget() const {
    return keptValid_ && keptWidth_ == width_ && keptHeight_ == height_ && keptClear_.r == clear_.r &&
           keptClear_.g == clear_.g && keptClear_.b == clear_.b && keptClear_.a == clear_.a;
}

std::size_t SdlCanvasRenderer::SamePrefix() const {
    if (!KeptMatchesTarget()) return 0;
    const std::size_t n = std::min(pieces_.size(), keptPieces_.size());
    std::size_t same = 0;
    while (same < n && SamePiece(pieces_[same], keptPieces_[same])) ++same;
    return same;
}

double SdlCanvasRenderer::LeadingCost(const Box& region, bool cleared, std::size_t count) const {
    const PixelBox in{region.x0, region.y0, region.x1, region.y1};
    double cost = cleared ? kFillNs * static_cast<double>(AreaOf(in)) + kDrawNs : 0.0;
    SDL_Texture* lastTexture = nullptr;
    SDL_BlendMode lastBlend = SDL_BLENDMODE_INVALID;
    count = std::min(count, pieces_.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Piece& p = pieces_[i];
        if (!p.drawn) continue;
        double share = 1.0;
        if (p.boxed) {
            const PixelBox box{p.x0, p.y0, p.x1, p.y1};
            const PixelBox meets = box.Within(in);
            if (meets.Empty()) continue;
            share = static_cast<double>(AreaOf(meets)) / static_cast<double>(std::max(1L, AreaOf(box)));
        }
        const SDL_BlendMode blend = BlendOf(p);
        const bool opaque = blend == SDL_BLENDMODE_NONE;
        const double perPixel = p.texture ? (opaque ? kTexturedOpaqueNs : kTexturedNs) : (opaque ? kPlainOpaqueNs : kPlainNs);
        cost += perPixel * static_cast<double>(p.area) * share;
        if (p.texture != lastTexture || blend != lastBlend) cost += kDrawNs;
        lastTexture = p.texture;
        lastBlend = blend;
    }
    return cost;
}

double SdlCanvasRenderer::CopyCost(const Box& region) const {
    return kCopyNs * static_cast<double>(AreaOf(PixelBox{region.x0, region.y0, region.x1, region.y1})) + kDrawNs;
}

bool SdlCanvasRenderer::FromBackdrop(const Box& region, bool covered) const {
    // The pieces after the backdrop's are drawn either way.
    return backdropPieces_ > 0 && backdropBox_.x0 <= region.x0 && backdropBox_.y0 <= region.y0 &&
           region.x1 <= backdropBox_.x1 && region.y1 <= backdropBox_.y1 &&
           CopyCost(region) < LeadingCost(region, !covered, backdropPieces_);
}

void SdlCanvasRenderer::DropBackdrop() {
    backdropPieces_ = 0;
    settleFrames_ = 0;
    settleSaving_ = 0.0;
}

std::size_t SdlCanvasRenderer::FollowBackdrop(std::size_t same, const std::vector<Box>& regions, bool covered) {
    // The backdrop holds the kept frame's leading pieces: it is still this frame's while they all stayed.
    if (backdropPieces_ > same) DropBackdrop();
    // Made again only for a quarter more pieces than it holds.
    const std::size_t least =
        std::max(kBackdropLeastPieces, backdropPieces_ == 0 ? 0 : backdropPieces_ + backdropPieces_ / 4 + 1);
    if (!keepBackdrop_ || !onlyWhatShows_ || !onlyWhatChanged_ || backdropFailed_ || covered || same < least) {
        settleFrames_ = 0;
        settleSaving_ = 0.0;
        return 0;
    }
    settleLeast_ = settleFrames_ == 0 ? same : std::min(settleLeast_, same);
    ++settleFrames_;
    for (const Box& region : regions) {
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

void SdlCanvasRenderer::DrawWholeKeepingBackdrop(std::size_t count) {
    // The frame drawn whole, its leading pieces first (those a later opaque piece hides too, as the backdrop
    // outlives what hides them), then their pixels read back: the backdrop holds exactly what the window's
    // own rasterizing gave them. A target texture drawn apart would not: OpenGL keeps a target's rows bottom
    // up, and pieces drawn there are rasterized mirrored (an edge on a pixel centre takes the other row, a
    // filtered texel rounds the other way).
    ClearWhole();
    Gather(nullptr, 0, count, true);
    EmitBatches();
    Flush();
    // Only the leading pieces' extent is read; a rectangle outside it starts from the clear, as cheap as a copy.
    PixelBox box{width_, height_, 0, 0};
    for (std::size_t i = 0; i < count; ++i) {
        const Piece& p = pieces_[i];
        if (p.invisible) continue;
        const PixelBox b = p.boxed ? PixelBox{p.x0, p.y0, p.x1, p.y1} : PixelBox{0, 0, width_, height_};
        box = {std::min(box.x0, b.x0), std::min(box.y0, b.y0), std::max(box.x1, b.x1), std::max(box.y1, b.y1)};
    }
    box = box.Within({0, 0, width_, height_});
    if (!box.Empty() && KeepBackdrop({box.x0, box.y0, box.x1, box.y1})) {
        backdropPieces_ = count;
        backdropBox_ = {box.x0, box.y0, box.x1, box.y1};
        stats_.backdropDrawn = true;
        stats_.backdropPieces = static_cast<int>(count);
    }
    Gather(nullptr, count);
    EmitBatches();
    Flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

bool SdlCanvasRenderer::KeepBackdrop(const Box& box) {
    const auto fail = [this](const std::string& why) {
        backdropFailed_ = true;
        if (backdrop_) SDL_DestroyTexture(backdrop_);
        backdrop_ = nullptr;
        Log::Info("render", "no backdrop for the window's unchanged pieces: " + why);
        return false;
    };
    if (backdrop_ && (backdropWidth_ != width_ || backdropHeight_ != height_)) {
        SDL_DestroyTexture(backdrop_);
        backdrop_ = nullptr;
    }
    if (!backdrop_) {
        backdrop_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width_, height_);
        if (!backdrop_) return fail(SDL_GetError());
        // Copied one texel a pixel, replacing what the rectangle held.
        SDL_SetTextureScaleMode(backdrop_, SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(backdrop_, SDL_BLENDMODE_NONE);
        backdropWidth_ = width_;
        backdropHeight_ = height_;
    }
    const SDL_Rect r{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
    backdropPixels_.resize(static_cast<std::size_t>(r.w) * static_cast<std::size_t>(r.h));
    if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, backdropPixels_.data(), r.w * 4) != 0 ||
        SDL_UpdateTexture(backdrop_, &r, backdropPixels_.data(), r.w * 4) != 0) {
        return fail(SDL_GetError());
    }
    return true;
}

void SdlCanvasRenderer::DrawRegions(const std::vector<Box>& regions) {
    stats_.backdropPieces = static_cast<int>(backdropPieces_);
    for (const Box& region : regions) {
        const SDL_Rect r{region.x0, region.y0, region.x1 - region.x0, region.y1 - region.y0};
        const bool covered = std::any_of(covers_.begin(), covers_.end(), [&](const SDL_Rect& c) {
            return PixelBox{c.x, c.y, c.x + c.w, c.y + c.h}.Contains({region.x0, region.y0, region.x1, region.y1});
        });
        // The pieces after the backdrop's are drawn either way.
        const std::size_t held = FromBackdrop(region, covered) ? backdropPieces_ : 0;
        if (held > 0) {
            SDL_RenderSetClipRect(renderer_, &r);
            SDL_RenderCopy(renderer_, backdrop_, &r, &r);
            stats_.backdropRects += 1;
        } else if (!covered) {
            // The clear ignores the clip rectangle: the region is filled with its colour instead, unblended.
            SDL_RenderSetClipRect(renderer_, &r);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, clear_.a);
            SDL_RenderFillRect(renderer_, &r);
            stats_.cleared = true;
        }
        Gather(&region, held);
        EmitBatches();
        Flush();
        stats_.drawnPixels += static_cast<long>(r.w) * r.h;
    }
    stats_.rects = static_cast<int>(regions.size());
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlCanvasRenderer::Keep() {
    keptPieces_.swap(pieces_);
    keptVertices_.swap(frameVertices_);
    keptIndices_.swap(frameIndices_);
    ClearFrame();
    keptValid_ = true;
    keptWidth_ = width_;
    keptHeight_ = height_;
    keptClear_ = clear_;
}

void SdlCanvasRenderer::DrawFrame(const std::vector<ScreenQuad>& world, const std::vector<DrawItem>& ui,
                                  SDL_Color clear, int bufferAge) {
    stats_.bufferAge = bufferAge;
    clear_ = clear;
    LayOutWorld(world);
    LayOutUi(ui);
    const bool covered = onlyWhatShows_ && LeaveOutHidden();
    const std::size_t same = SamePrefix();
    std::vector<Box> regions;
    const bool byRegions = Damage(bufferAge, regions);
    const std::size_t keep = FollowBackdrop(same, byRegions ? regions : std::vector<Box>{}, covered);
    if (byRegions && keep == 0) {
        stats_.whole = false;
        DrawRegions(regions);
    } else if (keep > 0) {
        stats_.whole = true;
        stats_.drawnPixels = static_cast<long>(width_) * height_;
        DrawWholeKeepingBackdrop(keep);
    } else {
        stats_.whole = true;
        stats_.drawnPixels = static_cast<long>(width_) * height_;
        if (!covered) ClearWhole();
        Emit();
    }
    Keep();
}

void SdlCanvasRenderer::DrawWorld(const std::vector<ScreenQuad>& quads) {
    Forget();
    LayOutWorld(quads);
    if (onlyWhatShows_) LeaveOutHidden();
    Emit();
    ClearFrame();
}

void SdlCanvasRenderer::DrawUi(const std::vector<DrawItem>& items) {
    Forget();
    LayOutUi(items);
    if (onlyWhatShows_) LeaveOutHidden();
    Emit();
    ClearFrame();
}

}  // namespace quillfen::engine
