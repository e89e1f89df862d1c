/*
 * Places a text tip at a point and fades it in and out through the alpha of one canvas group.
 * SetUp and the dismiss buttons both start their fades on that group's node, so either can stop
 * the other's by killing the tweens on the node. The tip closes only when a fade-out reaches its
 * end, unless it has no canvas group to fade.
 */
#include "ui/framework/CommonTipDescUI.h"

#include "core/Localization.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace quillfen {

void CommonTipDescUI::BindReferences(engine::PrefabReferences& r) {
    r.Bind("descFitter", descFitter);
    r.Bind("frameCanvas", frameCanvas);
    r.Bind("tipDesc", tipDesc);
    r.Bind("closeBtn", closeBtn);
    r.Bind("closeArea", closeArea);
}

void CommonTipDescUI::Awake() {
    buttons_.Click(closeBtn.Get(), [this] { OnClickClose(); });
    buttons_.Click(closeArea.Get(), [this] { OnClickClose(); });
}

// The fade starts from the current alpha, so one that takes over halfway does not jump. With no
// group nothing starts and closeAtEnd has no effect, which is why OnClickClose handles that case
// itself.
void CommonTipDescUI::FadeFrame(float to, bool closeAtEnd) {
    engine::CanvasGroup* group = frameCanvas.Get();
    if (!group) return;
    engine::ComponentRef<engine::CanvasGroup> ref(group);
    engine::Node& frame = group->GetNode();
    auto tween = engine::Tweens::Float([ref] { return ref ? ref->Alpha() : 0.0f; },
                                       [ref](float a) {
                                           if (ref) ref->SetAlpha(a);
                                       },
                                       to, kFadeSeconds)
                     .SetTarget(frame)
                     .SetLink(frame);
    if (closeAtEnd) {
        // The tip may be gone before the fade ends, so the completion step looks it up again
        // instead of keeping a bare pointer.
        engine::ComponentRef<UIBase> self(this);
        tween.OnComplete([self] {
            if (UIBase* tip = self.Get()) tip->Close();
        });
    }
}

void CommonTipDescUI::SetUp(engine::Vector3 position, std::int32_t anchor, std::string_view textKey) {
    engine::CanvasGroup* group = frameCanvas.Get();
    engine::RectTransform* rect = group ? engine::RectTransform::Of(&group->GetNode()) : nullptr;
    if (rect) {
        // The pivot is the corner that SetPosition below puts on the point. With anchor 3 it is
        // {0, 0}, so the frame extends to the right and upwards from there.
        switch (anchor) {
            case 1:
                rect->SetPivot({1, 1});
                break;
            case 2:
                rect->SetPivot({0, 1});
                break;
            case 3:
                rect->SetPivot({0, 0});
                break;
            case 4:
                rect->SetPivot({1, 0});
                break;
            default:
                break;
        }
    }
    // Set up again at alpha 0.4 during a fade-out, the tip loses that fade along with its closing
    // step and rises from 0.4 back to 1.
    if (group) {
        // A fade-out that has all but ended is left to close the tip.
        if (group->Alpha() >= kVisibleAlpha) engine::TweenManager::Shared().KillTarget(group->GetNode(), false);
        FadeFrame(1.0f, false);
        group->GetNode().SetPosition(position);
    }
    if (engine::Text* t = tipDesc.Get()) t->SetText(Localization::GetMultilineText(textKey));
    // The new text may need another height, so the fitter is marked only after the text is set.
    if (TextVerticalSizeFitter* fitter = descFitter.Get()) fitter->SetDirty();
}

void CommonTipDescUI::OnClickClose() {
    if (engine::CanvasGroup* group = frameCanvas.Get()) {
        // Stops a fade-in still running, which would otherwise write the same alpha as the
        // fade-out.
        engine::TweenManager::Shared().KillTarget(group->GetNode(), false);
        FadeFrame(0.0f, true);
    } else {
        Close();
    }
}

}  // namespace quillfen
