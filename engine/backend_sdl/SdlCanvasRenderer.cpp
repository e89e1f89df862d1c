#include "engine/backend_sdl/SdlCanvasRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/backend_sdl/ImageGeometry.h"
#include "engine/backend_sdl/SdlAtlasCache.h"
#include "engine/backend_sdl/SdlTextCache.h"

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

}  // namespace

SdlCanvasRenderer::SdlCanvasRenderer(SDL_Renderer* renderer, SdlAtlasCache& atlases, SdlTextCache& texts)
    : renderer_(renderer), atlases_(atlases), texts_(texts) {}

void SdlCanvasRenderer::SetTargetSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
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

void SdlCanvasRenderer::Begin(SDL_Texture* texture, const ClipKey& clip) {
    if (texture == batchTexture_ && clip == batchClip_) return;
    Flush();
    batchTexture_ = texture;
    batchClip_ = clip;
}

void SdlCanvasRenderer::Flush() {
    if (indices_.empty()) return;
    SDL_RenderSetClipRect(renderer_, batchClip_.on ? &batchClip_.rect : nullptr);
    SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    stats_.batches += 1;
    stats_.triangles += static_cast<int>(indices_.size() / 3);
    vertices_.clear();
    indices_.clear();
}

void SdlCanvasRenderer::AddFan(const std::vector<SDL_Vertex>& fan) {
    if (fan.size() < 3) return;
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), fan.begin(), fan.end());
    for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i) {
        indices_.push_back(base);
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
    }
}

void SdlCanvasRenderer::DrawWorld(const std::vector<ScreenQuad>& quads) {
    for (const ScreenQuad& q : quads) {
        std::optional<SdlAtlasCache::SpriteImage> image = atlases_.Find(q.sprite);
        Begin(image ? image->texture : nullptr, ClipKey{});
        const float u0 = image ? image->u0 : 0.0f, u1 = image ? image->u1 : 1.0f;
        const float v0 = image ? image->v0 : 0.0f, v1 = image ? image->v1 : 1.0f;
        AddFan({Vertex(q.corners[0], q.color, u0, v1), Vertex(q.corners[1], q.color, u0, v0),
                Vertex(q.corners[2], q.color, u1, v0), Vertex(q.corners[3], q.color, u1, v1)});
        stats_.items += 1;
    }
    Flush();
}

void SdlCanvasRenderer::DrawUi(const std::vector<DrawItem>& items) {
    for (const DrawItem& item : items) {
        switch (item.kind) {
            case DrawKind::Image:
                DrawImage(item);
                break;
            case DrawKind::Text:
                DrawText(item);
                break;
            case DrawKind::Mesh:
                DrawMesh(item);
                break;
        }
    }
    Flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlCanvasRenderer::DrawImage(const DrawItem& item) {
    ClipKey clip;
    if (!ClipFor(item.clip, clip)) return;
    const std::vector<Vector2> polygon =
        item.imageType == ImageType::Filled
            ? ImageGeometry::FillPolygon(item.fillMethod, item.fillOrigin, item.fillClockwise, item.fillAmount)
            : UnitSquare();
    if (polygon.size() < 3) return;
    std::optional<SdlAtlasCache::SpriteImage> image = atlases_.Find(item.sprite, item.material == "Gray");
    Begin(image ? image->texture : nullptr, clip);
    const Rect& r = item.localRect;
    std::vector<SDL_Vertex> fan;
    fan.reserve(polygon.size());
    for (const Vector2& p : polygon) {
        const Vector2 local{r.x + p.x * r.width, r.y + p.y * r.height};
        const float u = image ? image->u0 + p.x * (image->u1 - image->u0) : 0.0f;
        const float v = image ? image->v1 - p.y * (image->v1 - image->v0) : 0.0f;
        fan.push_back(Vertex(item.LocalToScreen(local), item.color, u, v));
    }
    AddFan(fan);
    stats_.items += 1;
}

void SdlCanvasRenderer::DrawText(const DrawItem& item) {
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
            const float x0 = line.x + run.x;
            const float x1 = x0 + static_cast<float>(tex->width) * localPerTexel;
            const float top = line.top - run.drop;
            const float bottom = top - static_cast<float>(tex->height) * localPerTexel;
            Begin(tex->texture, clip);
            AddFan({Vertex(item.LocalToScreen({x0, bottom}), color, 0, 1),
                    Vertex(item.LocalToScreen({x0, top}), color, 0, 0),
                    Vertex(item.LocalToScreen({x1, top}), color, 1, 0),
                    Vertex(item.LocalToScreen({x1, bottom}), color, 1, 1)});
        }
    }
    stats_.items += 1;
}

void SdlCanvasRenderer::DrawMesh(const DrawItem& item) {
    ClipKey clip;
    if (!ClipFor(item.clip, clip)) return;
    const auto& verts = item.mesh.Vertices();
    const auto& idx = item.mesh.Indices();
    if (verts.empty() || idx.size() < 3) return;
    Begin(nullptr, clip);
    const int base = static_cast<int>(vertices_.size());
    for (const UiVertex& v : verts) {
        const Color c{v.color.r / 255.0f, v.color.g / 255.0f, v.color.b / 255.0f, v.color.a / 255.0f};
        vertices_.push_back(Vertex(item.LocalToScreen({v.position.x, v.position.y}), Multiply(c, item.color), 0, 0));
    }
    // Triangles naming a vertex that does not exist are skipped whole.
    for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
        if (idx[t] >= verts.size() || idx[t + 1] >= verts.size() || idx[t + 2] >= verts.size()) continue;
        indices_.push_back(base + static_cast<int>(idx[t]));
        indices_.push_back(base + static_cast<int>(idx[t + 1]));
        indices_.push_back(base + static_cast<int>(idx[t + 2]));
    }
    stats_.items += 1;
}

}  // namespace quillfen::engine
