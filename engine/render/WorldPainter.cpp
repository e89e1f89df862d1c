/*
 * Checks and stores the primitives that passes paint, in painting order. A ground quad is reduced
 * to four world corners and goes through Quad, while a billboard keeps its anchor, size and pivot,
 * since its corners depend on a camera not known here.
 */
#include "engine/render/WorldPainter.h"

#include <cmath>

namespace quillfen::engine {
namespace {

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

void WorldPainter::Quad(const std::array<Vector3, 4>& corners, Color color, const SpriteRef& sprite, int layer) {
    for (const Vector3& c : corners) {
        if (!Finite(c)) return;
    }
    WorldPrimitive p;
    p.kind = WorldPrimitiveKind::Quad;
    p.corners = corners;
    p.color = color;
    p.sprite = sprite;
    p.layer = layer;
    items_.push_back(std::move(p));
}

void WorldPainter::GroundQuad(Vector3 center, Vector2 size, Color color, const SpriteRef& sprite, int layer) {
    if (!Finite(size)) return;
    const float hx = size.x * 0.5f;
    const float hz = size.y * 0.5f;
    // A center that is not finite is left to Quad, which sees it in the corners. Center (0, 0, 0)
    // with size (2, 4) gives (-1, 0, -2), (-1, 0, 2), (1, 0, 2), (1, 0, -2).
    Quad({center + Vector3{-hx, 0, -hz}, center + Vector3{-hx, 0, hz}, center + Vector3{hx, 0, hz},
          center + Vector3{hx, 0, -hz}},
         color, sprite, layer);
}

void WorldPainter::Billboard(Vector3 anchor, Vector2 size, Color color, const SpriteRef& sprite, Vector2 pivot,
                             int layer) {
    if (!Finite(anchor) || !Finite(size) || !Finite(pivot)) return;
    WorldPrimitive p;
    p.kind = WorldPrimitiveKind::Billboard;
    p.anchor = anchor;
    p.size = size;
    p.pivot = pivot;
    p.color = color;
    p.sprite = sprite;
    p.layer = layer;
    items_.push_back(std::move(p));
}

}  // namespace quillfen::engine
