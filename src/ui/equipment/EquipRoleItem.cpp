/*
 * Drives one role row: Setup stores the role and the offered item, Refresh draws the slots from
 * the role's equipment, and the button handlers pass equip, unequip and unlock requests to the
 * EquipmentSystem. Slot events come back through the event centre and run Setup again, so the
 * drawing follows the role's state. The stored item is either the one the list offers or the worn
 * one tapped last, and the visible button tells which action applies to it. The role is held
 * weakly, so code that needs it locks it first and stops when it is gone.
 */
#include "ui/equipment/EquipRoleItem.h"

#include <string>

#include "battle/role/EquipmentItem.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/RoleEquipment.h"
#include "battle/world/RunStats.h"
#include "core/CurrencyType.h"
#include "core/Localization.h"
#include "engine/prefab/PrefabReferences.h"
#include "run/equipment/EquipmentEventKeys.h"
#include "run/equipment/EquipmentSystem.h"
#include "ui/equipment/EquipmentDetailUI.h"
#include "ui/equipment/EquipmentScreenParts.h"
#include "ui/equipment/EquipmentTipUI.h"
#include "ui/framework/ResourceDialogUI.h"
#include "ui/framework/UIManager.h"
#include "ui/roles/RoleView.h"
#include "ui/widgets/ItemView.h"

namespace quillfen {

namespace {

// The button sits on the same node as the lock image. Gives null when the reference is empty or
// the node has no Button.
engine::Button* LockButton(const engine::ComponentRef<engine::Image>& lock) {
    const engine::Image* image = lock.Get();
    return image ? image->GetNode().GetComponent<engine::Button>() : nullptr;
}

}  // namespace

void EquipRoleItem::BindReferences(engine::PrefabReferences& r) {
    r.Bind("roleView", roleView);
    r.BindList("items", items);
    r.BindList("locks", locks);
    r.Bind("equipBtn", equipBtn);
    r.Bind("unequipBtn", unequipBtn);
    r.Bind("equipTip", equipTip);
}

void EquipRoleItem::Awake() {
    listeners_.Add(EquipmentEventKeys::SlotChanged, this, &EquipRoleItem::OnRoleEquipmentChanged);
    listeners_.Add(EquipmentEventKeys::SlotUnlocked, this, &EquipRoleItem::OnSlotUnlocked);
    buttons_.Click(equipBtn.Get(), [this] { OnClickEquipBtn(); });
    buttons_.Click(unequipBtn.Get(), [this] { OnClickUnequipBtn(); });
}

// A copy dropped without being destroyed (a template instantiated and let go) still leaves the event centre.
EquipRoleItem::~EquipRoleItem() {
    // Virtual dispatch does not reach a derived class from a destructor; the qualified name says
    // so openly.
    EquipRoleItem::OnDestroy();
}

void EquipRoleItem::OnDestroy() {
    // Both the engine's callback and the destructor come through here, so the second pass finds
    // nothing left to do.
    if (listeners_.Empty()) return;
    listeners_.Clear();
}

void EquipRoleItem::Setup(const std::shared_ptr<EquipmentItem>& equipment, const std::shared_ptr<RoleEntity>& role) {
    role_ = role;
    if (equipment) {
        equipment_ = equipment;
        ShowEquipBtn(true);
    } else {
        // The stored item is left as it is, so a later slot event can offer it again through
        // Setup.
        ShowBtns(false);
    }
    Refresh();
}

void EquipRoleItem::Refresh() {
    const std::shared_ptr<RoleEntity> role = role_.lock();
    // With the role gone the row keeps its last drawing.
    if (!role) return;
    if (RoleView* view = roleView.Get()) view->Setup(role->GetCfg(), false);
    const RoleEquipment& slots = role->GetEquipment();
    // Slots below n are open, slot n is the one that can be bought next, and those above are
    // locked. With n = 2, slots 0 and 1 are open, 2 shows the unlock sprite and takes taps, and 3
    // to 5 show the lock sprite.
    const int n = slots.GetSlotCount();
    // Dropped before the loop, since the purchasable slot moves on after each unlock and repeated
    // refreshes must not pile up handlers.
    lockButtons_.Clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int slot = static_cast<int>(i);
        ItemView* view = items[i].Get();
        engine::Image* lock = i < locks.size() ? locks[i].Get() : nullptr;
        // The template's lists may differ in length; a slot without a lock entry is drawn without
        // one.
        engine::Button* lockButton = i < locks.size() ? LockButton(locks[i]) : nullptr;
        // A locked slot lies under its lock, which takes the taps: only an open slot is a button.
        if (auto* slotButton = view ? view->GetNode().GetComponent<engine::Button>() : nullptr) {
            slotButton->SetInteractable(slot < n);
        }
        if (slot < n) {
            if (lock) lock->GetNode().SetActive(false);
            if (!view) continue;
            if (const std::shared_ptr<EquipmentItem> worn = slots.GetEquipmentAt(slot)) {
                view->Setup(*worn);
                // The view carries the worn item so that the unequip handler can find its slot
                // again by pointer.
                view->ExtraInfo = worn;
                view->onClickEvent = [this](engine::Node* tapped, const std::shared_ptr<EquipmentItem>& item) {
                    return OnClickItem(tapped, item);
                };
            } else {
                equipment_parts::Empty(*view);
            }
            continue;
        }
        if (lock) {
            lock->GetNode().SetActive(true);
            equipment_parts::SetSprite(lock, slot == n ? kUnlockSprite : kLockSprite);
        }
        if (lockButton) {
            lockButton->SetInteractable(slot == n);
            if (slot == n) lockButtons_.Click(lockButton, [this] { OnClickUnLockButton(); });
        }
        if (view) equipment_parts::Empty(*view);
    }
}

void EquipRoleItem::ShowBtns(bool show) {
    if (engine::Button* b = equipBtn.Get()) b->GetNode().SetActive(show);
    if (engine::Button* b = unequipBtn.Get()) b->GetNode().SetActive(show);
}

void EquipRoleItem::ShowEquipBtn(bool show) {
    if (engine::Button* b = equipBtn.Get()) b->GetNode().SetActive(show);
    // One of the two buttons shows and the other hides; hiding both takes ShowBtns(false).
    if (engine::Button* b = unequipBtn.Get()) b->GetNode().SetActive(!show);
}

void EquipRoleItem::ShowUnEquipBtn(bool show) {
    ShowEquipBtn(!show);
}

bool EquipRoleItem::OnClickItem(engine::Node* /*view*/, const std::shared_ptr<EquipmentItem>& item) {
    // Must run first: the role panel's callback hides the buttons of all rows, this one included,
    // and would hide the unequip button shown next.
    if (onEquipClick) onEquipClick();
    ShowUnEquipBtn(true);
    equipment_ = item;
    if (equipment_) {
        if (auto* tip = UIManager::Open<EquipmentTipUI>()) {
            const engine::Node* anchor = equipTip.Get();
            // Without an anchor in the template the tip opens at the row's own position.
            tip->Setup(equipment_->GetCfg(), anchor ? anchor->Position() : GetNode().Position());
        }
    }
    if (UIManager::Get<EquipmentDetailUI>()) UIManager::Close<EquipmentDetailUI>();
    return true;
}

void EquipRoleItem::OnClickEquipBtn() {
    EquipmentSystem* system = equipment_parts::Battle<EquipmentSystem>();
    // Copies: a successful equip rebuilds this row (and may hide it) inside the call.
    const std::shared_ptr<RoleEntity> role = role_.lock();
    const std::shared_ptr<EquipmentItem> item = equipment_;
    const std::function<void()> done = onEquipDone;
    const bool ok = system && role && system->EquipFromBag(role, item, -1);
    // Runs after the equip call, because the rebuild inside it shows the equip button again and
    // the panel's callback then hides it.
    if (ok && done) done();
    // The detail screen closes even when the equip was refused.
    if (UIManager::Get<EquipmentDetailUI>()) UIManager::Close<EquipmentDetailUI>();
}

void EquipRoleItem::OnClickUnequipBtn() {
    EquipmentSystem* system = equipment_parts::Battle<EquipmentSystem>();
    const std::shared_ptr<RoleEntity> role = role_.lock();
    const std::shared_ptr<EquipmentItem> item = equipment_;
    // A refused unequip leaves the row and its buttons as they were.
    if (!system || !role || !system->UnequipToBag(role, item)) return;
    const int n = role->GetEquipment().GetSlotCount();
    for (std::size_t i = 0; i < items.size() && static_cast<int>(i) < n; ++i) {
        ItemView* view = items[i].Get();
        // Matched by identity, so a second item of the same kind in another slot is untouched.
        // Testing ExtraInfo first keeps a view without an item from matching.
        if (view && view->ExtraInfo && view->ExtraInfo == item) equipment_parts::Empty(*view);
    }
    if (onEquipDone) onEquipDone();
}

void EquipRoleItem::OnClickUnLockButton() {
    EquipmentSystem* system = equipment_parts::Battle<EquipmentSystem>();
    auto* dialog = UIManager::Open<ResourceDialogUI>();
    if (!system || !dialog) return;
    const RunStats* stats = equipment_parts::Stats();
    dialog->Setup(
        Localization::GetText("UI_Equipment_unlock"), Localization::GetMultilineText("UI_Equipment_unlockDetail"),
        Localization::GetText("UI_Confirm"), system->GetExtraSlotCost(), stats ? stats->GetCoin() : 0,
        [] {
            // The system is looked up again on confirmation, and nothing is captured, because the
            // dialog may outlast both this row and the battle it was opened in.
            if (auto* s = equipment_parts::Battle<EquipmentSystem>()) s->UnlockSlot();
            return true;
        },
        nullptr, CurrencyType::GameGold, true);
}

void EquipRoleItem::OnRoleEquipmentChanged(const std::shared_ptr<RoleEntity>& role, int /*slot*/) {
    const std::shared_ptr<RoleEntity> mine = role_.lock();
    // Every row hears every role's change, so rows of other roles drop it here. Passing the stored
    // item back keeps the offer alive across the redraw.
    if (role && mine && role == mine) Setup(equipment_, mine);
}

void EquipRoleItem::OnSlotUnlocked(int /*slot*/) {
    // The event carries no role, so each row with a living role redraws and moves its purchasable
    // slot on.
    if (const std::shared_ptr<RoleEntity> mine = role_.lock()) Setup(equipment_, mine);
}

}  // namespace quillfen
