/*
 * Fills the tooltip from a config row, fades it in and places it beside the given point. Placement
 * waits for the text: ShowAt stores the point and marks the effect text's fitter dirty, the
 * fitter's resize callback sets a flag, and the next Update moves the panel. Closing runs the fade
 * backwards and closes the screen when it ends.
 */
#include "ui/equipment/EquipmentTipUI.h"

#include <string>

#include "config/EquipmentCfg.h"
#include "core/Localization.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/ui/RectTransform.h"
#include "ui/equipment/EquipmentScreenParts.h"

namespace quillfen {

namespace {
// A skill id made up of nothing but spaces, tabs or line breaks also counts as none.
bool IsBlank(std::string_view s) {
    return s.find_first_not_of(" \t\r\n") == std::string_view::npos;
}
}  // namespace

void EquipmentTipUI::BindReferences(engine::PrefabReferences& r) {
    r.Bind("frameCanvas", frameCanvas);
    r.Bind("nameTxt", nameTxt);
    r.Bind("levelTxt", levelTxt);
    r.Bind("desTxt", desTxt);
    r.Bind("effectTxt", effectTxt);
    r.Bind("effectFitter", effectFitter);
    r.Bind("skillGroup", skillGroup);
    r.Bind("skillNameTxt", skillNameTxt);
    r.Bind("skillDesTxt", skillDesTxt);
    r.Bind("skillIconImg", skillIconImg);
    r.Bind("closeArea", closeArea);
}

void EquipmentTipUI::Awake() {
    if (TextVerticalSizeFitter* fitter = effectFitter.Get()) fitter->onResize = [this] { OnEffectResized(); };
    if (EventThroughView* area = closeArea.Get()) {
        // The callback holds a checked reference, so a press that arrives after the tip is gone
        // does nothing.
        engine::ComponentRef<EquipmentTipUI> self(this);
        area->PointerClick = [self](engine::Node*, engine::PointerEventData&) {
            if (EquipmentTipUI* tip = self.Get()) tip->OnClickClose();
            return true;
        };
    }
}

void EquipmentTipUI::Update(float /*deltaSeconds*/) {
    if (placePending_) PlacePanel();
}

void EquipmentTipUI::Setup(const EquipmentCfg& cfg, engine::Vector3 worldPosition) {
    if (engine::Text* t = nameTxt.Get()) t->SetText(Localization::GetText(cfg.name));
    if (engine::Text* t = levelTxt.Get()) t->SetText("LV." + std::to_string(cfg.level));
    if (engine::Text* t = desTxt.Get()) t->SetText(Localization::GetMultilineText(cfg.desc));
    if (engine::Text* t = effectTxt.Get()) t->SetText(Localization::GetMultilineText(cfg.effectText));
    // The group's look for a granted skill is the layout's; the tip only hides it when there is none.
    if (engine::Node* group = skillGroup.Get(); group && IsBlank(cfg.skillId)) group->SetActive(false);
    ShowAt(worldPosition);
}

void EquipmentTipUI::ShowAt(engine::Vector3 worldPosition) {
    anchorPosition_ = worldPosition;
    if (TextVerticalSizeFitter* fitter = effectFitter.Get()) fitter->SetDirty();
    engine::CanvasGroup* group = frameCanvas.Get();
    // A visible panel may be fading out to close: stopping that fade cancels the close too.
    if (group && group->Alpha() >= 0.01f) equipment_parts::StopFade(group);
    equipment_parts::Fade(group, 1.0f);
}

void EquipmentTipUI::OnEffectResized() {
    placePending_ = true;
}

void EquipmentTipUI::PlacePanel() {
    // Cleared before the checks, so a missing frame or group does not bring a new try each frame.
    placePending_ = false;
    engine::CanvasGroup* group = frameCanvas.Get();
    engine::Node* frame = Frame();
    if (!group || !frame) return;
    engine::Node& panel = group->GetNode();
    engine::Vector3 p = frame->InverseTransformPoint(anchorPosition_);
    // The panel goes to the raw point first, because the anchored position read below follows from
    // where it stands.
    panel.SetLocalPosition({p.x, p.y, 0});
    if (engine::RectTransform* rect = engine::RectTransform::Of(&panel)) {
        const engine::Vector2 a = rect->AnchoredPosition();
        const engine::Vector2 s = rect->SizeDelta();
        // Pulls the panel back by just the part that sticks out. With a height of 200 and an
        // anchored y of -50, 200 is more than 50, so y drops by 150 and the anchored y becomes
        // -200, a full panel height below the anchor. The width works the same way towards the
        // left.
        if (s.y > -a.y) p.y -= s.y + a.y;
        if (s.x > -a.x) p.x -= s.x + a.x;
    }
    panel.SetLocalPosition({p.x, p.y, 0});
}

void EquipmentTipUI::OnClickClose() {
    engine::CanvasGroup* group = frameCanvas.Get();
    // Stops a fade-in still running, which would otherwise pull the alpha the other way. A second
    // press also drops the first fade with its pending Close, so one Close remains.
    equipment_parts::StopFade(group);
    engine::ComponentRef<UIBase> self(this);
    equipment_parts::Fade(group, 0.0f, [self] {
        if (UIBase* tip = self.Get()) tip->Close();
    });
}

}  // namespace quillfen
