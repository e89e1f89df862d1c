// EquipmentBagShopGroup: the run's equipment shop panel inside the bag
// screen: the five offers and the paid refresh with its price (red while the
// run cannot pay it). It shows and forwards; the shop system keeps the offers
// and the price, spends the coins and shows the refusals.
//
// Template references: "shops" (five EquipmentBagShopItem), "refreshBtn", "refreshCostTxt".
#pragma once

#include <string_view>
#include <vector>

#include "core/EventCenter.h"
#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonBindings.h"

namespace quillfen {

class EquipmentBagShopItem;
class EquipmentShopSystem;

class EquipmentBagShopGroup : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "EquipmentBagShopGroup";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void Awake() override;
    ~EquipmentBagShopGroup() override;
    void OnDestroy() override;

    // Shows the shop's offers and refresh price; the bag screen calls it when it opens.
    void Setup();
    void OnClickRefreshBtn();
    void OnCoinChanged();

    std::vector<engine::ComponentRef<EquipmentBagShopItem>> shops;
    engine::ComponentRef<engine::Button> refreshBtn;
    engine::ComponentRef<engine::Text> refreshCostTxt;

private:
    void ShowOffers();
    void ColourRefreshPrice();

    EquipmentShopSystem* shopSystem_ = nullptr;
    // What its buttons do, bound through the one helper: rebinding clears the last binding first.
    ButtonBindings buttons_;
    EventSubscriptions listeners_;
};

}  // namespace quillfen
