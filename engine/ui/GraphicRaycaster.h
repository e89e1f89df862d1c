// Finds the UI graphics under a pointer for one canvas tree: every enabled
// graphic that is a raycast target, inside its clip masks, not under a
// canvas group that lets raycasts through, and not turned away from the
// viewer (when reversed graphics are ignored). A nested canvas tree that has
// its own raycaster is left to it. The screen manager adds one to each screen.
#pragma once

#include "engine/ui/BaseRaycaster.h"

namespace quillfen::engine {

class GraphicRaycaster : public BaseRaycaster {
public:
    std::string_view TypeName() const override { return "GraphicRaycaster"; }
    std::shared_ptr<Component> Clone() const override;

    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) override;
    int SortOrderPriority() const override { return kOverlayPriority; }

private:
    bool ignoreReversed_ = true;
};

}  // namespace quillfen::engine
