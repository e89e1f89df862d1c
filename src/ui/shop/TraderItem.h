// TraderItem: one good on the trader screen: the battle item through an item
// view, its price at this visit (white while the run's coins cover it, red
// otherwise, following every coin change) and a buy button that asks the
// trader system to sell it. The trader screen calls Clear on the slot whose
// good was sold: the slot then shows only the item, dimmed, and a sold-out label.
// An interest good names the rate it adds and the run's cap on the interest a
// round pays, which the rate cannot raise.
//
// Template references: "itemView", "iconImg", "countTxt", "coinImg",
// "soldOutTxt", "priceTxt", "buyBtn".
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/EventCenter.h"
#include "engine/math/Color.h"
#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonBindings.h"

namespace quillfen {

class BattleItemCfg;
class ItemView;

class TraderItem : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "TraderItem";
    // An interest good's name in place of the plain one: {0} the points of rate it adds, {1} the interest cap.
    static constexpr std::string_view InterestCapKey = "UI_Trader_InterestCap";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    std::shared_ptr<engine::Component> Clone() const override;
    void OnCloned(const engine::CloneMap& map) override;
    ~TraderItem() override;
    void Awake() override;
    void OnDestroy() override;

    // Good `index` of the visit, the row battleItemId, priced with the visit's factor.
    void Setup(int index, const std::string& battleItemId, float priceFactor);
    // The sold-out state.
    void Clear();
    void ObserverRefreshCoin();

    int Price() const { return price_; }
    // Test seam: the trader tests read the row the item offers.
    const BattleItemCfg* GetItemCfg() const { return itemCfg_; }

    engine::ComponentRef<ItemView> itemView;
    engine::ComponentRef<engine::Image> iconImg;
    engine::ComponentRef<engine::Text> countTxt;
    engine::ComponentRef<engine::Image> coinImg;
    engine::ComponentRef<engine::Text> soldOutTxt;
    engine::ComponentRef<engine::Text> priceTxt;
    engine::ComponentRef<engine::Button> buyBtn;

private:
    ButtonBindings buttons_;
    // The event centre's listeners it holds: removed when it closes or goes.
    EventSubscriptions listeners_;
    void SetIconAlpha(float alpha);
    // What an interest good adds, and where the interest stops, in the item view's name line.
    void NameInterestCap();

    int price_ = 0;
    const BattleItemCfg* itemCfg_ = nullptr;
};

}  // namespace quillfen
