/*
 * Setup names the role and slot to fill, OnOpen lists the bag, a tap remembers an item, and the
 * equip button passes all three to the equipment system before the screen fades out. The list
 * reads the system's bag vector by index, and the bag events keep the two in step between OnOpen
 * and OnClose. Closing by button is delayed: the screen closes only when the fade has ended.
 */
#include "ui/equipment/EquipmentChoseUI.h"

#include <cmath>

#include "battle/role/EquipmentItem.h"
#include "battle/role/RoleEntity.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/ui/RectTransform.h"
#include "run/equipment/EquipmentEventKeys.h"
#include "run/equipment/EquipmentSystem.h"
#include "ui/equipment/EquipmentBagUI.h"
#include "ui/equipment/EquipmentScreenParts.h"
#include "ui/widgets/ItemView.h"

namespace quillfen {

void EquipmentChoseUI::BindReferences(engine::PrefabReferences& r) {
    r.Bind("itemList", itemList);
    r.Bind("item", item);
    r.Bind("selectGroup", selectGroup);
    r.Bind("frameCanvas", frameCanvas);
    r.Bind("equipBtn", equipBtn);
    if (r.Has("closeBtn")) r.Bind("closeBtn", closeBtn);
}

void EquipmentChoseUI::Awake() {
    buttons_.Click(equipBtn.Get(), [this] { OnClickEquip(); });
    buttons_.Click(closeBtn.Get(), [this] { OnClickClose(); });
}

void EquipmentChoseUI::OnCreated() {
    UIBase::OnCreated();
    list_ = engine::ComponentRef<engine::RecyclingList>(
        equipment_parts::MakeScrollList(itemList.Get(), EquipmentBagUI::kCellsPerLine, EquipmentBagUI::kCellSpacing));
}

void EquipmentChoseUI::ReadBag() {
    // Points at the vector GetBag hands out, without copying it; null without a system, and the
    // list then starts with no cells.
    bagItems_ = equipmentSystem_ ? &equipmentSystem_->GetBag() : nullptr;
}

void EquipmentChoseUI::OnOpen() {
    equipmentSystem_ = equipment_parts::Battle<EquipmentSystem>();
    // This view is only a template; the cells carry their own views.
    if (ItemView* view = item.Get()) view->GetNode().SetActive(false);
    if (engine::Node* marker = selectGroup.Get()) marker->SetActive(false);
    ReadBag();
    if (engine::RecyclingList* list = list_.Get()) {
        list->SetFillCallback([this](engine::Node& cell, int index) { InitializeListItem(cell, index); });
        list->Initialize(bagItems_ ? static_cast<int>(bagItems_->size()) : 0);
        list->SetScrollCallback([this](engine::Vector2 p) { OnListScrolled(p); });
    }
    listeners_.Add(EquipmentEventKeys::BagInserted, this, &EquipmentChoseUI::OnBagItemAdded);
    listeners_.Add(EquipmentEventKeys::BagRemoved, this, &EquipmentChoseUI::OnBagItemRemoved);
}

void EquipmentChoseUI::OnClose() {
    if (listeners_.Empty()) return;
    listeners_.Clear();
}

void EquipmentChoseUI::Setup(const std::shared_ptr<RoleEntity>& role, int slot) {
    // A fade-out from an earlier OnClickClose may still be running, and its end would close the
    // screen just set up again.
    equipment_parts::StopFade(frameCanvas.Get());
    // Held weakly, so an open screen does not keep a role alive that the battle has dropped.
    role_ = role;
    slot_ = slot;
}

void EquipmentChoseUI::InitializeListItem(engine::Node& cell, int index) {
    cell.SetActive(true);
    ItemView* view = cell.GetComponentInChildren<ItemView>(true);
    if (!view) view = equipment_parts::MakeItemView(cell);
    if (!view) return;
    if (!bagItems_ || index < 0 || index >= static_cast<int>(bagItems_->size())) {
        equipment_parts::Empty(*view);
        return;
    }
    const std::shared_ptr<EquipmentItem>& shown = (*bagItems_)[static_cast<std::size_t>(index)];
    view->Setup(*shown);
    view->ExtraInfo = shown;
    // The parameter hides the member of the same name: what is passed on is the tapped equipment,
    // not the template view.
    view->onClickEvent = [this](engine::Node* tapped, const std::shared_ptr<EquipmentItem>& item) {
        return OnClickListItem(tapped, item);
    };
}

bool EquipmentChoseUI::OnClickListItem(engine::Node* view, const std::shared_ptr<EquipmentItem>& item) {
    selectedItem_ = item;
    if (engine::Node* marker = selectGroup.Get(); marker && view) {
        marker->SetActive(true);
        // Laid out once before the move: a mark shown for the first time would take its template place at
        // its first layout, over the move.
        if (const engine::RectTransform* rect = engine::RectTransform::Of(marker)) rect->Resolve();
        // The drop is taken in the view's own space, so it scales with the view: at a scale of 0.5
        // the marker sits 13.475 below the pivot.
        marker->SetPosition(view->TransformPoint({0, -kMarkerDrop, 0}));
    }
    equipment_parts::PlaySound("UI_CommonOpen");
    // Not handled: the item view goes on and opens the item's tip.
    return false;
}

void EquipmentChoseUI::OnListScrolled(engine::Vector2 position) {
    // The marker is placed only by a tap and nothing here moves it along with its cell, so a
    // vertical move of more than 0.1 since the last accepted position hides it.
    if (std::fabs(position.y - lastScrollPosition_.y) > 0.1f) {
        lastScrollPosition_ = position;
        if (engine::Node* marker = selectGroup.Get()) marker->SetActive(false);
    }
}

void EquipmentChoseUI::OnBagItemAdded(int index) {
    // Read before the list is told, because filling a cell looks the index up in bagItems_.
    ReadBag();
    if (engine::RecyclingList* list = list_.Get()) list->Insert(index);
}

void EquipmentChoseUI::OnBagItemRemoved(int index) {
    ReadBag();
    if (engine::RecyclingList* list = list_.Get()) list->Delete(index);
}

void EquipmentChoseUI::OnClickEquip() {
    // The result is not looked at: the screen closes whether or not the item went into the slot.
    if (equipmentSystem_) equipmentSystem_->EquipFromBag(role_.lock(), selectedItem_, slot_);
    if (engine::Node* marker = selectGroup.Get()) marker->SetActive(false);
    OnClickClose();
}

void EquipmentChoseUI::OnClickClose() {
    engine::CanvasGroup* group = frameCanvas.Get();
    equipment_parts::StopFade(group);
    // The fade outlives this call, so its callback holds a component reference instead of the bare
    // pointer; if the screen is gone by then, Get gives null and nothing is closed.
    engine::ComponentRef<UIBase> self(this);
    equipment_parts::Fade(group, 0.0f, [self] {
        if (UIBase* screen = self.Get()) screen->Close();
    });
}

}  // namespace quillfen
