/*
 * Turns world quads and UI draw items into flat-coloured or textured pieces, lets the planner
 * decide which of them need drawing and where, and sends the result to SDL as batched triangles. A
 * frame runs in a fixed order: lay out the world, then the UI, ask for a decision, draw, and keep
 * the frame in the planner. Drawing takes one of three ways: the whole window, the whole window
 * while saving its leading pieces as a backdrop texture, or only certain rectangles. SetTargetSize
 * has to come before layout, because the conversion to SDL's downward y uses that height.
 */
#include "engine/backend_sdl/SdlCanvasRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/backend_sdl/ImageGeometry.h"
#include "engine/backend_sdl/SdlAtlasCache.h"
#include "engine/backend_sdl/SdlTextCache.h"
#include "engine/core/Log.h"

namespace quillfen::engine {
namespace {
// Maps 0..1 to a byte, rounding to nearest: 0.5 gives 127.5 + 0.5 = 128. The negated test also
// sends NaN to 0, which a plain v <= 0 would let through to the cast.
Uint8 To8(float v) {
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 255;
    return static_cast<Uint8>(v * 255.0f + 0.5f);
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Corner order is bottom left, top left, top right, bottom right with y up, the same order the
// world quads use, so both can be drawn as a fan from the first point.
const std::vector<Vector2>& UnitSquare() {
    static const std::vector<Vector2> square{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    return square;
}

// The name of an OpenGL renderer (GL_RENDERER), or null: only asked of SDL's OpenGL renderers, whose
// context is current once the renderer is made.
const char* GlRendererName(const SDL_RendererInfo& info) {
    if (!info.name || (std::strcmp(info.name, "opengl") != 0 && std::strcmp(info.name, "opengles2") != 0) ||
        !SDL_GL_GetCurrentContext()) {
        // Without a current context glGetString has nothing to ask, so the name counts as unknown
        // rather than being queried.
        return nullptr;
    }
    constexpr unsigned kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<const unsigned char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    return getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
}

}  // namespace

SdlCanvasRenderer::SdlCanvasRenderer(SDL_Renderer* renderer, SdlAtlasCache& atlases, SdlTextCache& texts)
    : renderer_(renderer), atlases_(atlases), texts_(texts) {
    // Asked once, here: for the OpenGL renderers the answer depends on their context being current
    // while this object is made.
    planner_.SetDrawnInSoftware(DrawsInSoftware(renderer));
}

SdlCanvasRenderer::~SdlCanvasRenderer() {
    // Destroying an SDL renderer also frees its textures, so this object has to go before the
    // renderer does. The atlas and text textures are not destroyed here.
    if (backdrop_) SDL_DestroyTexture(backdrop_);
}

// SDL's own flag covers only its CPU renderer. An OpenGL driver that rasterizes on the CPU still
// appears as an ordinary OpenGL renderer, so its name is searched as well. A failed query or an
// unknown name counts as not software.
bool SdlCanvasRenderer::DrawsInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return false;
    if (info.flags & SDL_RENDERER_SOFTWARE) return true;
    const char* name = GlRendererName(info);
    if (!name) return false;
    const std::string_view gl(name);
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
        if (gl.find(software) != std::string_view::npos) return true;
    }
    return false;
}

void SdlCanvasRenderer::SetTargetSize(int width, int height) {
    planner_.SetTargetSize(width, height);
    // Read back from the planner, so that the y flip and the planning use one height.
    height_ = planner_.Height();
}

// Engine points have y growing upwards and SDL's grow downwards: in a window 1080 high, y = 100
// becomes 980. Colours are clamped and rounded to bytes here, so anything compared or drawn later
// has the final values.
FrameVertex SdlCanvasRenderer::Vertex(Vector2 screen, Color color, float u, float v) const {
    FrameVertex out;
    out.x = screen.x;
    out.y = static_cast<float>(height_) - screen.y;
    out.r = To8(color.r);
    out.g = To8(color.g);
    out.b = To8(color.b);
    out.a = To8(color.a);
    out.u = u;
    out.v = v;
    return out;
}

// Turns a y-up clip rectangle into whole SDL pixels, rounding outwards so that a partly covered
// pixel stays in. With height 1080, x 10.4, width 20.2, y 5.5 and height 10 give x 10, w 21, top
// 1064, h 11. Returns true with the default clip when there is none, and false for an empty or
// non-finite one, on which the callers skip the item.
bool SdlCanvasRenderer::ClipFor(const std::optional<Rect>& clip, Clip& out) const {
    out = {};
    if (!clip) return true;
    const float x0 = std::floor(clip->x);
    const float x1 = std::ceil(clip->x + clip->width);
    const float top = std::floor(static_cast<float>(height_) - (clip->y + clip->height));
    const float bottom = std::ceil(static_cast<float>(height_) - clip->y);
    // The comparisons are negated so that NaN fails them. Infinities are caught by the sum, before
    // the casts to int, which could not represent them.
    if (!(x1 > x0) || !(bottom > top) || !std::isfinite(x0 + x1 + top + bottom)) return false;
    out = {true, static_cast<int>(x0), static_cast<int>(top), static_cast<int>(x1 - x0),
           static_cast<int>(bottom - top)};
    return true;
}

void SdlCanvasRenderer::LayOutWorld(const std::vector<ScreenQuad>& quads) {
    for (const ScreenQuad& q : quads) {
        // A sprite that is not found still gives a quad: no texture, just the quad's colour.
        std::optional<SdlAtlasCache::SpriteImage> image = atlases_.Find(q.sprite);
        const float u0 = image ? image->u0 : 0.0f, u1 = image ? image->u1 : 1.0f;
        const float v0 = image ? image->v0 : 0.0f, v1 = image ? image->v1 : 1.0f;
        // v0 is the top of the image and v1 its bottom, so the bottom corners take v1. fan_ is
        // refilled for the next piece, so the planner has to copy the points during AddFan.
        fan_.assign({Vertex(q.corners[0], q.color, u0, v1), Vertex(q.corners[1], q.color, u0, v0),
                     Vertex(q.corners[2], q.color, u1, v0), Vertex(q.corners[3], q.color, u1, v1)});
        planner_.AddFan(image ? image->texture : nullptr, Clip{}, image && image->opaque, fan_.data(),
                        static_cast<int>(fan_.size()));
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

// A filled image is cropped, not squeezed: each polygon point in the unit square sets both the
// position and the texture coordinate. The point (0.5, 1) on a rectangle 200 wide lies 100 from
// its left edge, on the top edge, and reads the middle of the sprite's top row.
void SdlCanvasRenderer::LayOutImage(const DrawItem& item) {
    Clip clip;
    if (!ClipFor(item.clip, clip)) return;
    const std::vector<Vector2> polygon =
        item.imageType == ImageType::Filled
            ? ImageGeometry::FillPolygon(item.fillMethod, item.fillOrigin, item.fillClockwise, item.fillAmount)
            : UnitSquare();
    // Fewer than three points enclose no area. An item left here, or by its clip, is not counted
    // in stats_.items.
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
    planner_.AddFan(image ? image->texture : nullptr, clip, image && image->opaque, fan_.data(),
                    static_cast<int>(fan_.size()));
    stats_.items += 1;
}

void SdlCanvasRenderer::LayOutText(const DrawItem& item) {
    Clip clip;
    if (!ClipFor(item.clip, clip) || item.fontSize <= 0) return;
    // Glyphs are rendered at the size they show on screen, so scaled canvases stay sharp.
    const float scale = std::sqrt(item.axisY.SqrMagnitude());
    // An item squashed to nothing, or with a broken transform, has no usable glyph size. The
    // negated test catches NaN too.
    if (!(scale > 0.0f) || !std::isfinite(scale)) return;
    for (const TextLine& line : item.lines) {
        for (const TextRun& run : line.runs) {
            // A run from a size tag is drawn at its own size, the same the layout measured it at.
            const int size = run.size > 0 ? run.size : item.fontSize;
            // Rounding to a whole pixel size is undone by localPerTexel, so the run keeps its
            // laid-out size. Size 10 at scale 1.25 is 12.5, rendered at 13; each texel then covers
            // 10/13 of a unit, and 130 texels span 100 units. The minimum of 1 keeps tiny text
            // from asking for size 0 and from dividing by it.
            const int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
            const float localPerTexel = static_cast<float>(size) / static_cast<float>(pixelSize);
            const SdlTextCache::RunTexture* tex = texts_.Get(item.font, pixelSize, run.text);
            if (!tex) continue;
            Color color = item.color;
            // A run's own colour replaces the item's, but the alphas multiply, so coloured runs
            // fade with their item: 0.5 on 0.5 gives 0.25.
            if (run.color) color = run.color->WithAlpha(run.color->a * item.color.a);
            // The quad covers only the run's inked texels, placed from the run's pen start and line top.
            const float x0 = line.x + run.x + static_cast<float>(tex->x) * localPerTexel;
            const float x1 = x0 + static_cast<float>(tex->width) * localPerTexel;
            // Texel rows count downwards while local y grows upwards, hence the subtractions here
            // and for the bottom edge.
            const float top = line.top - run.drop - static_cast<float>(tex->y) * localPerTexel;
            const float bottom = top - static_cast<float>(tex->height) * localPerTexel;
            // Glyphs are edged with partial alpha: a run is never opaque.
            fan_.assign({Vertex(item.LocalToScreen({x0, bottom}), color, tex->u0, tex->v1),
                         Vertex(item.LocalToScreen({x0, top}), color, tex->u0, tex->v0),
                         Vertex(item.LocalToScreen({x1, top}), color, tex->u1, tex->v0),
                         Vertex(item.LocalToScreen({x1, bottom}), color, tex->u1, tex->v1)});
            // The planner holds the bare texture pointer until the batches are emitted, so the
            // text cache must keep this texture alive until the frame is drawn, even as later runs
            // are fetched.
            planner_.AddFan(tex->texture, clip, false, fan_.data(), static_cast<int>(fan_.size()));
        }
    }
    stats_.items += 1;
}

// Builds one untextured piece from the mesh, adding each used vertex once and reusing it through
// place. With four vertices, indices 0 1 2 2 1 9 keep the first triangle and drop the second.
// Nothing may return between BeginPiece and EndPiece, or the piece would stay open.
void SdlCanvasRenderer::LayOutMesh(const DrawItem& item) {
    Clip clip;
    if (!ClipFor(item.clip, clip)) return;
    const auto& verts = item.mesh.Vertices();
    const auto& idx = item.mesh.Indices();
    if (verts.empty() || idx.size() < 3) return;
    planner_.BeginPiece(nullptr, clip);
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
                // The index returned counts from the piece's own first vertex; EmitBatches adds
                // the offset into the shared buffer.
                at = planner_.AddVertex(
                    Vertex(item.LocalToScreen({v.position.x, v.position.y}), Multiply(c, item.color), 0, 0));
            }
            planner_.AddIndex(at);
        }
    }
    stats_.items += 1;
    planner_.EndPiece(false);
}

// Sets the state for the vertices appended next and flushes the earlier ones first, since one draw
// call has one texture, clip and blend mode. Neighbouring pieces with equal state therefore share
// a call.
void SdlCanvasRenderer::Begin(SDL_Texture* texture, const Clip& clip, SDL_BlendMode blend) {
    if (texture == batchTexture_ && clip == batchClip_ && blend == batchBlend_) return;
    Flush();
    batchTexture_ = texture;
    batchClip_ = clip;
    batchBlend_ = blend;
}

// Sets clip and blending on each call and relies on nothing left in the renderer, so other drawing
// may change them between batches. The batch state survives the flush, and later pieces may go on
// with it.
void SdlCanvasRenderer::Flush() {
    if (indices_.empty()) return;
    const SDL_Rect clip{batchClip_.x, batchClip_.y, batchClip_.w, batchClip_.h};
    SDL_RenderSetClipRect(renderer_, batchClip_.on ? &clip : nullptr);
    // The blending is taken when the draw is queued, so each batch sets its own.
    if (batchTexture_) {
        SDL_SetTextureBlendMode(batchTexture_, batchBlend_);
    } else {
        // Geometry without a texture takes its blending from the renderer's draw mode, textured
        // geometry from the texture.
        SDL_SetRenderDrawBlendMode(renderer_, batchBlend_);
    }
    SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    stats_.batches += 1;
    stats_.triangles += static_cast<int>(indices_.size() / 3);
    vertices_.clear();
    indices_.clear();
}

void SdlCanvasRenderer::EmitBatches(std::span<const FramePlanner::Batch> batches) {
    for (const FramePlanner::Batch& batch : batches) {
        const SDL_BlendMode blend =
            batch.blend == FramePlanner::Blend::Replace ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        for (int i : batch.pieces) {
            const FramePlanner::Piece& p = planner_.PieceAt(i);
            // Counts drawings rather than distinct pieces: one drawn unblended in two regions adds
            // two.
            stats_.unblended += blend == SDL_BLENDMODE_NONE ? 1 : 0;
            // The planner's textures are the atlases' and the text cache's, handed to it as they came.
            Begin(static_cast<SDL_Texture*>(const_cast<void*>(p.texture)), batch.clip, blend);
            // Read after Begin, which may have emptied the buffer. With 8 vertices already
            // waiting, a piece's indices 0 2 3 become 8 10 11.
            const int base = static_cast<int>(vertices_.size());
            const FrameVertex* v = planner_.Vertices(p);
            for (int k = 0; k < p.vertexCount; ++k) {
                SDL_Vertex out;
                out.position = {v[k].x, v[k].y};
                out.color = {v[k].r, v[k].g, v[k].b, v[k].a};
                out.tex_coord = {v[k].u, v[k].v};
                vertices_.push_back(out);
            }
            const int* index = planner_.Indices(p);
            for (int k = 0; k < p.indexCount; ++k) indices_.push_back(base + index[k]);
        }
    }
}

// Sends what is still buffered, then takes the clip off and sets normal blending, so that the last
// batch's state does not reach later users of the renderer.
void SdlCanvasRenderer::EndDrawing() {
    Flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlCanvasRenderer::ClearWhole() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, clear_.a);
    SDL_RenderClear(renderer_);
    stats_.cleared = true;
}

void SdlCanvasRenderer::Emit() {
    EmitBatches(planner_.Gather(nullptr));
    EndDrawing();
}

void SdlCanvasRenderer::DrawWholeKeepingBackdrop(std::size_t count) {
    // The frame drawn whole, its leading pieces first (those a later opaque piece hides too, as the backdrop
    // outlives what hides them), then their pixels read back: the backdrop holds exactly what the window's
    // own rasterizing gave them. A target texture drawn apart would not: OpenGL keeps a target's rows bottom
    // up, and pieces drawn there are rasterized mirrored (an edge on a pixel centre takes the other row, a
    // filtered texel rounds the other way).
    ClearWhole();
    EmitBatches(planner_.Gather(nullptr, 0, count, true));
    // The read-back sees only what was handed to SDL, so the leading pieces must leave the buffer
    // first, and the remaining pieces must not be drawn until the pixels are taken.
    Flush();
    const Box box = planner_.BackdropExtent(count);
    if (box.x1 > box.x0 && box.y1 > box.y0) {
        if (KeepBackdrop(box)) {
            planner_.BackdropKept(count, box);
            stats_.backdropDrawn = true;
            stats_.backdropPieces = static_cast<int>(count);
        } else {
            // A failure costs only the backdrop: the leading pieces are already in the window and
            // the rest follow below, so the frame is still complete.
            planner_.BackdropFailed();
        }
    }
    EmitBatches(planner_.Gather(nullptr, count));
    EndDrawing();
}

// Copies the box's pixels from the render target into a texture as large as the window, so one
// rectangle serves as both source and destination when it is copied back. The texture is made
// again when the size changes. On failure it is dropped, leaving backdrop_ null for another try on
// a later call.
bool SdlCanvasRenderer::KeepBackdrop(const Box& box) {
    const auto fail = [this](const std::string& why) {
        // The callers' SDL_GetError text is already copied into a string by now, so destroying the
        // texture cannot change the message.
        if (backdrop_) SDL_DestroyTexture(backdrop_);
        backdrop_ = nullptr;
        Log::Info("render", "no backdrop for the window's unchanged pieces: " + why);
        return false;
    };
    const int width = planner_.Width(), height = planner_.Height();
    if (backdrop_ && (backdropWidth_ != width || backdropHeight_ != height)) {
        SDL_DestroyTexture(backdrop_);
        backdrop_ = nullptr;
    }
    if (!backdrop_) {
        backdrop_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
        if (!backdrop_) return fail(SDL_GetError());
        // Copied one texel a pixel, replacing what the rectangle held.
        SDL_SetTextureScaleMode(backdrop_, SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(backdrop_, SDL_BLENDMODE_NONE);
        backdropWidth_ = width;
        backdropHeight_ = height;
    }
    const SDL_Rect r{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
    // One element a pixel, with rows packed tightly: a box of 300 x 200 takes 60000 elements and a
    // pitch of 1200 bytes.
    backdropPixels_.resize(static_cast<std::size_t>(r.w) * static_cast<std::size_t>(r.h));
    if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, backdropPixels_.data(), r.w * 4) != 0 ||
        SDL_UpdateTexture(backdrop_, &r, backdropPixels_.data(), r.w * 4) != 0) {
        return fail(SDL_GetError());
    }
    return true;
}

// Redraws each changed rectangle in two steps: lay its ground (backdrop, clear colour or nothing),
// then draw the pieces from index held on, as the ground already contains those before it. Pixels
// outside the rectangles stay as the buffer has them, which is why this needs a buffer of known
// age.
void SdlCanvasRenderer::DrawRegions(const std::vector<Box>& regions) {
    stats_.backdropPieces = static_cast<int>(planner_.BackdropPieces());
    for (const Box& region : regions) {
        const SDL_Rect r{region.x0, region.y0, region.x1 - region.x0, region.y1 - region.y0};
        std::size_t held = 0;
        switch (planner_.RegionStart(region, held)) {
            case FramePlanner::Start::Backdrop:
                SDL_RenderSetClipRect(renderer_, &r);
                SDL_RenderCopy(renderer_, backdrop_, &r, &r);
                stats_.backdropRects += 1;
                break;
            case FramePlanner::Start::Clear:
                // The clear ignores the clip rectangle: the region is filled with its colour instead, unblended.
                SDL_RenderSetClipRect(renderer_, &r);
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, clear_.a);
                SDL_RenderFillRect(renderer_, &r);
                stats_.cleared = true;
                break;
            // No ground is laid, so the pieces gathered must cover the region themselves, or old
            // pixels would show through.
            case FramePlanner::Start::Nothing:
                break;
        }
        // Flush replaces the clip set above with each batch's own, so the limit to this region has
        // to come through the clips that Gather returns.
        EmitBatches(planner_.Gather(&region, held));
        // The next region's copy or fill goes straight to SDL and would overtake triangles still
        // waiting in the buffer.
        Flush();
        stats_.drawnPixels += static_cast<long>(r.w) * r.h;
    }
    stats_.rects = static_cast<int>(regions.size());
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Draws a full frame, world first so that the UI lies over it. A bufferAge of 0 means the buffer's
// content is unknown.
void SdlCanvasRenderer::DrawFrame(const std::vector<ScreenQuad>& world, const std::vector<DrawItem>& ui,
                                  SDL_Color clear, int bufferAge) {
    stats_.bufferAge = bufferAge;
    clear_ = clear;
    LayOutWorld(world);
    LayOutUi(ui);
    stats_.pieces += static_cast<int>(planner_.PieceCount());
    const FramePlanner::Decision d = planner_.Decide({clear.r, clear.g, clear.b, clear.a}, bufferAge);
    stats_.leftOut += d.leftOut;
    // A negative count means the planner has no figure, and the statistic is left as it was.
    if (d.changedPixels >= 0) stats_.changedPixels = d.changedPixels;
    const long wholeArea = static_cast<long>(planner_.Width()) * planner_.Height();
    switch (d.way) {
        case FramePlanner::Way::Regions:
            stats_.whole = false;
            DrawRegions(d.regions);
            break;
        case FramePlanner::Way::WholeKeepingBackdrop:
            stats_.whole = true;
            stats_.drawnPixels = wholeArea;
            DrawWholeKeepingBackdrop(d.backdropPieces);
            break;
        case FramePlanner::Way::Whole:
            stats_.whole = true;
            stats_.drawnPixels = wholeArea;
            // Clearing is skipped when the pieces cover the window anyway, since each cleared
            // pixel would be written again.
            if (!d.covered) ClearWhole();
            Emit();
            break;
    }
    // Has to stay last: the drawing above still reads this frame's pieces from the planner.
    planner_.Keep();
}

// Draws the world by itself, without Decide, regions or backdrop. Nothing is cleared, so it lands
// on whatever the target holds, and the caller has to clear first. It ends with DropFrame where
// DrawFrame ends with Keep.
void SdlCanvasRenderer::DrawWorld(const std::vector<ScreenQuad>& quads) {
    planner_.Forget();
    LayOutWorld(quads);
    stats_.pieces += static_cast<int>(planner_.PieceCount());
    stats_.leftOut += planner_.DecideAlone();
    Emit();
    planner_.DropFrame();
}

// The same separate path for the UI; called after DrawWorld, it draws over the world.
void SdlCanvasRenderer::DrawUi(const std::vector<DrawItem>& items) {
    planner_.Forget();
    LayOutUi(items);
    stats_.pieces += static_cast<int>(planner_.PieceCount());
    stats_.leftOut += planner_.DecideAlone();
    Emit();
    planner_.DropFrame();
}

}  // namespace quillfen::engine
