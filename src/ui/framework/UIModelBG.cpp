/*
 * Fades the backdrop's image to kShownAlpha once it starts, and turns a click into a close of the
 * bound screen. Until InitBG has run there is no owner and closeOnClick_ is false, so clicks do
 * nothing.
 */
#include "ui/framework/UIModelBG.h"

#include "engine/prefab/PrefabReferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UIBase.h"

namespace quillfen {

void UIModelBG::BindReferences(engine::PrefabReferences& references) {
    references.Bind("image", image);
}

void UIModelBG::Start() {
    engine::Image* img = image.Get();
    if (!img) return;
    engine::ComponentRef<engine::Image> ref(img);
    // Both lambdas test the reference at each step, so a step without the image reads a clear
    // colour and writes nothing.
    engine::Tweens::ColorAlpha([ref] { return ref ? ref->GetColor() : engine::Color::Clear(); },
                               [ref](engine::Color c) {
                                   if (ref) ref->SetColor(c);
                               },
                               kShownAlpha, kFadeSeconds)
        .SetTarget(img)
        .SetLink(*img);
}

void UIModelBG::OnPointerClick(engine::PointerEventData& /*data*/) {
    OnClick();
}

void UIModelBG::OnClick() {
    if (!closeOnClick_) return;
    if (UIBase* owner = owner_.Get()) owner->Close();
}

void UIModelBG::InitBG(UIBase* owner, bool closeOnClick) {
    owner_ = owner;
    closeOnClick_ = closeOnClick;
    engine::RectTransform* rect = engine::RectTransform::Of(NodePtr());
    if (!rect) rect = GetNode().AddComponent<engine::RectTransform>();
    // Anchors from 0 to 1 with zero offsets keep the rectangle equal to its parent's at any size.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
}

}  // namespace quillfen
