#include "ui/widgets/TextSizeFitter.h"

namespace quillfen {
namespace {

engine::Vector2 SizeOf(const engine::RectTransform& rect) {
    const engine::Rect r = rect.GetRect();
    return {r.width, r.height};
}

}  // namespace

std::shared_ptr<engine::Component> TextSizeFitter::Clone() const {
    auto copy = std::make_shared<TextSizeFitter>();
    copy->maxSize = maxSize;
    copy->minSize = minSize;
    return copy;
}

void TextSizeFitter::Start() {
    text_ = GetNode().GetComponent<engine::Text>();
    rect_ = engine::RectTransform::Of(NodePtr());
    if (const engine::Text* text = text_.Get()) currentSize_ = text->FontSize();
    if (const engine::RectTransform* rect = rect_.Get()) lastSize_ = SizeOf(*rect);
    Fit();
}

void TextSizeFitter::Update(float /*deltaSeconds*/) {
    // The first frame's layout is not settled yet.
    if (!started_) {
        started_ = true;
        return;
    }
    const engine::RectTransform* rect = rect_.Get();
    if (rect && !(SizeOf(*rect) == lastSize_)) Fit();
}

void TextSizeFitter::Fit() {
    engine::Text* text = text_.Get();
    const engine::RectTransform* rect = rect_.Get();
    if (!text || !rect) return;
    lastSize_ = SizeOf(*rect);
    auto height = [rect] { return rect->Height(); };
    if (text->PreferredHeight() >= height()) {
        // Too tall: down one point at a time to the largest size below the height, never under minSize.
        // Fonts have no size below 1, so a lower minSize would never end the steps.
        const int smallest = minSize < 1 ? 1 : minSize;
        while (currentSize_ >= smallest && text->PreferredHeight() >= height()) {
            text->SetFontSize(currentSize_);
            --currentSize_;
            if (text->PreferredHeight() < height()) {
                ++currentSize_;
                text->SetFontSize(currentSize_);
                return;
            }
        }
        return;
    }
    // Room to spare: up one point at a time while the text still fits, never over maxSize.
    while (currentSize_ < maxSize && text->PreferredHeight() < height()) {
        ++currentSize_;
        text->SetFontSize(currentSize_);
        if (text->PreferredHeight() > height()) {
            --currentSize_;
            text->SetFontSize(currentSize_);
            return;
        }
    }
}

}  // namespace quillfen
