// Collects what the world passes draw in one frame, in world space. The
// window backend hands one to every pass (WorldPasses::Run) and then draws
// the result through the main camera; headless tests run the passes into one
// and look at the primitives. Points that are not finite are left out, so a
// broken pose never reaches the drawing.
#pragma once

#include <array>
#include <vector>

#include "engine/render/WorldPrimitive.h"

namespace quillfen::engine {

class WorldPainter {
public:
    // A quad over four world corners (lower left, upper left, upper right, lower right).
    void Quad(const std::array<Vector3, 4>& corners, Color color, const SpriteRef& sprite = {}, int layer = 0);
    // A rectangle lying flat on the ground (the x-z plane at center.y): size.x along x, size.y along z.
    void GroundQuad(Vector3 center, Vector2 size, Color color, const SpriteRef& sprite = {}, int layer = 0);
    // A sprite standing at `anchor`, facing the camera, `size` in world units.
    void Billboard(Vector3 anchor, Vector2 size, Color color, const SpriteRef& sprite = {},
                   Vector2 pivot = {0.5f, 0.0f}, int layer = 0);

    const std::vector<WorldPrimitive>& Items() const { return items_; }
    void Clear() { items_.clear(); }

private:
    std::vector<WorldPrimitive> items_;
};

}  // namespace quillfen::engine
