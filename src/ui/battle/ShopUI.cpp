/*
 * Draws the shop's offers, lock state and refresh price colour, and passes the lock and refresh
 * taps to the battle shop. The state itself stays in the shop system: each redraw reads it from
 * there. Opening subscribes to offer and coin changes, makes sure the slots have an offer view and
 * then draws everything once; later events redraw only the slot or colour concerned.
 */
#include "ui/battle/ShopUI.h"

#include <map>

#include "battle/board/BoardSystem.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/BattleMono.h"
#include "battle/world/RunEventKeys.h"
#include "core/Localization.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabProperties.h"
#include "engine/prefab/PrefabReferences.h"
#include "run/shop/BattleShopSystem.h"
#include "run/shop/ShopEventKeys.h"
#include "ui/battle/IShopOfferSlot.h"
#include "ui/shop/ShopItem.h"

namespace quillfen {
namespace {

// Without a board the map is empty, so the slots are still set up.
std::map<std::string, int> OwnedCounts() {
    const BoardSystem* board = BattleRuntime::GetOptionalSystem<BoardSystem>();
    return board ? board->CountPlayerRoles() : std::map<std::string, int>{};
}

}  // namespace

void ShopUI::ReadProperties(const engine::PrefabProperties& p) {
    UIBase::ReadProperties(p);
    lockSprite = p.GetString("lockSprite", "");
    unLockSprite = p.GetString("unLockSprite", "");
}

void ShopUI::BindReferences(engine::PrefabReferences& r) {
    r.BindList("shopItems", shopItems);
    r.Bind("refreshBtn", refreshBtn);
    r.Bind("refreshTxt", refreshTxt);
    r.Bind("lockBtn", lockBtn);
    r.Bind("lockImg", lockImg);
    r.Bind("lockTxt", lockTxt);
}

IShopOfferSlot* ShopUI::Slot(std::size_t index) const {
    engine::Node* node = index < shopItems.size() ? shopItems[index].Get() : nullptr;
    // Tried in order: the node's own components first, then those of its direct children. Deeper
    // nodes are not searched, and null means that the slot has no offer view.
    if (!node) return nullptr;
    // The slot's own offer view, or the offer item placed under it.
    for (const auto& component : node->Components()) {
        if (auto* slot = dynamic_cast<IShopOfferSlot*>(component.get())) return slot;
    }
    for (const auto& child : node->Children()) {
        for (const auto& component : child->Components()) {
            if (auto* slot = dynamic_cast<IShopOfferSlot*>(component.get())) return slot;
        }
    }
    return nullptr;
}

void ShopUI::PlaceOfferItems() {
    // A slot of the template that holds no offer view gets the shop's offer item.
    for (std::size_t i = 0; i < shopItems.size(); ++i) {
        engine::Node* node = shopItems[i].Get();
        // Slot finds an item placed on an earlier open, so opening the shop again does not add a
        // second one.
        if (node && !Slot(i)) ShopItem::Create(*node);
    }
}

void ShopUI::OnOpen() {
    UIBase::OnOpen();
    listeners_.Add(ShopEventKeys::OfferChanged, this, &ShopUI::ObserverRefreshItem);
    listeners_.Add(RunEventKeys::CoinChanged, this, &ShopUI::ObserverRefreshCoin);
    engine::ComponentRef<UIBase> self(this);
    // Bound on every open; the helper clears the previous binding first, so one tap runs one
    // handler.
    buttons_.Click(refreshBtn.Get(), [self] {
        if (auto* shop = dynamic_cast<ShopUI*>(self.Get())) shop->OnClickRefresh();
    });
    buttons_.Click(lockBtn.Get(), [self] {
        if (auto* shop = dynamic_cast<ShopUI*>(self.Get())) shop->OnClickLock();
    });
    // Has to run before the refresh, which skips a slot that has no offer view yet.
    PlaceOfferItems();
    RefreshShopItems();
}

void ShopUI::OnClose() {
    UIBase::OnClose();
    listeners_.Clear();
}

void ShopUI::RefreshShopItems() {
    // Counted once and shared by all slots, so every offer is drawn from the same board state.
    const std::map<std::string, int> counts = OwnedCounts();
    for (std::size_t i = 0; i < shopItems.size(); ++i) {
        if (IShopOfferSlot* slot = Slot(i)) slot->Setup(static_cast<int>(i), counts);
    }
    ShowLock();
    ObserverRefreshCoin();
}

void ShopUI::RefreshOwnedCounts() {
    for (std::size_t i = 0; i < shopItems.size(); ++i) {
        // Slots with another kind of offer view, or with none, give null in the cast and are
        // passed over.
        if (auto* item = dynamic_cast<ShopItem*>(Slot(i))) item->RefreshOwnedCount();
    }
}

void ShopUI::ObserverRefreshItem(int index) {
    // The index comes with the event, so it is checked against the bound slots, with the negative
    // test before the unsigned cast.
    if (index < 0 || static_cast<std::size_t>(index) >= shopItems.size()) return;
    if (IShopOfferSlot* slot = Slot(static_cast<std::size_t>(index))) slot->Setup(index, OwnedCounts());
}

void ShopUI::ObserverRefreshCoin() {
    const BattleModeSystem* mode = BattleRuntime::GetOptionalSystem<BattleModeSystem>();
    // Without a battle mode the price counts as not affordable and takes the short colour.
    const bool affordable = mode && mode->CanAfford(BattleShopSystem::RefreshPrice);
    if (engine::Text* text = refreshTxt.Get()) text->SetColor(affordable ? AffordColor : ShortColor);
}

void ShopUI::OnClickLock() {
    if (BattleShopSystem* shop = BattleRuntime::GetSystem<BattleShopSystem>()) shop->SetLocked(!shop->IsLocked());
    // Read back from the shop instead of assumed, so the label and icon show the state it really
    // holds, even when there was no shop to ask.
    ShowLock();
}

void ShopUI::OnClickRefresh() {
    // The offers are not redrawn here; a changed slot is redrawn when the shop's OfferChanged
    // event arrives.
    if (BattleShopSystem* shop = BattleRuntime::GetSystem<BattleShopSystem>()) shop->BuyRefresh();
    ShowLock();
}

bool ShopUI::ShowsLocked() const {
    const engine::Image* image = lockImg.Get();
    // Judges by the sprite on display, not by the shop's state. With no lock sprite configured the
    // answer is false.
    return image && !lockSprite.empty() && image->Sprite() == engine::SpriteRef::FromPath(lockSprite);
}

void ShopUI::ShowLock() {
    const BattleShopSystem* shop = BattleRuntime::GetOptionalSystem<BattleShopSystem>();
    const bool locked = shop && shop->IsLocked();
    // The label says the state: "Lock" offers to keep these offers for the next round, "Locked" says they are kept.
    if (engine::Text* text = lockTxt.Get()) text->SetText(Localization::GetText(locked ? LockedKey : UnlockedKey));
    engine::Image* image = lockImg.Get();
    if (!image) return;
    image->SetSprite(engine::SpriteRef::FromPath(locked ? lockSprite : unLockSprite));
}

}  // namespace quillfen
