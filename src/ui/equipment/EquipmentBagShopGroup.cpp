/*
 * Setup looks up the shop system, hands each bound item view its offer, binds the refresh button
 * and shows the price; an accepted refresh repeats the filling and the pricing. Awake subscribes
 * to coin changes, so between those calls the price colour still follows what the run can pay.
 * While no shop system has been found, coin changes and refresh taps do nothing.
 */
#include "ui/equipment/EquipmentBagShopGroup.h"

#include <string>

#include "battle/world/RunEventKeys.h"
#include "engine/prefab/PrefabReferences.h"
#include "run/equipment/EquipmentShopSystem.h"
#include "ui/equipment/EquipmentBagShopItem.h"
#include "ui/equipment/EquipmentScreenParts.h"

namespace quillfen {

void EquipmentBagShopGroup::BindReferences(engine::PrefabReferences& r) {
    r.BindList("shops", shops);
    r.Bind("refreshBtn", refreshBtn);
    r.Bind("refreshCostTxt", refreshCostTxt);
}

void EquipmentBagShopGroup::Awake() {
    listeners_.Add(RunEventKeys::CoinChanged, this, &EquipmentBagShopGroup::OnCoinChanged);
}

// A copy dropped without being destroyed (a template instantiated and let go) still leaves the event centre.
EquipmentBagShopGroup::~EquipmentBagShopGroup() {
    // After a normal OnDestroy the subscriptions are already empty and this returns at once, so
    // both ways out may run.
    EquipmentBagShopGroup::OnDestroy();
}

void EquipmentBagShopGroup::OnDestroy() {
    if (listeners_.Empty()) return;
    listeners_.Clear();
}

void EquipmentBagShopGroup::Setup() {
    shopSystem_ = equipment_parts::Battle<EquipmentShopSystem>();
    if (engine::Text* t = refreshCostTxt.Get(); t && shopSystem_) {
        // The value named a count is the price: the label shows it and CanAfford tests it.
        t->SetText(std::to_string(shopSystem_->GetRefreshCount()));
    }
    ShowOffers();
    // Bound anew: a second listener would refresh twice.
    buttons_.Clear();
    buttons_.Click(refreshBtn.Get(), [this] { OnClickRefreshBtn(); });
    ColourRefreshPrice();
}

void EquipmentBagShopGroup::ShowOffers() {
    if (!shopSystem_) return;
    // The position in the list is the offer number: the view at position 2 shows offer 2 and later
    // buys by that number. An unbound entry is skipped without shifting the others.
    for (std::size_t i = 0; i < shops.size(); ++i) {
        if (EquipmentBagShopItem* item = shops[i].Get()) {
            item->Setup(shopSystem_->GetOffer(static_cast<int>(i)), static_cast<int>(i));
        }
    }
}

void EquipmentBagShopGroup::OnClickRefreshBtn() {
    // When the refresh is refused, the old offers and price stay on screen untouched.
    if (!shopSystem_ || !shopSystem_->Refresh(true)) return;
    ShowOffers();
    if (engine::Text* t = refreshCostTxt.Get()) t->SetText(std::to_string(shopSystem_->GetRefreshCount()));
    ColourRefreshPrice();
}

void EquipmentBagShopGroup::ColourRefreshPrice() {
    engine::Text* t = refreshCostTxt.Get();
    if (!t || !shopSystem_) return;
    t->SetColor(equipment_parts::CanAfford(shopSystem_->GetRefreshCount()) ? engine::Color{1, 1, 1, 1}
                                                                           : engine::Color{1, 0, 0, 1});
}

void EquipmentBagShopGroup::OnCoinChanged() {
    ColourRefreshPrice();
}

}  // namespace quillfen
