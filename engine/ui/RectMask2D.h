// Clips the graphics below it to its own rectangle (the viewport of a scroll
// view): they draw only inside it and take raycasts only inside it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiNodeSlots.h"

namespace quillfen::engine {

class RectMask2D final : public Component {
public:
    // Kept at hand on its node: every graphic drawn asks each node above it for one, every frame.
    static constexpr int kKeptSlot = UiNodeSlots::kRectMask;
    int KeptSlot() const override { return kKeptSlot; }
    std::string_view TypeName() const override { return "RectMask2D"; }
    std::shared_ptr<Component> Clone() const override { return std::make_shared<RectMask2D>(); }
    // The screen bounding rectangle of its node's rectangle (empty without one).
    Rect ScreenRect() const;
};

}  // namespace quillfen::engine
