// One thing the world pass draws: a flat quad given by four world corners
// (board cells) or a sprite standing at a world point and facing the camera
// (roles, projectiles, effects). Filled with a colour or a sprite tinted by
// it. WorldPainter collects them; WorldProjection turns them into screen
// quads; the window backend draws those before the UI.
#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/SpriteRef.h"

namespace quillfen::engine {

enum class WorldPrimitiveKind : std::uint8_t { Quad, Billboard };

struct WorldPrimitive {
    WorldPrimitiveKind kind = WorldPrimitiveKind::Quad;
    // Quad: world corners in the order lower left, upper left, upper right,
    // lower right of the sprite (its texture is laid over them in that order).
    std::array<Vector3, 4> corners{};
    // Billboard: the anchor point, the size in world units (a negative width
    // mirrors the sprite) and the pivot inside the sprite ((0.5, 0) = bottom centre).
    Vector3 anchor;
    Vector2 size;
    Vector2 pivot{0.5f, 0.0f};

    Color color;
    SpriteRef sprite;  // empty: a plain colour
    // Lower layers draw first; inside a layer far things draw before near ones.
    int layer = 0;
};

}  // namespace quillfen::engine
