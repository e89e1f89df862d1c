/*
 * Fills the tooltip for a skill or a fate, sizes its box round the texts, places it at a given
 * point and fades it in and out. The static Show calls take the tip from UIManager and pass the
 * request to the matching Setup method, which writes the texts and ends in Place. Place starts the
 * fade and leaves a pending flag, which Update answers by fitting the box on a later frame. Both
 * ways of closing meet in OnClickClose. Fade in and fade out are tweens targeted at the same
 * canvas group, so either can stop the other.
 */
#include "ui/battle/SkillDetailUI.h"

#include "config/FateCfg.h"
#include "config/SkillCfg.h"
#include "core/Localization.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UiFormat.h"

namespace quillfen {

void SkillDetailUI::BindReferences(engine::PrefabReferences& r) {
    r.Bind("skillCanvasGroup", skillCanvasGroup);
    r.Bind("skillNameTxt", skillNameTxt);
    r.Bind("skillDecTxt", skillDecTxt);
    r.Bind("skillEffectTxt", skillEffectTxt);
    r.Bind("cdTxt", cdTxt);
    r.Bind("closeBtn", closeBtn);
    r.Bind("closeArea", closeArea);
}

void SkillDetailUI::OnOpen() {
    UIBase::OnOpen();
    // The callbacks look the component up through this reference on each call, so one that runs
    // after the tip is gone does nothing.
    engine::ComponentRef<SkillDetailUI> self(this);
    buttons_.Click(closeBtn.Get(), [self] {
        if (SkillDetailUI* s = self.Get()) s->OnClickClose();
    });
    if (EventThroughView* area = closeArea.Get()) {
        area->PointerClick = [self](engine::Node*, engine::PointerEventData&) {
            if (SkillDetailUI* s = self.Get()) s->OnClickClose();
            return true;
        };
    }
}

void SkillDetailUI::Update(float /*deltaSeconds*/) {
    if (repositionPending) Reposition();
}

// Texts and the cooldown line's visibility must be settled before Place, because the layout
// measures them there.
void SkillDetailUI::SetupSkill(const SkillCfg& skill, engine::Vector3 position, bool fit) {
    ShowTexts(skill.name, skill.desc, skill.detail);
    if (engine::Text* cd = cdTxt.Get()) {
        cd->GetNode().SetActive(skill.cooldown > 0.0f);
        if (skill.cooldown > 0.0f)
            cd->SetText(Localization::GetText(CoolDownKey) + UiFormat::Plain(skill.cooldown) + "s");
    }
    Place(position, fit);
}

void SkillDetailUI::SetupFate(const FateCfg& fate, engine::Vector3 position, bool fit) {
    ShowTexts(fate.name, fate.desc, fate.detail);
    // A reused tip may still show the last skill's cooldown; hidden, the line also takes no room
    // in the box.
    if (engine::Text* cd = cdTxt.Get()) cd->GetNode().SetActive(false);
    Place(position, fit);
}

void SkillDetailUI::ShowSkill(const SkillCfg& skill, engine::Vector3 position, bool fit) {
    if (SkillDetailUI* tip = UIManager::Open<SkillDetailUI>()) tip->SetupSkill(skill, position, fit);
}

void SkillDetailUI::ShowFate(const FateCfg& fate, engine::Vector3 position, bool fit) {
    if (SkillDetailUI* tip = UIManager::Open<SkillDetailUI>()) tip->SetupFate(fate, position, fit);
}

void SkillDetailUI::ShowTexts(const std::string& name, const std::string& desc, const std::string& detail) {
    if (engine::Text* text = skillNameTxt.Get()) text->SetText(Localization::GetText(name));
    if (engine::Text* text = skillDecTxt.Get()) text->SetText(Localization::GetText(desc));
    if (engine::Text* text = skillEffectTxt.Get()) text->SetText(Localization::GetMultilineText(detail));
}

void SkillDetailUI::Place(engine::Vector3 position, bool fit) {
    fitInFrame = fit;
    anchorPosition = position;
    engine::CanvasGroup* group = skillCanvasGroup.Get();
    if (!group) return;
    if (group->Alpha() >= 0.01f) engine::TweenManager::Shared().KillTarget(group, false);
    engine::ComponentRef<engine::CanvasGroup> ref(group);
    // Starts from the alpha of the moment, so a tip caught at 0.4 rises from 0.4 and does not
    // blink.
    engine::Tweens::Float([ref] { return ref ? ref->Alpha() : 0.0f; },
                          [ref](float a) {
                              if (ref) ref->SetAlpha(a);
                          },
                          1.0f, FadeSeconds)
        .SetTarget(group);
    // For a request without fitting this is the only layout, since Reposition returns before its
    // own.
    LayoutBox();
    RequestReposition();
    if (!fit) {
        engine::Node* frame = Frame();
        const engine::Vector3 p = frame ? frame->InverseTransformPoint(position) : position;
        group->GetNode().SetLocalPosition({p.x, p.y, 0.0f});
    }
}

// Stacks downwards from the top padding, y being negative. With active texts 20 and 40 high, y
// goes from -16 to -44 to -92; the box height is then 92 - 8 + 16 = 100, the last spacing traded
// for the bottom padding.
void SkillDetailUI::LayoutBox() {
    engine::CanvasGroup* group = skillCanvasGroup.Get();
    engine::RectTransform* box = group ? engine::RectTransform::Of(group->NodePtr()) : nullptr;
    if (!box) return;
    const float width = box->SizeDelta().x;
    float y = -Padding;
    for (engine::Text* text : {skillNameTxt.Get(), skillDecTxt.Get(), skillEffectTxt.Get(), cdTxt.Get()}) {
        if (!text || !text->GetNode().ActiveSelf()) continue;
        engine::RectTransform* rect = engine::RectTransform::Of(text->NodePtr());
        if (!rect) continue;
        // The width goes in first because the preferred height depends on where the lines wrap.
        rect->SetSizeDelta({width - 2 * Padding, rect->SizeDelta().y});
        const float height = text->PreferredHeight();
        rect->SetSizeDelta({width - 2 * Padding, height});
        rect->SetAnchoredPosition({0.0f, y});
        y -= height + Spacing;
    }
    box->SetSizeDelta({width, -y - Spacing + Padding});
}

void SkillDetailUI::Reposition() {
    if (!fitInFrame) return;
    engine::CanvasGroup* group = skillCanvasGroup.Get();
    engine::RectTransform* box = group ? engine::RectTransform::Of(group->NodePtr()) : nullptr;
    if (!box) return;
    LayoutBox();
    engine::Node* frame = Frame();
    const engine::Vector3 p = frame ? frame->InverseTransformPoint(anchorPosition) : anchorPosition;
    float x = p.x, y = p.y;
    // Put at the raw point first, so the anchored position read next belongs to this request.
    group->GetNode().SetLocalPosition({x, y, 0.0f});
    const engine::Vector2 at = box->AnchoredPosition();
    const engine::Vector2 size = box->SizeDelta();
    // Measured from the frame's top-right corner, -at is the room above and to the right. At
    // (-100, -50) a box of 300 by 120 moves down 120 and left 300.
    if (size.y > -at.y) y -= size.y;
    if (size.x > -at.x) x -= size.x;
    group->GetNode().SetLocalPosition({x, y, 0.0f});
    // Lowered only once the box is placed; with no box found, Update tries again next frame.
    repositionPending = false;
}

void SkillDetailUI::RequestReposition() {
    repositionPending = true;
}

void SkillDetailUI::OnClickClose() {
    engine::CanvasGroup* group = skillCanvasGroup.Get();
    // With no group there is nothing to fade, so the tip closes at once.
    if (!group) {
        Close();
        return;
    }
    engine::TweenManager::Shared().KillTarget(group, false);
    engine::ComponentRef<engine::CanvasGroup> ref(group);
    engine::ComponentRef<SkillDetailUI> self(this);
    engine::Tweens::Float([ref] { return ref ? ref->Alpha() : 0.0f; },
                          [ref](float a) {
                              if (ref) ref->SetAlpha(a);
                          },
                          0.0f, FadeSeconds)
        .SetTarget(group)
        .OnComplete([self] {
            // The tip stays open until the fade has ended.
            if (SkillDetailUI* s = self.Get()) s->Close();
        });
}

}  // namespace quillfen
