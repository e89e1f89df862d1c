// WorldToCanvas: places UI elements over points of the 3D scene (life bars,
// pop-up numbers): a world position seen by the main camera becomes a local
// point of a canvas rectangle. Every canvas is a screen overlay, so the UI
// side needs no camera. Static only.
#pragma once

#include "engine/math/Vector.h"

namespace quillfen {

namespace engine {
class RectTransform;
}

class WorldToCanvas {
public:
    // The rectangle's local point over the world position (the origin of the screen when there is no main camera).
    static engine::Vector2 WorldToCanvasPoint(const engine::RectTransform& rect, engine::Vector3 world);
    // The point's x and y, taken as a screen point, lie inside the rectangle.
    static bool ContainsScreenPoint(const engine::RectTransform& rect, engine::Vector3 point);
};

}  // namespace quillfen
