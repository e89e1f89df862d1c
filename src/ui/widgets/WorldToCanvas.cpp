#include "ui/widgets/WorldToCanvas.h"

#include <cmath>

#include "engine/physics/Camera.h"
#include "engine/scene/Node.h"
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

engine::Vector2 WorldToCanvas::Pass::PointOver(const engine::Node& object) {
    for (const auto& [node, point] : points_) {
        if (node == &object) return point;
    }
    if (!begun_) {
        begun_ = true;
        camera_ = engine::Camera::Main();
        // What ScreenPointToLocalPointInRectangle does for each point, once for the pass.
        rect_.ResolveChain();
        const engine::Vector3 s = rect_.GetNode().LossyScale();
        degenerate_ = s.x == 0.0f || s.y == 0.0f;
    }
    const engine::Vector3 screen = camera_ ? camera_->WorldToScreenPoint(object.Position()) : engine::Vector3{};
    engine::Vector2 local;
    if (!degenerate_) {
        const engine::Vector3 p = rect_.GetNode().InverseTransformPoint(
            engine::RectTransform::ScreenToWorldPoint({screen.x, screen.y}));
        if (std::isfinite(p.x) && std::isfinite(p.y)) local = {p.x, p.y};
    }
    points_.emplace_back(&object, local);
    return local;
}

bool WorldToCanvas::ContainsScreenPoint(const engine::RectTransform& rect, engine::Vector3 point) {
    return engine::RectTransform::RectangleContainsScreenPoint(rect, {point.x, point.y});
}

}  // namespace quillfen
