#include "ui/widgets/WorldToCanvas.h"

#include <bit>
#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/physics/Camera.h"
#include "engine/runtime/Backend.h"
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

namespace {

void PutBits(std::vector<std::uint32_t>& key, float f) { key.push_back(std::bit_cast<std::uint32_t>(f)); }
void PutBits(std::vector<std::uint32_t>& key, engine::Vector3 v) {
    PutBits(key, v.x);
    PutBits(key, v.y);
    PutBits(key, v.z);
}
void PutBits(std::vector<std::uint32_t>& key, engine::Quaternion q) {
    PutBits(key, q.x);
    PutBits(key, q.y);
    PutBits(key, q.z);
    PutBits(key, q.w);
}
void PutBits(std::vector<std::uint32_t>& key, const void* p) {
    const auto bits = reinterpret_cast<std::uintptr_t>(p);
    key.push_back(static_cast<std::uint32_t>(bits));
    key.push_back(static_cast<std::uint32_t>(static_cast<std::uint64_t>(bits) >> 32));
}

// Everything WorldToCanvasPoint reads but the world point, as bits: the main camera (which one, its world place
// and turn, its projection and the screen it projects to) and the rectangle's chain to the root (each node and
// its local place, turn and scale: the inverse transform and the lossy scale are worked out from these alone).
void ViewKey(const engine::RectTransform& rect, std::vector<std::uint32_t>& key) {
    key.clear();
    const engine::Camera* camera = engine::Camera::Main();
    PutBits(key, camera);
    if (camera) {
        PutBits(key, camera->GetNode().Position());
        PutBits(key, camera->GetNode().Rotation());
        key.push_back(camera->Orthographic() ? 1u : 0u);
        PutBits(key, camera->OrthographicSize());
        PutBits(key, camera->FieldOfView());
        const engine::PixelExtent size = camera->PixelSize();
        key.push_back(static_cast<std::uint32_t>(size.width));
        key.push_back(static_cast<std::uint32_t>(size.height));
    }
    for (const engine::Node* node = &rect.GetNode(); node; node = node->Parent()) {
        PutBits(key, node);
        PutBits(key, node->LocalPosition());
        PutBits(key, node->LocalRotation());
        PutBits(key, node->LocalScale());
    }
}

bool SameBits(engine::Vector3 a, engine::Vector3 b) {
    return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
           std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y) &&
           std::bit_cast<std::uint32_t>(a.z) == std::bit_cast<std::uint32_t>(b.z);
}

}  // namespace

engine::Vector2 WorldToCanvas::KeptPoints::PointOver(const engine::Node& object) {
    if (!rect_) return {};
    if (!checked_) {
        checked_ = true;
        // The chain settles its places first, as WorldToCanvasPoint does before it reads them.
        rect_->ResolveChain();
        ViewKey(*rect_, seen_);
        if (seen_ != view_) {
            view_.swap(seen_);
            kept_.clear();
        }
    }
    const engine::Vector3 position = object.Position();
    for (Kept& k : kept_) {
        if (k.object != &object) continue;
        if (!SameBits(k.position, position)) {
            k.position = position;
            k.point = WorldToCanvasPoint(*rect_, position);
            ++projected_;
        }
        return k.point;
    }
    if (kept_.size() >= kMostKept) kept_.clear();
    const engine::Vector2 point = WorldToCanvasPoint(*rect_, position);
    ++projected_;
    kept_.push_back({&object, position, point});
    return point;
}

bool WorldToCanvas::ContainsScreenPoint(const engine::RectTransform& rect, engine::Vector3 point) {
    return engine::RectTransform::RectangleContainsScreenPoint(rect, {point.x, point.y});
}

}  // namespace quillfen
