// The event system's raycaster over 3D colliders: put it on a camera node and
// pointer events reach the nodes of the box colliders under the pointer,
// nearest first, below every overlay canvas. The board's cells and role
// models get their drag events through it.
#pragma once

#include <string_view>

#include "engine/ui/BaseRaycaster.h"

namespace quillfen::engine {

class PhysicsRaycaster : public BaseRaycaster {
public:
    std::string_view TypeName() const override { return "PhysicsRaycaster"; }
    std::shared_ptr<Component> Clone() const override { return std::make_shared<PhysicsRaycaster>(); }

    // Hits along the ray of the camera on this node; none without a camera.
    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) override;
};

}  // namespace quillfen::engine
