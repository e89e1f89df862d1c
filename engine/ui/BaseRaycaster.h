// Base of the objects that find what lies under a pointer: the graphic
// raycaster for UI canvases here, and a raycaster over 3D colliders that the
// physics side adds. Enabled raycasters register with the event system,
// which asks them all and sorts their hits.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/RaycastResult.h"

namespace quillfen::engine {

class PointerEventData;

class BaseRaycaster : public Component {
public:
    // Overlay UI hits sort above world hits.
    static constexpr int kOverlayPriority = 1;
    static constexpr int kWorldPriority = 0;

    ~BaseRaycaster() override;
    void OnEnable() override;
    void OnDisable() override;
    // Appends the hits at the pointer's position (any order; the event system sorts).
    virtual void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) = 0;
    virtual int SortOrderPriority() const { return kWorldPriority; }
};

}  // namespace quillfen::engine
