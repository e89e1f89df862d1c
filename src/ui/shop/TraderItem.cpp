/*
 * Fills one trader slot from a config row and a price factor, then keeps the price colour in step
 * with the run's coins. Setup stores the row and the price that ObserverRefreshCoin later reads,
 * so a coin event before Setup changes nothing. A purchase goes from the button to the trader
 * system by index alone; nothing here takes coins or marks the slot sold.
 */
#include "ui/shop/TraderItem.h"

#include "battle/role/BattleRuntime.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/RunEventKeys.h"
#include "battle/world/RunStats.h"
#include "config/BattleItemCfg.h"
#include "config/BattleItemType.h"
#include "config/TraderRules.h"
#include "core/ConfigTables.h"
#include "core/LocalizedText.h"
#include "core/Saturating.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "explore/trader/TraderSystem.h"
#include "ui/shop/CloneRefs.h"
#include "ui/widgets/ItemView.h"
#include "ui/widgets/UiFormat.h"

namespace quillfen {
namespace {

void Show(engine::Component* c, bool on) {
    if (c && c->NodePtr()) c->NodePtr()->SetActive(on);
}

}  // namespace

void TraderItem::BindReferences(engine::PrefabReferences& r) {
    r.Bind("itemView", itemView);
    r.Bind("iconImg", iconImg);
    r.Bind("countTxt", countTxt);
    r.Bind("coinImg", coinImg);
    r.Bind("soldOutTxt", soldOutTxt);
    r.Bind("priceTxt", priceTxt);
    r.Bind("buyBtn", buyBtn);
}

// Copies only the template references, which still point at the source's components until OnCloned
// maps them. Row, price, listeners and button bindings start fresh, so a copy needs its own Setup.
std::shared_ptr<engine::Component> TraderItem::Clone() const {
    auto copy = std::make_shared<TraderItem>();
    copy->itemView = itemView;
    copy->iconImg = iconImg;
    copy->countTxt = countTxt;
    copy->coinImg = coinImg;
    copy->soldOutTxt = soldOutTxt;
    copy->priceTxt = priceTxt;
    copy->buyBtn = buyBtn;
    return copy;
}

void TraderItem::OnCloned(const engine::CloneMap& map) {
    engine::FollowClone(itemView, map);
    engine::FollowClone(iconImg, map);
    engine::FollowClone(countTxt, map);
    engine::FollowClone(coinImg, map);
    engine::FollowClone(soldOutTxt, map);
    engine::FollowClone(priceTxt, map);
    engine::FollowClone(buyBtn, map);
}

void TraderItem::Awake() {
    listeners_.Add(RunEventKeys::CoinChanged, this, &TraderItem::ObserverRefreshCoin);
}

// A copy dropped without being destroyed (a template instantiated and let go) still leaves the event centre.
TraderItem::~TraderItem() {
    TraderItem::OnDestroy();
}

void TraderItem::OnDestroy() {
    listeners_.Clear();
}

void TraderItem::SetIconAlpha(float alpha) {
    if (engine::Image* icon = iconImg.Get()) icon->SetAlpha(alpha);
}

void TraderItem::Setup(int index, const std::string& battleItemId, float priceFactor) {
    Show(soldOutTxt.Get(), false);
    SetIconAlpha(1.0f);
    Show(countTxt.Get(), true);
    itemCfg_ = ConfigTables::Get<BattleItemCfg>(battleItemId);
    if (!itemCfg_)
        engine::Log::Error("ui", "No battle item row " + battleItemId + " for trader good " + std::to_string(index));
    if (ItemView* view = itemView.Get()) {
        if (itemCfg_) {
            view->Setup(*itemCfg_);
        } else {
            view->SetupEmpty();
        }
    }
    // Comes after the view's Setup, so that this name replaces the plain one.
    NameInterestCap();
    // The trader system sells at this same price.
    price_ = itemCfg_ ? TraderRules::SellingPrice(itemCfg_->price, priceFactor) : 0;
    if (engine::Text* text = priceTxt.Get()) text->SetText(std::to_string(price_));
    // Colours the new price now, as no coin event need follow.
    ObserverRefreshCoin();
    // A slot set up twice would otherwise keep the earlier good's click as well.
    buttons_.Clear();
    // Captures the index alone and looks the trader up at the click, so a click with no trader
    // system does nothing.
    buttons_.Click(buyBtn.Get(), [index] {
        if (TraderSystem* trader = BattleRuntime::GetOptionalSystem<TraderSystem>(TraderSystem::ClassName))
            trader->Buy(index);
    });
}

void TraderItem::NameInterestCap() {
    if (!itemCfg_ || itemCfg_->type != BattleItemType::Interest) return;
    ItemView* view = itemView.Get();
    engine::Text* name = view ? view->nameTxt.Get() : nullptr;
    BattleModeSystem* mode = BattleRuntime::GetOptionalSystem<BattleModeSystem>(BattleModeSystem::ClassName);
    if (!name || !mode) return;
    // A higher rate pays nothing more once the coins earn the cap: the player reads the cap before paying.
    const RunStats& stats = mode->GetRunStats();
    // The maximum and its temporary addition together: 5 and 2 make a cap of 7, and a row count of
    // 10 gives the name the arguments 10 and 7.
    const int cap = Saturating::Add(stats.GetMaxInterestIncome(), stats.GetTempMaxInterestIncome());
    name->SetText(LocalizedText::Format(InterestCapKey, {std::to_string(itemCfg_->count), std::to_string(cap)}));
}

// The row and price stay stored, so GetItemCfg and Price still answer for the sold good.
void TraderItem::Clear() {
    Show(coinImg.Get(), false);
    Show(priceTxt.Get(), false);
    Show(buyBtn.Get(), false);
    Show(countTxt.Get(), false);
    Show(soldOutTxt.Get(), true);
    SetIconAlpha(0.5f);
}

void TraderItem::ObserverRefreshCoin() {
    if (!itemCfg_) return;
    BattleModeSystem* mode = BattleRuntime::GetOptionalSystem<BattleModeSystem>(BattleModeSystem::ClassName);
    // With no battle mode running the price counts as not affordable.
    const bool affordable = mode && mode->CanAfford(price_);
    if (engine::Text* text = priceTxt.Get()) text->SetColor(UiFormat::RunPriceColor(affordable));
}

}  // namespace quillfen
