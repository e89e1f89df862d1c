/*
 * Measures the node through LayoutUtility and writes the size to its RectTransform, one axis per
 * call: 0 is horizontal, 1 vertical.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/Node.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace quillfen::engine {

std::shared_ptr<Component> ContentSizeFitter::Clone() const {
    auto c = std::make_shared<ContentSizeFitter>();
    c->horizontal_ = horizontal_;
    c->vertical_ = vertical_;
    return c;
}

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? horizontal_ : vertical_;
    RectTransform* rt = RectTransform::Of(NodePtr());
    if (mode == FitMode::Unconstrained || !rt) return;
    // Unconstrained has already returned, so whatever is not MinSize here is PreferredSize.
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(GetNode(), axis)
                                                : LayoutUtility::GetPreferredSize(GetNode(), axis);
    rt->SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace quillfen::engine
