#include "ui/widgets/WorldToCanvas.h"

#include "engine/physics/Camera.h"
#include "engine/ui/RectTransform.h"

namespace quillfen {

engine::Vector2 WorldToCanvas::WorldToCanvasPoint(const engine::RectTransform& rect, engine::Vector3 world) {
    const engine::Camera* camera = engine::Camera::Main();
    const engine::Vector3 screen = camera ? camera->WorldToScreenPoint(world) : engine::Vector3{};
    engine::Vector2 local;
    // A degenerate rectangle leaves the point at its origin; callers place with it either way.
    engine::RectTransform::ScreenPointToLocalPointInRectangle(rect, {screen.x, screen.y}, local);
    return local;
}

bool WorldToCanvas::ContainsScreenPoint(const engine::RectTransform& rect, engine::Vector3 point) {
    return engine::RectTransform::RectangleContainsScreenPoint(rect, {point.x, point.y});
}

}  // namespace quillfen
