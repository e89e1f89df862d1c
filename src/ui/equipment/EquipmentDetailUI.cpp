/*
 * The popup shows one equipment item in one of two forms: the inspect form, with upgrade and
 * unequip, or the sell form, with a price and a callback from the caller. Every Setup overload
 * that has an item ends in FillTexts and ClampFramePosition, and the role overload first looks the
 * item up in the role's slot. Update handles the delayed close and closes the popup on a press
 * outside its frame. The close button fades the frame out first, while the other two ways close at
 * once.
 */
#include "ui/equipment/EquipmentDetailUI.h"

#include <string>
#include <vector>

#include "battle/role/EquipmentItem.h"
#include "battle/role/IGridCell.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/RoleEquipment.h"
#include "config/EquipmentCfg.h"
#include "core/Localization.h"
#include "engine/input/Input.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/RectTransform.h"
#include "run/equipment/EquipmentSystem.h"
#include "ui/equipment/EquipmentScreenParts.h"

namespace quillfen {

void EquipmentDetailUI::BindReferences(engine::PrefabReferences& r) {
    r.Bind("frameCanvas", frameCanvas);
    r.Bind("nameTxt", nameTxt);
    r.Bind("levelTxt", levelTxt);
    r.Bind("desTxt", desTxt);
    r.Bind("effectTxt", effectTxt);
    r.Bind("sellTxt", sellTxt);
    r.Bind("upgradeBtn", upgradeBtn);
    r.Bind("unequipBtn", unequipBtn);
    r.Bind("sellBtn", sellBtn);
    r.Bind("sellGroup", sellGroup);
    if (r.Has("closeBtn")) r.Bind("closeBtn", closeBtn);
}

void EquipmentDetailUI::Awake() {
    // The sell button is missing here because its action changes with each item. It lives in
    // sellButton_, so clearing it leaves these three bindings in place.
    buttons_.Click(upgradeBtn.Get(), [this] { OnClickUpgrade(); });
    buttons_.Click(unequipBtn.Get(), [this] { OnClickUnequip(); });
    buttons_.Click(closeBtn.Get(), [this] { OnClickClose(); });
}

void EquipmentDetailUI::OnOpen() {
    ClampFramePosition();
}

void EquipmentDetailUI::Update(float /*deltaSeconds*/) {
    if (closeArmed_) {
        // The first Update after arming only notes that it has waited, and the second one closes.
        // This leaves the popup open for the rest of the frame in which Setup found no item.
        if (!closeWaited_) {
            closeWaited_ = true;
        } else {
            closeArmed_ = false;
            Close();
            return;
        }
    }
    if (PressedOutside()) Close();
}

bool EquipmentDetailUI::PressedOutside() {
    if (!engine::Input::GetMouseButtonDown(0)) return false;
    const engine::Node* frame = Frame();
    if (!raycaster_) raycaster_ = GetNode().GetComponent<engine::GraphicRaycaster>();
    // Without a frame or raycaster, inside and outside cannot be told apart, so the press does not
    // close the popup.
    if (!frame || !raycaster_) return false;
    engine::PointerEventData data;
    data.position = engine::Input::MousePosition();
    data.pressPosition = data.position;
    hits_.clear();
    raycaster_->Raycast(data, hits_);
    // All hits are searched, not just the first, so an element lying over the frame does not make
    // a press there count as outside. A press that hits nothing does count as outside.
    for (const engine::RaycastResult& hit : hits_) {
        const engine::Node* node = hit.GetNode();
        // A hit on the frame or anything on it keeps the popup.
        if (node && (node == frame || node->IsChildOf(frame))) return false;
    }
    return true;
}

void EquipmentDetailUI::FillTexts(const EquipmentItem& item) {
    // The popup may be filled again while still fading out; the old fade would end by closing it
    // over the new item.
    equipment_parts::StopFade(frameCanvas.Get());
    const EquipmentCfg& cfg = item.GetCfg();
    if (engine::Text* t = nameTxt.Get()) t->SetText(Localization::GetText(cfg.name));
    if (engine::Text* t = levelTxt.Get()) t->SetText("LV." + std::to_string(cfg.level));
    if (engine::Text* t = desTxt.Get()) t->SetText(Localization::GetMultilineText(cfg.desc));
    if (engine::Text* t = effectTxt.Get()) {
        t->SetText(Localization::GetMultilineText(cfg.effectText));
        if (engine::RectTransform* rect = engine::RectTransform::Of(&t->GetNode())) {
            // Axis 1 is the height. The text is set first because the preferred height is measured
            // from it.
            rect->SetSizeWithCurrentAnchors(1, t->PreferredHeight());
        }
    }
}

void EquipmentDetailUI::Setup(const std::shared_ptr<RoleEntity>& role, int slot, engine::Vector3 position) {
    role_ = role;
    slot_ = slot;
    const std::shared_ptr<EquipmentItem> item = role ? role->GetEquipment().GetEquipmentAt(slot) : nullptr;
    if (!item) {
        CloseNextFrame();
        return;
    }
    // Cancels a close armed by an earlier Setup on an empty slot, which would otherwise shut the
    // popup over this valid item.
    closeArmed_ = false;
    Setup(item, position);
}

void EquipmentDetailUI::Setup(const std::shared_ptr<EquipmentItem>& item, engine::Vector3 position) {
    Setup(item);
    if (engine::Node* frame = Frame()) frame->SetPosition(position);
    // The inner Setup already clamped the frame at its old place; the new position needs its own
    // check.
    ClampFramePosition();
}

void EquipmentDetailUI::Setup(const std::shared_ptr<EquipmentItem>& item) {
    if (!item) return;
    FillTexts(*item);
    shownItem_ = item;
    const std::shared_ptr<RoleEntity> wearer = item->GetWearer();
    const IGridCell* cell = wearer ? wearer->GetGridCell() : nullptr;
    EquipmentSystem* system = equipment_parts::Battle<EquipmentSystem>();
    // Upgrading needs a wearer who is not on an enemy board slot, and an item the system can
    // merge. A wearer without a grid cell passes the board test, while an item nobody wears has no
    // upgrade button.
    const bool canUpgrade = wearer && !(cell && cell->IsEnemyBoardSlot()) && system && system->CanMerge(item);
    if (engine::Button* b = upgradeBtn.Get()) b->GetNode().SetActive(canUpgrade);
    ShowUnequipButton(!wearer || wearer->GetCamp() != Camp::Monster);
    if (engine::Node* group = sellGroup.Get()) group->SetActive(false);
    ClampFramePosition();
}

void EquipmentDetailUI::Setup(const std::shared_ptr<EquipmentItem>& item, std::function<void()> onSell, int sellPrice,
                              engine::Vector3 position, engine::Vector3 offset) {
    if (!item) return;
    FillTexts(*item);
    shownItem_ = item;
    if (engine::Button* b = upgradeBtn.Get()) b->GetNode().SetActive(false);
    ShowUnequipButton(false);
    if (engine::Node* group = sellGroup.Get()) group->SetActive(true);
    // Without this, a popup reused for a second item would still run the first item's sale on a
    // tap.
    sellButton_.Clear();
    sellButton_.Click(sellBtn.Get(), std::move(onSell));
    if (engine::Text* t = sellTxt.Get()) t->SetText(std::to_string(sellPrice));
    if (engine::Node* frame = Frame()) {
        frame->SetPosition(position);
        // The position is in world space but the offset is in the parent's local space, so they
        // are applied in two steps.
        frame->SetLocalPosition(frame->LocalPosition() + offset);
    }
    ClampFramePosition();
}

void EquipmentDetailUI::ClampFramePosition() {
    engine::CanvasGroup* group = frameCanvas.Get();
    if (!group) return;
    engine::Node& node = group->GetNode();
    engine::Vector3 p = node.LocalPosition();
    if (const engine::RectTransform* rect = engine::RectTransform::Of(&node)) {
        const engine::Vector2 a = rect->AnchoredPosition();
        const engine::Vector2 s = rect->SizeDelta();
        // Each axis is kept at least the frame's own size on the negative side of its anchor. With
        // a height of 400 and an anchored y of -300, y drops by 100 to -400; a second call then
        // changes nothing, so clamping repeatedly does no harm. Only this one side is limited.
        if (s.y > -a.y) p.y -= s.y + a.y;
        if (s.x > -a.x) p.x -= s.x + a.x;
    }
    node.SetLocalPosition({p.x, p.y, 0});
}

void EquipmentDetailUI::ShowUnequipButton(bool show) {
    if (engine::Button* b = unequipBtn.Get()) b->GetNode().SetActive(show);
}

void EquipmentDetailUI::CloseNextFrame() {
    // Arming again starts the wait over.
    closeArmed_ = true;
    closeWaited_ = false;
}

void EquipmentDetailUI::OnClickUpgrade() {
    if (EquipmentSystem* system = equipment_parts::Battle<EquipmentSystem>())
        system->CollectMergePartners(shownItem_, false);
}

void EquipmentDetailUI::OnClickUnequip() {
    // Works on the role and slot given to the role overload of Setup, not on shownItem_. The role
    // is held weakly and locked just for this call.
    if (EquipmentSystem* system = equipment_parts::Battle<EquipmentSystem>())
        system->UnequipSlotToBag(role_.lock(), slot_);
}

void EquipmentDetailUI::OnClickClose() {
    engine::CanvasGroup* group = frameCanvas.Get();
    equipment_parts::StopFade(group);
    // The callback runs after this method has returned, so it reaches the screen through a
    // reference that turns null if the screen is destroyed during the fade.
    engine::ComponentRef<UIBase> self(this);
    equipment_parts::Fade(group, 0.0f, [self] {
        if (UIBase* screen = self.Get()) screen->Close();
    });
}

}  // namespace quillfen
