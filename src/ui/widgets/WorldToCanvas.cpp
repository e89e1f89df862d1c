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

bool WorldToCanvas::ContainsScreenPoint(const engine::RectTransform& rect, engine::Vector3 point) {
    return engine::RectTransform::RectangleContainsScreenPoint(rect, {point.x, point.y});
}

namespace {

// The view's key written over the one kept, word by word, noting whether any word differs (asked at every
// number shown and every frame: no second list is made and compared).
class KeyWriter {
public:
    explicit KeyWriter(std::vector<std::uint32_t>& key) : key_(key) {}
    void Put(std::uint32_t word) {
        if (at_ < key_.size()) {
            if (key_[at_] != word) {
                key_[at_] = word;
                differs_ = true;
            }
        } else {
            key_.push_back(word);
            differs_ = true;
        }
        ++at_;
    }
    void Put(float f) { Put(std::bit_cast<std::uint32_t>(f)); }
    void Put(engine::Vector3 v) {
        Put(v.x);
        Put(v.y);
        Put(v.z);
    }
    void Put(engine::Quaternion q) {
        Put(q.x);
        Put(q.y);
        Put(q.z);
        Put(q.w);
    }
    void Put(const void* p) {
        const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p));
        Put(static_cast<std::uint32_t>(bits));
        Put(static_cast<std::uint32_t>(bits >> 32));
    }
    // Whether the key now written differs from the one kept before.
    bool Finish() {
        if (at_ != key_.size()) {
            key_.resize(at_);
            differs_ = true;
        }
        return differs_;
    }

private:
    std::vector<std::uint32_t>& key_;
    std::size_t at_ = 0;
    bool differs_ = false;
};

// Everything WorldToCanvasPoint reads but the world point, as bits: the main camera (which one, its world place
// and turn, its projection and the screen it projects to) and the rectangle's chain to the root (each node and
// its local place, turn and scale: the inverse transform and the lossy scale are worked out from these alone).
// Written over `key`; true when it differs from what `key` held.
bool ViewKeyChanged(const engine::RectTransform& rect, std::vector<std::uint32_t>& key) {
    KeyWriter out(key);
    const engine::Camera* camera = engine::Camera::Main();
    out.Put(static_cast<const void*>(camera));
    if (camera) {
        out.Put(camera->GetNode().Position());
        out.Put(camera->GetNode().Rotation());
        out.Put(camera->Orthographic() ? 1u : 0u);
        out.Put(camera->OrthographicSize());
        out.Put(camera->FieldOfView());
        const engine::PixelExtent size = camera->PixelSize();
        out.Put(static_cast<std::uint32_t>(size.width));
        out.Put(static_cast<std::uint32_t>(size.height));
    }
    for (const engine::Node* node = &rect.GetNode(); node; node = node->Parent()) {
        out.Put(static_cast<const void*>(node));
        out.Put(node->LocalPosition());
        out.Put(node->LocalRotation());
        out.Put(node->LocalScale());
    }
    return out.Finish();
}

}  // namespace

engine::Vector2 WorldToCanvas::KeptPoints::PointOverAfresh(const engine::Node& object, std::uint32_t* hint) {
    if (!rect_) return {};
    if (!checked_) {
        checked_ = true;
        // The chain settles its places first, as WorldToCanvasPoint does before it reads them.
        rect_->ResolveChain();
        if (ViewKeyChanged(*rect_, view_)) kept_.clear();
    }
    const engine::Vector3 position = object.Position();
    std::size_t at = hint && *hint < kept_.size() && kept_[*hint].object == &object ? *hint : kept_.size();
    for (std::size_t i = 0; at == kept_.size() && i < kept_.size(); ++i) {
        if (kept_[i].object == &object) at = i;
    }
    if (at == kept_.size()) {
        if (kept_.size() >= kMostKept) kept_.clear();
        at = kept_.size();
        kept_.push_back({&object, position, WorldToCanvasPoint(*rect_, position)});
        ++projected_;
    } else if (Kept& k = kept_[at]; !SameBits(k.position, position)) {
        k.position = position;
        k.point = WorldToCanvasPoint(*rect_, position);
        ++projected_;
    }
    if (hint) *hint = static_cast<std::uint32_t>(at);
    return kept_[at].point;
}

}  // namespace quillfen
