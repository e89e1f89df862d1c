// A box-shaped collider on a node, for pointer raycasts (board cells, role
// models). The box is centred at `center` in the node's local space with the
// given local size, and follows the node's position, rotation and scale.
// Physics::Raycast tests the enabled colliders of active nodes in the loaded scenes.
#pragma once

#include <memory>
#include <optional>

#include "engine/math/Vector.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"

namespace quillfen::engine {

class BoxCollider : public Component {
public:
    BoxCollider() = default;
    explicit BoxCollider(Vector3 size, Vector3 center = {}) : size_(size), center_(center) {}

    std::string_view TypeName() const override { return "BoxCollider"; }
    std::shared_ptr<Component> Clone() const override;

    Vector3 Size() const { return size_; }
    // Test seam: the collider tests resize a box.
    // Negative extents count as their absolute value.
    void SetSize(Vector3 size) { size_ = size; }

    // The nearest hit within maxDistance of a ray starting outside the box;
    // a ray starting inside the box does not hit it.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;

private:
    Vector3 size_{1, 1, 1};
    Vector3 center_{};
};

}  // namespace quillfen::engine
