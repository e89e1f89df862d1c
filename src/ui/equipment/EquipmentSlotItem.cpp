/*
 * Shows one equipment slot of a role and turns its taps into the matching screen. Setup derives
 * the state from the role's slot count, the side it stands on and the item worn; the click
 * handlers then act on that state. Event listeners added in Awake run Setup again when the slot or
 * the number of slots changes. The role is held weakly, so a slot does not keep it alive.
 */
#include "ui/equipment/EquipmentSlotItem.h"

#include "battle/board/GridCell.h"
#include "battle/role/EquipmentItem.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/RoleEquipment.h"
#include "battle/world/RunStats.h"
#include "core/CurrencyType.h"
#include "core/Localization.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/ui/RectTransform.h"
#include "run/equipment/EquipmentEventKeys.h"
#include "run/equipment/EquipmentSystem.h"
#include "ui/equipment/EquipRoleItem.h"
#include "ui/equipment/EquipmentChoseUI.h"
#include "ui/equipment/EquipmentDetailUI.h"
#include "ui/equipment/EquipmentScreenParts.h"
#include "ui/framework/ResourceDialogUI.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/ItemView.h"

namespace quillfen {

void EquipmentSlotItem::BindReferences(engine::PrefabReferences& r) {
    r.Bind("iconImg", iconImg);
    if (r.Has("unlockMark")) r.Bind("unlockMark", unlockMark);
}

void EquipmentSlotItem::Awake() {
    listeners_.Add(EquipmentEventKeys::SlotChanged, this, &EquipmentSlotItem::OnEquipmentChanged);
    listeners_.Add(EquipmentEventKeys::SlotUnlocked, this, &EquipmentSlotItem::OnSlotUnlocked);
}

void EquipmentSlotItem::Start() {
    BindButton();
}

// Setup may come before Start: whichever runs binds anew, and the slot's button keeps one action.
void EquipmentSlotItem::BindButton() {
    // Clearing first keeps a second call from adding a second click action, which would open the
    // screens twice for one tap.
    buttons_.Clear();
    button_ = engine::ComponentRef<engine::Button>(GetNode().GetComponent<engine::Button>());
    buttons_.Click(button_.Get(), [this] { OnClickEquipmentSlot(); });
}

// A copy dropped without being destroyed (a template instantiated and let go) still leaves the event centre.
EquipmentSlotItem::~EquipmentSlotItem() {
    // Once OnDestroy has run, the listener list is empty and this call returns at once.
    EquipmentSlotItem::OnDestroy();
}

void EquipmentSlotItem::OnDestroy() {
    if (listeners_.Empty()) return;
    listeners_.Clear();
}

ItemView* EquipmentSlotItem::View() const {
    const engine::Node* node = itemView_.Get();
    return node ? node->GetComponent<ItemView>() : nullptr;
}

// A role whose cell is missing or is not a GridCell counts as not on the player's side, so it gets
// no slot for sale and its empty slots take no taps.
bool EquipmentSlotItem::OnPlayerSide(const RoleEntity& role) const {
    const auto* cell = dynamic_cast<const GridCell*>(role.GetGridCell());
    return cell && (cell->GetKind() == CellKind::keep || cell->GetKind() == CellKind::player);
}

// The view is hidden, not destroyed, so the next item worn here reuses it.
void EquipmentSlotItem::HideView() {
    if (engine::Node* node = itemView_.Get()) node->SetActive(false);
}

void EquipmentSlotItem::Setup(const std::shared_ptr<RoleEntity>& role, int slot) {
    BindButton();
    role_ = role;
    slot_ = slot;
    engine::Button* button = button_.Get();
    engine::Image* overlay = iconImg.Get();
    const int count = role ? role->GetEquipment().GetSlotCount() : 0;
    const bool playerSide = role && OnPlayerSide(*role);
    // Just the first slot past the usable ones is for sale. With 3 usable slots on the player's
    // side, slots 0 to 2 hold items or are empty, slot 3 is for sale and slot 4 is locked. For a
    // role elsewhere, slot 3 is locked too.
    const bool forSale = slot == count && playerSide;
    if (engine::Node* mark = unlockMark.Get()) mark->SetActive(forSale);
    if (slot < count) {
        if (overlay) overlay->GetNode().SetActive(false);
        if (const std::shared_ptr<EquipmentItem> worn = role->GetEquipment().GetEquipmentAt(slot)) {
            if (button) button->SetInteractable(true);
            state_ = SlotState::used;
            ItemView* view = View();
            // The view is made at the first item and kept. Its click callback is set once and
            // still fits after later setups, because the handler reads role_ and slot_ at the time
            // of the tap.
            if (!view && (view = equipment_parts::MakeItemView(GetNode()))) {
                itemView_ = view->GetNode().Handle();
                view->onClickEvent = [this](engine::Node* clicked, const std::shared_ptr<EquipmentItem>& worn) {
                    return OnClickEquippedItem(clicked, worn);
                };
                if (auto* rect = engine::RectTransform::Of(&view->GetNode())) {
                    rect->SetSizeDelta({kItemViewSize, kItemViewSize});
                }
            }
            if (view) {
                view->GetNode().SetActive(true);
                view->Setup(*worn);
                view->ExtraInfo = worn;
            }
            // Returning here skips the HideView at the end, which the three states without an item
            // need to remove a former item's view.
            return;
        }
        if (button) button->SetInteractable(playerSide);
        state_ = SlotState::empty;
    } else if (forSale) {
        if (button) button->SetInteractable(true);
        if (overlay) overlay->GetNode().SetActive(true);
        equipment_parts::SetSprite(overlay, EquipRoleItem::kUnlockSprite);
        state_ = SlotState::readyForUnlock;
    } else {
        if (button) button->SetInteractable(false);
        if (overlay) overlay->GetNode().SetActive(true);
        equipment_parts::SetSprite(overlay, EquipRoleItem::kLockSprite);
        state_ = SlotState::locked;
    }
    HideView();
}

// In the used state neither branch applies, so a tap on the slot's own button just runs
// onClickItem and plays the sound. The item view's tap goes to OnClickEquippedItem.
void EquipmentSlotItem::OnClickEquipmentSlot() {
    if (state_ == SlotState::readyForUnlock) {
        EquipmentSystem* system = equipment_parts::Battle<EquipmentSystem>();
        auto* dialog = UIManager::Open<ResourceDialogUI>();
        if (system && dialog) {
            const RunStats* stats = equipment_parts::Stats();
            dialog->Setup(
                Localization::GetText("UI_Equipment_unlock"),
                Localization::GetMultilineText("UI_Equipment_unlockDetail"), Localization::GetText("UI_Confirm"),
                system->GetExtraSlotCost(), stats ? stats->GetCoin() : 0,
                [] {
                    // The system is looked up again on confirming, since the dialog may stay open
                    // longer than the pointer fetched above is valid.
                    if (auto* s = equipment_parts::Battle<EquipmentSystem>()) s->UnlockSlot();
                    return true;
                },
                nullptr, CurrencyType::GameGold, false);
        }
    } else if (state_ == SlotState::empty) {
        if (auto* chose = UIManager::Open<EquipmentChoseUI>()) chose->Setup(role_.lock(), slot_);
    }
    if (onClickItem) onClickItem(&GetNode());
    equipment_parts::PlaySound("UI_CommonOpen");
}

// The popup opens at the tapped node, or at the slot itself when no node is given. The choice
// screen closes, as it may still be open for another slot.
bool EquipmentSlotItem::OnClickEquippedItem(engine::Node* clicked, const std::shared_ptr<EquipmentItem>& /*worn*/) {
    if (auto* detail = UIManager::Open<EquipmentDetailUI>()) {
        detail->Setup(role_.lock(), slot_, clicked ? clicked->Position() : GetNode().Position());
    }
    UIManager::Close<EquipmentChoseUI>();
    if (onClickItem) onClickItem(clicked);
    return true;
}

void EquipmentSlotItem::OnEquipmentChanged(const std::shared_ptr<RoleEntity>& role, int slot) {
    const std::shared_ptr<RoleEntity> mine = role_.lock();
    // The event reaches every slot of every role, so both the role and the index must match.
    if (role && mine && role == mine && slot == slot_) Setup(mine, slot_);
}

void EquipmentSlotItem::OnSlotUnlocked(int index) {
    // A purchase changes two slots: the one bought and the one after it, which is now next for
    // sale. When index 3 is unlocked, slots 3 and 4 set themselves up again and the others ignore
    // it.
    if (index != slot_ && index + 1 != slot_) return;
    if (const std::shared_ptr<RoleEntity> mine = role_.lock()) Setup(mine, slot_);
}

}  // namespace quillfen
