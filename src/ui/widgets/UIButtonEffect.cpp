/*
 * Turns press and release callbacks into scale tweens on one target node, which Awake sets to the
 * effect's own node only when binding left it empty.
 */
#include "ui/widgets/UIButtonEffect.h"

#include "engine/prefab/PrefabReferences.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace quillfen {

void UIButtonEffect::BindReferences(engine::PrefabReferences& r) {
    if (r.Has("Target")) r.Bind("Target", Target);
}

void UIButtonEffect::Awake() {
    button_ = GetNode().GetComponent<engine::Button>();
    if (!Target) Target = GetNode().Handle();
}

void UIButtonEffect::OnPointerDown(engine::PointerEventData& /*data*/) {
    const engine::Button* button = button_.Get();
    if (button && button->IsInteractable()) ScaleTo(kPressedScale);
}

void UIButtonEffect::OnPointerUp(engine::PointerEventData& /*data*/) {
    ScaleTo(1.0f);
}

void UIButtonEffect::ScaleTo(float scale) {
    engine::Node* target = Target.Get();
    if (!target) return;
    // Without this, a quick tap would leave the shrinking and the growing tween both writing the
    // same scale.
    engine::TweenManager::Shared().KillTarget(*target);
    engine::Tweens::Scale(*target, scale, kSeconds);
}

}  // namespace quillfen
