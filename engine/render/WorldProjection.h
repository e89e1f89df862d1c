// Turns the world primitives of a frame into screen quads as one camera sees
// them, in the order they must be drawn: by layer, then far to near (by the
// camera depth of their centre), then in the order they were painted. A
// primitive with a corner at or behind the camera's near plane is left out
// (it would turn inside out). Used by the window backend each frame; tests
// check where a world point lands without a window.
#pragma once

#include <array>
#include <vector>

#include "engine/render/WorldPrimitive.h"

namespace quillfen::engine {

class Camera;

struct ScreenQuad {
    // Screen pixels (origin lower left, y up), in the corner order of the primitive.
    std::array<Vector2, 4> corners{};
    float depth = 0.0f;  // distance of the centre in front of the camera
    Color color;
    SpriteRef sprite;
    int layer = 0;
};

class WorldProjection {
public:
    static std::vector<ScreenQuad> Project(const Camera& camera, const std::vector<WorldPrimitive>& items);
    // The world corners of a primitive (a billboard is laid out in the camera's right/up plane).
    static std::array<Vector3, 4> WorldCorners(const Camera& camera, const WorldPrimitive& item);
};

}  // namespace quillfen::engine
