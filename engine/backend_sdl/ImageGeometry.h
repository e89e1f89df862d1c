// The part of an image's rectangle that a filled image covers, as a polygon
// in the unit square ((0,0) lower left, (1,1) upper right) to be drawn as a
// triangle fan from its first point. Horizontal and vertical fills cut from
// their origin edge; radial fills sweep by angle around their centre (the
// centre for 360, an edge's middle for 180, a corner for 90). The window
// renderer maps the polygon onto the image's quad and its sprite.
//
// Origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
// Radial90 0 lower left, 1 upper left, 2 upper right, 3 lower right;
// Radial180 0 bottom, 1 left, 2 top, 3 right; Radial360 0 bottom, 1 right, 2 top, 3 left.
#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/ui/ImageFill.h"

namespace quillfen::engine {

class ImageGeometry {
public:
    // Empty for an amount of 0 (or not a number); the whole square for 1.
    static std::vector<Vector2> FillPolygon(FillMethod method, int origin, bool clockwise, float amount);
    // Test seam: the fill tests measure the polygon a radial fill makes.
    // Area of a fan polygon.
    static float FanArea(const std::vector<Vector2>& fan);
};

}  // namespace quillfen::engine
