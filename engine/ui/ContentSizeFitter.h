// Sizes its own node to the node's minimum or preferred size (a text's
// measured size, a layout group's content), per axis.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/UiNodeSlots.h"

namespace quillfen::engine {

class ContentSizeFitter : public Component, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    std::string_view TypeName() const override { return "ContentSizeFitter"; }
    ILayoutController* AsLayoutController() override { return this; }
    unsigned CountedWalks() const override { return UiNodeSlots::CountedIn(UiNodeSlots::kLayoutWalk); }
    std::shared_ptr<Component> Clone() const override;

    // Test seam: the layout tests build a fitter in code.
    void SetVerticalFit(FitMode m) { vertical_ = m; }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool ControlsSelf() const override { return true; }

private:
    void Fit(int axis);
    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace quillfen::engine
