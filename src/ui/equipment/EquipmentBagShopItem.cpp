/*
 * Setup turns an equipment id into a filled offer through the config table, or into an empty one
 * when the id is empty or has no row. The buy button sends the offer's index to the shop system,
 * and a successful purchase empties the view until the next Setup. Coin changes only recolour the
 * price, and only while an offer is shown.
 */
#include "ui/equipment/EquipmentBagShopItem.h"

#include <string>

#include "battle/world/RunEventKeys.h"
#include "config/EquipmentCfg.h"
#include "core/ConfigTables.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "run/equipment/EquipmentShopSystem.h"
#include "ui/equipment/EquipmentScreenParts.h"
#include "ui/equipment/EquipmentTipUI.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UiFormat.h"

namespace quillfen {

namespace {}  // namespace

void EquipmentBagShopItem::BindReferences(engine::PrefabReferences& r) {
    r.Bind("icon", icon);
    r.Bind("iconBtn", iconBtn);
    r.Bind("buyBtn", buyBtn);
    r.Bind("costTxt", costTxt);
    r.Bind("levelTxt", levelTxt);
    r.Bind("iconGroup", iconGroup);
    r.Bind("costGroup", costGroup);
    r.Bind("buyGroup", buyGroup);
}

void EquipmentBagShopItem::Awake() {
    listeners_.Add(RunEventKeys::CoinChanged, this, &EquipmentBagShopItem::OnCoinChanged);
}

// A copy dropped without being destroyed (a template instantiated and let go) still leaves the event centre.
EquipmentBagShopItem::~EquipmentBagShopItem() {
    EquipmentBagShopItem::OnDestroy();
}

void EquipmentBagShopItem::OnDestroy() {
    if (listeners_.Empty()) return;
    listeners_.Clear();
}

void EquipmentBagShopItem::Setup(std::string_view equipmentId, int index) {
    // Stored before the early returns, so Index() is right for an empty offer too.
    index_ = index;
    if (equipmentId.empty()) {
        SetEmpty(true);
        return;
    }
    const EquipmentCfg* cfg = ConfigTables::Get<EquipmentCfg>(equipmentId);
    if (!cfg) {
        // The shop draws only from the table; an id without a row shows as a bought offer.
        engine::Log::Error("ui", "EquipmentBagShopItem: no equipment row " + std::string(equipmentId));
        SetEmpty(true);
        return;
    }
    SetEmpty(false);
    // Set before ColourCost, which reads the price from it. An offer that turns empty leaves the
    // old row here, so isEmpty_, not cfg_, tells whether there is something to buy.
    cfg_ = cfg;
    equipment_parts::SetSprite(icon.Get(), cfg->icon);
    if (engine::Text* t = costTxt.Get()) t->SetText(std::to_string(cfg->shopPrice));
    ColourCost();
    if (engine::Text* t = levelTxt.Get()) t->SetText("Lv." + std::to_string(cfg->level));
    // Setup runs again on the same view after each refresh; without the clearing, one tap would
    // reach OnClickBuy several times.
    buttons_.Clear();
    buttons_.Click(buyBtn.Get(), [this] { OnClickBuy(); });
    buttons_.Click(iconBtn.Get(), [this] { OnClickIcon(); });
}

void EquipmentBagShopItem::SetEmpty(bool empty) {
    isEmpty_ = empty;
    for (const engine::NodeHandle& group : {iconGroup, costGroup, buyGroup}) {
        if (engine::Node* node = group.Get()) node->SetActive(!empty);
    }
}

void EquipmentBagShopItem::ColourCost() {
    // A coin change can arrive between Awake and the first Setup, when there is no row yet.
    if (engine::Text* t = costTxt.Get(); t && cfg_) {
        t->SetColor(UiFormat::RunPriceColor(equipment_parts::CanAfford(cfg_->shopPrice)));
    }
}

void EquipmentBagShopItem::OnClickBuy() {
    EquipmentShopSystem* shop = equipment_parts::Battle<EquipmentShopSystem>();
    // The shop knows the offer by its index, not by its id. A refused purchase leaves the offer on
    // screen, so it can be tapped again.
    if (shop && shop->Buy(index_)) SetEmpty(true);
}

void EquipmentBagShopItem::OnClickIcon() {
    if (!cfg_) return;
    // The tip gets the row itself and this item's own position to open at.
    if (auto* tip = UIManager::Open<EquipmentTipUI>()) tip->Setup(*cfg_, GetNode().Position());
}

void EquipmentBagShopItem::OnCoinChanged() {
    if (!isEmpty_) ColourCost();
}

}  // namespace quillfen
