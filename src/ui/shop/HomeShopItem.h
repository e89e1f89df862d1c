// HomeShopItem: one good of the lobby's home shop list: its name (with the
// amount above it for gem and coin packs), icon, currency icon and today's
// price, coloured by whether the player's gems cover it. A tap opens the
// purchase confirmation for the good. The item keeps its price current by
// itself, hidden or not: on every gem change, and on a recorded purchase of
// its own good.
//
// Template references: "IconImg", "nameTxt", "priceTxt", "currencyImg", "itemBtn", "priceGroup".
#pragma once

#include <memory>
#include <string_view>

#include "core/EventCenter.h"
#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonBindings.h"

namespace quillfen {

class ShopCfg;

class HomeShopItem : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "HomeShopItem";
    static constexpr std::string_view kGemPackFormat = "{0}\n<color=#F688F3><size=26>{1}</size></color>";
    static constexpr std::string_view kCoinPackFormat = "{0}\n<color=#FFE347><size=26>{1}</size></color>";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    std::shared_ptr<engine::Component> Clone() const override;
    void OnCloned(const engine::CloneMap& map) override;
    ~HomeShopItem() override;
    void Awake() override;
    void OnDestroy() override;

    void Setup(const ShopCfg& good);
    void RefreshPrice();
    void OnClickItem();
    void OnGemsChanged();
    void OnShopPurchaseRecorded(const std::string& id);

    const ShopCfg* Good() const { return shopCfg_; }

    engine::ComponentRef<engine::Image> IconImg;
    engine::ComponentRef<engine::Text> nameTxt;
    engine::ComponentRef<engine::Text> priceTxt;
    engine::ComponentRef<engine::Image> currencyImg;
    engine::ComponentRef<engine::Button> itemBtn;
    engine::NodeHandle priceGroup;

private:
    ButtonBindings buttons_;
    // The event centre's listeners it holds: removed when it closes or goes.
    EventSubscriptions listeners_;
    const ShopCfg* shopCfg_ = nullptr;
};

}  // namespace quillfen
