// ShopItem: one offer slot of the battle shop screen. Slot i shows the role
// offered at index i of the battle shop: its name coloured by cost, icon,
// price (white while the run's coins cover it, red otherwise), one fate item
// per fate and the copies the player already holds; its buttons buy the role,
// buy the copy that completes a set of three, and ask for the role's details.
// It only reads the battle's systems: buying goes through the battle shop,
// details and tooltips through events of the event centre.
//
// Set-up by the shop screen: Setup(index, counts) on every slot when the screen
// opens and on one slot when the shop reports that its offer changed; counts
// come from the board (BoardSystem::CountPlayerRoles). Make a slot with
// Create(parent) from its own template, or place the template inside the
// screen's.
//
// Template references: "nameTxt", "headImg", "coinImg", "coinTxt", "buyBtn",
// "upgradeBtn", "nodeBtn", "skillGroup", "ownedGroup", "numOwnedTxt",
// "tmplFateItem"; property "nameColors" ([[r, g, b, a], ...], entry cost - 1).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventCenter.h"
#include "engine/math/Color.h"
#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/battle/IShopOfferSlot.h"
#include "ui/framework/ButtonBindings.h"

namespace quillfen {

class FateCfg;
class RoleCfg;
class RoleEntity;

class ShopFateItem : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "ShopFateItem";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    std::shared_ptr<engine::Component> Clone() const override;
    void OnCloned(const engine::CloneMap& map) override;

    void Setup(const FateCfg* fate);
    // Asks for the fate's tooltip at the item's place.
    void OnClickFate();
    const FateCfg* GetFateCfg() const { return fateCfg_; }

    engine::ComponentRef<engine::Image> icon;
    engine::ComponentRef<engine::Text> nameTxt;
    engine::ComponentRef<engine::Button> btn;

private:
    ButtonBindings buttons_;
    const FateCfg* fateCfg_ = nullptr;
};

class ShopItem : public engine::Component, public engine::PrefabBindable, public IShopOfferSlot {
public:
    static constexpr std::string_view ClassName = "ShopItem";
    static constexpr std::string_view TemplatePath = "Prefab/UI/ShopItem";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    std::shared_ptr<engine::Component> Clone() const override;
    void OnCloned(const engine::CloneMap& map) override;
    ~ShopItem() override;
    void Awake() override;
    void OnDestroy() override;

    // A slot from its template under `parent` (keeping the template's local layout); null when missing.
    static ShopItem* Create(engine::Node& parent);

    // Shows the offer at the index and the copies held of its role (counts by role key).
    void Setup(int index, const std::map<std::string, int>& ownedCounts) override;
    void Setup(int index);
    // Shows the copies held; the upgrade button shows while no fight runs and one more copy completes a set of three.
    void SetOwnedCount(int count);
    // The copies owned, counted again from the board and bench (after a buy, a sale or a merge).
    void RefreshOwnedCount();

    void OnClickBuy();
    void OnClickUpgrade();
    void OnClickDetail();
    void ObserverRefreshCoin();
    void ObserverShopPurchaseItem(const RoleCfg* bought);
    void ObserverEnterFight();

    const RoleCfg* GetRoleCfg() const { return roleCfg_; }
    // Test seam: the shop tests read the role offered, the copies owned and the fates shown.
    const std::shared_ptr<RoleEntity>& GetRoleEntity() const { return roleEntity_; }
    int OwnedCount() const { return ownedCount_; }
    const std::vector<ShopFateItem*>& FateItems() const { return fateItems_; }

    engine::ComponentRef<engine::Text> nameTxt;
    engine::ComponentRef<engine::Image> headImg;
    engine::ComponentRef<engine::Image> coinImg;
    engine::ComponentRef<engine::Text> coinTxt;
    engine::ComponentRef<engine::Button> buyBtn;
    engine::ComponentRef<engine::Button> upgradeBtn;
    engine::ComponentRef<engine::Button> nodeBtn;
    engine::NodeHandle skillGroup;
    engine::NodeHandle ownedGroup;
    engine::ComponentRef<engine::Text> numOwnedTxt;
    engine::ComponentRef<ShopFateItem> tmplFateItem;
    std::vector<engine::Color> nameColors;

private:
    ButtonBindings buttons_;
    // The event centre's listeners it holds: removed when it closes or goes.
    EventSubscriptions listeners_;
    void BindButtons();

    int offerIndex_ = 0;
    const RoleCfg* roleCfg_ = nullptr;
    std::shared_ptr<RoleEntity> roleEntity_;
    int ownedCount_ = 0;
    std::vector<ShopFateItem*> fateItems_;
};

}  // namespace quillfen
