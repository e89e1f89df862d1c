// EquipmentBagShopItem: one offer of the run's equipment shop inside the bag
// screen: icon (a tap opens the equipment tip), "Lv." level, price (white
// while the run can pay it, red otherwise, recoloured on every coin change)
// and a buy button. Empty once bought, until the offers are drawn anew.
//
// Template references: "icon", "iconBtn", "buyBtn", "costTxt", "levelTxt",
// "iconGroup", "costGroup", "buyGroup".
#pragma once

#include <string_view>

#include "core/EventCenter.h"
#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonBindings.h"

namespace quillfen {

class EquipmentCfg;

class EquipmentBagShopItem : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "EquipmentBagShopItem";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void Awake() override;
    ~EquipmentBagShopItem() override;
    void OnDestroy() override;

    // Offer `index` with its equipment id; an empty id means the offer is gone.
    void Setup(std::string_view equipmentId, int index);
    void SetEmpty(bool empty);
    void OnClickBuy();
    void OnClickIcon();
    void OnCoinChanged();

    bool IsEmpty() const { return isEmpty_; }
    int Index() const { return index_; }

    engine::ComponentRef<engine::Image> icon;
    engine::ComponentRef<engine::Button> iconBtn;
    engine::ComponentRef<engine::Button> buyBtn;
    engine::ComponentRef<engine::Text> costTxt;
    engine::ComponentRef<engine::Text> levelTxt;
    engine::NodeHandle iconGroup;
    engine::NodeHandle costGroup;
    engine::NodeHandle buyGroup;

private:
    ButtonBindings buttons_;
    void ColourCost();

    const EquipmentCfg* cfg_ = nullptr;
    int index_ = 0;
    bool isEmpty_ = true;
    EventSubscriptions listeners_;
};

}  // namespace quillfen
