/*
 * Projects world primitives through a camera into screen quads sorted for back-to-front drawing.
 * Project asks WorldCorners for four world points per primitive, drops those it cannot place on
 * screen, and sorts the rest by layer, depth and input position.
 */
#include "engine/render/WorldProjection.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Camera.h"
#include "engine/scene/Node.h"

namespace quillfen::engine {

std::array<Vector3, 4> WorldProjection::WorldCorners(const Camera& camera, const WorldPrimitive& item) {
    if (item.kind == WorldPrimitiveKind::Quad) return item.corners;
    const Node& eye = camera.GetNode();
    const Vector3 right = eye.Right();
    const Vector3 up = eye.Up();
    auto at = [&](float u, float v) {
        // The pivot lands exactly on the anchor. With pivot (0.5, 0) and size (2, 3), at(0, 0) is
        // one unit left of the anchor and at(1, 1) is one unit right and three up.
        return item.anchor + right * ((u - item.pivot.x) * item.size.x) + up * ((v - item.pivot.y) * item.size.y);
    };
    return {at(0, 0), at(0, 1), at(1, 1), at(1, 0)};
}

std::vector<ScreenQuad> WorldProjection::Project(const Camera& camera, const std::vector<WorldPrimitive>& items) {
    struct Sorted {
        ScreenQuad quad;
        std::size_t index;
    };
    std::vector<Sorted> out;
    out.reserve(items.size());
    const float nearPlane = camera.NearClipPlane();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const WorldPrimitive& item = items[i];
        const std::array<Vector3, 4> world = WorldCorners(camera, item);
        ScreenQuad q;
        bool visible = true;
        Vector3 centre;
        for (std::size_t c = 0; c < 4; ++c) {
            const Vector3 s = camera.WorldToScreenPoint(world[c]);
            // Written as a negated comparison so that a NaN depth is rejected as well. One bad
            // corner drops the whole primitive; nothing is clipped.
            if (!(s.z > nearPlane) || !std::isfinite(s.x) || !std::isfinite(s.y)) {
                visible = false;
                break;
            }
            q.corners[c] = {s.x, s.y};
            centre += world[c] * 0.25f;
        }
        if (!visible) continue;
        q.depth = camera.WorldToScreenPoint(centre).z;
        q.color = item.color;
        q.sprite = item.sprite;
        q.layer = item.layer;
        out.push_back({std::move(q), i});
    }
    // std::sort is not stable, so the input index settles ties and keeps painting order. Depths 5
    // and 9 in layer 0 and 20 in layer 1 come out as 9, 5, 20.
    std::sort(out.begin(), out.end(), [](const Sorted& a, const Sorted& b) {
        if (a.quad.layer != b.quad.layer) return a.quad.layer < b.quad.layer;
        if (a.quad.depth != b.quad.depth) return a.quad.depth > b.quad.depth;
        return a.index < b.index;
    });
    std::vector<ScreenQuad> quads;
    quads.reserve(out.size());
    for (Sorted& s : out) quads.push_back(std::move(s.quad));
    return quads;
}

}  // namespace quillfen::engine
