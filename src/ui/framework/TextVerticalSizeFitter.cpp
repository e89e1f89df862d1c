#include "ui/framework/TextVerticalSizeFitter.h"

#include "engine/ui/RectTransform.h"

namespace quillfen {

void TextVerticalSizeFitter::Update(float /*deltaSeconds*/) {
    if (!pastFirstFrame_) {
        pastFirstFrame_ = true;
        return;
    }
    if (!dirty_) return;
    // Cleared first: an onResize that marks the fitter again gets a resize on the next frame.
    dirty_ = false;
    Resize();
}

void TextVerticalSizeFitter::Resize() {
    engine::Text* text = GetNode().GetComponent<engine::Text>();
    engine::RectTransform* rect = engine::RectTransform::Of(NodePtr());
    if (!text || !rect) return;
    rect->SetSizeWithCurrentAnchors(1, text->PreferredHeight());
    if (onResize) onResize();
}

}  // namespace quillfen
