/*
 * Ties a 2D box to the contact world: enabling it registers it, disabling it takes it out, and
 * each late update asks for a step. Physics2D reads WorldBounds back when it tests pairs for
 * overlap.
 */
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics2D.h"
#include "engine/scene/Node.h"

namespace quillfen::engine {

std::shared_ptr<Component> BoxCollider2D::Clone() const {
    // The copy is not registered here; that waits for its own OnEnable.
    return std::make_shared<BoxCollider2D>(size_, offset_, isTrigger_);
}

void BoxCollider2D::OnEnable() {
    Physics2D::Add(*this);
}

void BoxCollider2D::OnDisable() {
    // This can run trigger handlers at once, since Remove reports the exit of each contact still
    // open.
    Physics2D::Remove(*this);
}

void BoxCollider2D::LateUpdate(float /*deltaSeconds*/) {
    Physics2D::StepFrame();
}

Bounds2D BoxCollider2D::WorldBounds() const {
    // The absolute value keeps min at or below max: a width of -2 gives a half width of 1.
    const Vector2 half{std::fabs(size_.x) * 0.5f, std::fabs(size_.y) * 0.5f};
    const Node* node = NodePtr();
    Bounds2D bounds{{offset_.x - half.x, offset_.y - half.y}, {offset_.x + half.x, offset_.y + half.y}};
    if (!node) return bounds;
    bool first = true;
    for (const float x : {bounds.min.x, bounds.max.x}) {
        for (const float y : {bounds.min.y, bounds.max.y}) {
            const Vector3 corner = node->TransformPoint({x, y, 0.0f});
            if (first) {
                bounds = {{corner.x, corner.y}, {corner.x, corner.y}};
                first = false;
                continue;
            }
            bounds.min = {std::min(bounds.min.x, corner.x), std::min(bounds.min.y, corner.y)};
            bounds.max = {std::max(bounds.max.x, corner.x), std::max(bounds.max.y, corner.y)};
        }
    }
    return bounds;
}

}  // namespace quillfen::engine
