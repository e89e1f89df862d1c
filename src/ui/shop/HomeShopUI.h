// HomeShopUI: the lobby's store. Three tabs (card packs, specific goods, coin
// packs) each list every home shop row of their kind in ascending sort order,
// one HomeShopItem per row, copies of the screen's item template that are
// reused across tabs and hidden, never destroyed, while the screen lives. A tap
// on an item opens the purchase confirmation. The document-link group opens
// the privacy policy and terms of service.
//
// Template references: "shopItemTmpl", "itemGrid", "itemGroup", "closeBtn", "cardPackToggle",
// "specificToggle", "coinToggle", "iosDetailGroup", "iosPrivacyBtn", "iosServiceBtn"; the three
// toggles share the ToggleGroup of "tabGroup", so they are exclusive. The open tab is marked:
// its picture takes ActiveTabColor, the others InactiveTabColor.
#pragma once

#include <string_view>
#include <vector>

#include "config/ShopGoodType.h"
#include "engine/math/Color.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/framework/UIBase.h"

namespace quillfen {

class HomeShopItem;
class ShopCfg;

class HomeShopUI : public UIBase {
public:
    static constexpr std::string_view ClassName = "HomeShopUI";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void OnOpen() override;

    void ShowGoods(ShopGoodType kind);

    static constexpr engine::Color ActiveTabColor{0.78f, 0.6f, 0.22f, 1.0f};
    static constexpr engine::Color InactiveTabColor{0.35f, 0.35f, 0.4f, 1.0f};
    void OnCardPackToggle(bool on);
    void OnSpecificToggle(bool on);
    void OnCoinToggle(bool on);
    void OnClickPrivacy();
    void OnClickService();
    static int CompareBySort(const ShopCfg& a, const ShopCfg& b);

    // Test seam: the shop tests read the items made.
    const std::vector<HomeShopItem*>& ItemPool() const { return itemPool_; }

    engine::ComponentRef<HomeShopItem> shopItemTmpl;
    engine::NodeHandle itemGrid;
    engine::NodeHandle itemGroup;
    engine::ComponentRef<engine::Button> closeBtn;
    engine::ComponentRef<engine::Toggle> cardPackToggle;
    engine::ComponentRef<engine::Toggle> specificToggle;
    engine::ComponentRef<engine::Toggle> coinToggle;
    engine::ComponentRef<engine::ToggleGroup> tabGroup;
    engine::NodeHandle iosDetailGroup;
    engine::ComponentRef<engine::Button> iosPrivacyBtn;
    engine::ComponentRef<engine::Button> iosServiceBtn;

private:
    ButtonBindings buttons_;
    void OnTab(bool on, ShopGoodType kind);
    void MarkTabs();

    std::vector<const ShopCfg*> goodsList_;
    std::vector<HomeShopItem*> itemPool_;
};

}  // namespace quillfen
