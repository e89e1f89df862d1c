/*
 * OnOpen reads the bag, fills the recycling list from it, sets up the shop panel and subscribes to
 * bag changes; OnClose ends the subscriptions and closes the popups opened from here. Cells are
 * filled on demand by index from the bag vector, so that pointer must be current before the list
 * is told of a change. A tap opens the detail popup with a sell action, which comes back through
 * the static SellItem and needs no screen instance.
 */
#include "ui/equipment/EquipmentBagUI.h"

#include <cmath>

#include "battle/role/EquipmentItem.h"
#include "config/EquipmentCfg.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/ui/RectTransform.h"
#include "run/equipment/EquipmentEventKeys.h"
#include "run/equipment/EquipmentSystem.h"
#include "run/shop/IModeCoins.h"
#include "ui/equipment/EquipRoleUI.h"
#include "ui/equipment/EquipmentBagShopGroup.h"
#include "ui/equipment/EquipmentDetailUI.h"
#include "ui/equipment/EquipmentScreenParts.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/ItemView.h"

namespace quillfen {

void BagItemSellAction::Sell() const {
    EquipmentBagUI::SellItem(item);
}

void EquipmentBagUI::SellItem(const std::shared_ptr<EquipmentItem>& item) {
    EquipmentSystem* system = equipment_parts::Battle<EquipmentSystem>();
    if (system && item && system->RemoveFromBag(item)) {
        if (IModeCoins* coins = equipment_parts::Coins()) coins->GainCoin(item->GetCfg().sellPrice);
    }
    if (auto* roles = UIManager::Open<EquipRoleUI>()) roles->Setup();
    if (UIManager::Get<EquipmentDetailUI>()) UIManager::Close<EquipmentDetailUI>();
}

void EquipmentBagUI::BindReferences(engine::PrefabReferences& r) {
    r.Bind("bagList", bagList);
    r.Bind("grid", grid);
    r.Bind("detailPos", detailPos);
    r.Bind("equipmentSelect", equipmentSelect);
    r.Bind("equipmentBagShopGroup", equipmentBagShopGroup);
    // These two are bound only when the layout has them.
    if (r.Has("closeBtn")) r.Bind("closeBtn", closeBtn);
    if (r.Has("emptyTip")) r.Bind("emptyTip", emptyTip);
}

void EquipmentBagUI::Awake() {
    buttons_.Click(closeBtn.Get(), [this] { Close(); });
}

void EquipmentBagUI::OnCreated() {
    UIBase::OnCreated();
    list_ = engine::ComponentRef<engine::RecyclingList>(
        equipment_parts::MakeScrollList(bagList.Get(), kCellsPerLine, kCellSpacing));
}

void EquipmentBagUI::ReadBag() {
    // This keeps the address of the vector GetBag hands out, not a copy, so it must not be used
    // beyond the equipment system's life. Without a system it is null, which the readers here
    // treat as an empty bag.
    bag_ = equipmentSystem_ ? &equipmentSystem_->GetBag() : nullptr;
    ShowEmptyTip();
}

void EquipmentBagUI::ShowEmptyTip() {
    if (engine::Node* tip = emptyTip.Get()) tip->SetActive(!bag_ || bag_->empty());
}

void EquipmentBagUI::OnOpen() {
    equipmentSystem_ = equipment_parts::Battle<EquipmentSystem>();
    ReadBag();
    HideSelect();
    if (engine::RecyclingList* list = list_.Get()) {
        // The fill callback goes in before Initialize, so it is there when the first cells are
        // wanted; the bag was read above because both the count and the cells come from it.
        list->SetFillCallback([this](engine::Node& cell, int index) { OnInitCell(cell, index); });
        list->Initialize(bag_ ? static_cast<int>(bag_->size()) : 0);
        list->SetScrollCallback([this](engine::Vector2 p) { OnScrollChanged(p); });
    }
    if (EquipmentBagShopGroup* shop = equipmentBagShopGroup.Get()) shop->Setup();
    // Added at each opening and cleared in OnClose, so one bag change is handled once. What
    // changes while the screen is closed is picked up by the next ReadBag.
    listeners_.Add(EquipmentEventKeys::BagInserted, this, &EquipmentBagUI::OnBagItemAdded);
    listeners_.Add(EquipmentEventKeys::BagRemoved, this, &EquipmentBagUI::OnBagItemRemoved);
    equipment_parts::PlaySound("UI_CommonOpen");
}

void EquipmentBagUI::OnClose() {
    if (!listeners_.Empty()) {
        listeners_.Clear();
    }
    if (UIManager::IsOpen<EquipmentDetailUI>()) {
        // The popup's own close handler lets it fade out instead of vanishing.
        if (auto* detail = UIManager::Get<EquipmentDetailUI>()) detail->OnClickClose();
    }
    if (UIManager::IsOpen<EquipRoleUI>()) {
        if (auto* roles = UIManager::Get<EquipRoleUI>()) roles->OnClickClose();
    }
    BattleRuntime::PlaySoundWithCooldown("UI_CommonClose", equipment_parts::kFadeSeconds);
}

void EquipmentBagUI::OnInitCell(engine::Node& cell, int index) {
    cell.SetActive(true);
    // Cells are recycled, so one may already carry a view from an earlier index; a new view is
    // made only when none is found.
    ItemView* view = cell.GetComponentInChildren<ItemView>(true);
    if (!view) view = equipment_parts::MakeItemView(cell);
    if (!view) return;
    // With five items the indexes 0 to 4 show an item, and 5 or -1 gives an emptied view instead
    // of a read outside the vector.
    if (!bag_ || index < 0 || index >= static_cast<int>(bag_->size())) {
        equipment_parts::Empty(*view);
        return;
    }
    const std::shared_ptr<EquipmentItem>& item = (*bag_)[static_cast<std::size_t>(index)];
    view->Setup(*item);
    view->ExtraInfo = item;
    // The click passes on the item and not its index, because an insertion or removal shifts the
    // indexes of the items behind it.
    view->onClickEvent = [this](engine::Node* tapped, const std::shared_ptr<EquipmentItem>& held) {
        return OnClickBagItem(tapped, held);
    };
}

void EquipmentBagUI::OnScrollChanged(engine::Vector2 position) {
    // Measured from the last accepted position, not the last report, so slow scrolling adds up:
    // from 0, reports of 0.04 and 0.08 change nothing, and 0.12 hides the marker and becomes the
    // new base.
    if (std::fabs(position.y - lastScrollPosition_.y) > 0.1f) {
        lastScrollPosition_ = position;
        HideSelect();
    }
}

void EquipmentBagUI::OnBagItemAdded(int index) {
    HideSelect();
    // The vector and the empty line are brought up to date before the list changes, since filling
    // the new cell reads bag_.
    ReadBag();
    if (engine::RecyclingList* list = list_.Get()) list->Insert(index);
}

void EquipmentBagUI::OnBagItemRemoved(int index) {
    HideSelect();
    ReadBag();
    if (engine::RecyclingList* list = list_.Get()) list->Delete(index);
}

bool EquipmentBagUI::OnClickBagItem(engine::Node* cell, const std::shared_ptr<EquipmentItem>& held) {
    // Held apart from the view, which the screens opened below may set up again.
    const std::shared_ptr<EquipmentItem> item = held;
    if (!item || !cell) return true;
    const engine::Vector3 position = cell->Position();
    engine::Vector2 size{0, 0};
    if (const engine::RectTransform* rect = engine::RectTransform::Of(cell)) size = rect->SizeDelta();
    if (auto* detail = UIManager::Open<EquipmentDetailUI>()) {
        // The action shares ownership of the item, so the item stays alive as long as the popup
        // keeps the sell callback.
        const BagItemSellAction action{item};
        // The offset is half the cell to the left and half up: a cell of 100 by 80 gives (-50, 40,
        // 0). A cell without a rect gives no offset.
        detail->Setup(item, [action] { action.Sell(); }, item->GetCfg().sellPrice, position,
                      {-0.5f * size.x, 0.5f * size.y, 0});
        // Must follow Setup, which places the frame anew and would undo the correction.
        KeepBelowHeader(*detail);
    }
    if (auto* roles = UIManager::Open<EquipRoleUI>()) roles->Setup(item);
    if (engine::Node* marker = equipmentSelect.Get()) {
        marker->SetActive(true);
        // Laid out once before the move: a mark shown for the first time would take its template place at
        // its first layout, over the move.
        if (const engine::RectTransform* rect = engine::RectTransform::Of(marker)) rect->Resolve();
        marker->SetPosition(position);
    }
    equipment_parts::PlaySound("UI_CommonOpen");
    return true;
}

void EquipmentBagUI::KeepBelowHeader(EquipmentDetailUI& detail) const {
    // The popup opens above its cell, so over a cell of the first rows it would rise over the bag's header (its
    // title and close) above the list: it opens no higher than the list's top edge.
    engine::Node* frame = detail.Frame();
    const engine::RectTransform* list = engine::RectTransform::Of(bagList.Get());
    const engine::RectTransform* rect = engine::RectTransform::Of(frame);
    if (!list || !rect) return;
    list->ResolveChain();
    rect->ResolveChain();
    // Both tops are compared in world space after their layouts are resolved. A popup top at 620
    // over a list top at 600 rises by 20 and moves down 20; a top at 580 gives -20 and stays.
    const float rise = rect->GetWorldCorners()[1].y - list->GetWorldCorners()[1].y;
    if (rise > 0) frame->SetPosition(frame->Position() - engine::Vector3{0, rise, 0});
}

void EquipmentBagUI::HideSelect() {
    if (engine::Node* marker = equipmentSelect.Get()) marker->SetActive(false);
}

}  // namespace quillfen
