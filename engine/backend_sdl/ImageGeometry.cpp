/*
 * Builds the covered part of a filled image as a fan of points in the unit square. Straight fills
 * are written out as four corners, while radial fills choose a pivot and a start angle and leave
 * the outline to a shared sweep, which casts rays from the pivot to the square's edge. Angles are
 * in degrees, with 0 pointing right and 90 up.
 */
#include "engine/backend_sdl/ImageGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quillfen::engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// Where a ray from `p` (inside or on the unit square) at `degrees` leaves the square.
Vector2 ExitPoint(Vector2 p, float degrees) {
    const float dx = std::cos(degrees * kDegToRad);
    const float dy = std::sin(degrees * kDegToRad);
    float t = 1e9f;
    // A direction component near zero is skipped, as it would never reach that side. From (0.5,
    // 0.5) at 90 degrees only the upper side counts: t = 0.5, giving (0.5, 1).
    if (dx > 1e-6f) t = std::min(t, (1.0f - p.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -p.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1.0f - p.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -p.y / dy);
    if (t > 1e8f) t = 0.0f;
    return {std::clamp(p.x + dx * t, 0.0f, 1.0f), std::clamp(p.y + dy * t, 0.0f, 1.0f)};
}

float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    return d;
}

// A fan from `pivot` sweeping `sweep` degrees from `start` (clockwise = decreasing angle).
std::vector<Vector2> Sweep(Vector2 pivot, float start, float sweep, bool clockwise) {
    const float sign = clockwise ? -1.0f : 1.0f;
    std::vector<float> offsets{0.0f};
    const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Corners passed on the way must become points of the fan, or its outline would cut straight
    // across them. Half a clockwise turn from the bottom around the centre meets corners at
    // offsets 45 and 135, so the fan runs centre, (0.5, 0), (0, 0), (0, 1), (0.5, 1).
    for (const Vector2& c : corners) {
        const Vector2 d = c - pivot;
        // A corner that is the pivot itself has no direction.
        if (d.SqrMagnitude() < 1e-8f) continue;
        const float angle = std::atan2(d.y, d.x) / kDegToRad;
        const float offset = Wrap360(sign * (angle - start));
        // The margins drop corners that coincide with the first or last ray, which are already in
        // the list.
        if (offset > 1e-4f && offset < sweep - 1e-4f) offsets.push_back(offset);
    }
    offsets.push_back(sweep);
    std::sort(offsets.begin(), offsets.end());
    std::vector<Vector2> fan{pivot};
    for (float o : offsets) fan.push_back(ExitPoint(pivot, start + sign * o));
    return fan;
}

}  // namespace

std::vector<Vector2> ImageGeometry::FillPolygon(FillMethod method, int origin, bool clockwise, float amount) {
    // Written as a negation so that NaN, which fails every comparison, also ends here.
    if (!(amount > 0.0f)) return {};
    amount = std::min(amount, 1.0f);
    // Wraps any origin into 0..3 for the tables below, negative ones included: -1 becomes 3 and 5
    // becomes 1.
    origin = ((origin % 4) + 4) % 4;
    switch (method) {
        case FillMethod::Horizontal: {
            const float x0 = origin % 2 == 0 ? 0.0f : 1.0f - amount;
            const float x1 = x0 + amount;
            return {{x0, 0}, {x0, 1}, {x1, 1}, {x1, 0}};
        }
        case FillMethod::Vertical: {
            const float y0 = origin % 2 == 0 ? 0.0f : 1.0f - amount;
            const float y1 = y0 + amount;
            return {{0, y0}, {0, y1}, {1, y1}, {1, y0}};
        }
        case FillMethod::Radial90: {
            // Corner pivots; clockwise starts along the edge that comes first going clockwise.
            static constexpr Vector2 pivots[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            static constexpr float clockwiseStart[4] = {90.0f, 0.0f, -90.0f, 180.0f};
            const float start = clockwise ? clockwiseStart[origin] : clockwiseStart[origin] - 90.0f;
            return Sweep(pivots[origin], start, 90.0f * amount, clockwise);
        }
        case FillMethod::Radial180: {
            static constexpr Vector2 pivots[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static constexpr float normals[4] = {-90.0f, 180.0f, 90.0f, 0.0f};
            // The normals point out of the square, so a quarter turn to either side lies along the
            // edge and the sweep passes through the inside.
            const float start = clockwise ? normals[origin] - 90.0f : normals[origin] + 90.0f;
            return Sweep(pivots[origin], start, 180.0f * amount, clockwise);
        }
        case FillMethod::Radial360: {
            static constexpr float starts[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
            return Sweep({0.5f, 0.5f}, starts[origin], 360.0f * amount, clockwise);
        }
    }
    return {};
}

float ImageGeometry::FanArea(const std::vector<Vector2>& fan) {
    float area = 0.0f;
    // Written as `i + 1 < size` so that an empty fan does not underflow. Absolute values make the
    // result independent of the winding.
    for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
        const Vector2 a = fan[i] - fan[0];
        const Vector2 b = fan[i + 1] - fan[0];
        area += std::fabs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    return area;
}

}  // namespace quillfen::engine
