// An axis-aligned rectangle (x, y is the lower-left corner, y up) and the
// small per-axis helpers that UI layout code needs. A value type; used by
// rect transforms, raycasts, clipping and the draw list.
#pragma once

#include <algorithm>

#include "engine/math/Vector.h"

namespace quillfen::engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float xv, float yv, float w, float h) : x(xv), y(yv), width(w), height(h) {}
    static Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Size() const { return {width, height}; }
    // Test seam: the window fixture and the playthrough aim at a rectangle's middle.
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Edges count as inside, so neighbouring cells both take a point on their border.
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    // The overlap of two rectangles; empty (zero size) when they do not meet.
    static Rect Intersect(const Rect& a, const Rect& b) {
        const float x0 = std::max(a.x, b.x);
        const float y0 = std::max(a.y, b.y);
        const float x1 = std::min(a.x + a.width, b.x + b.width);
        const float y1 = std::min(a.y + a.height, b.y + b.height);
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    constexpr bool operator==(const Rect&) const = default;
};

// Component access by axis index (0 = x, 1 = y) for layout code.
inline float AxisOf(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
inline void SetAxis(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}
inline Vector2 Scale2(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

}  // namespace quillfen::engine
