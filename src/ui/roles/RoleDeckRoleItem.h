// RoleDeckRoleItem: one cell of the units screen's role grid: the role's
// icon (grey while the player does not own it), cost, card frame, level or
// "MAX", the cards owned against the cards the next level needs, and the
// upgrade marks. While a deck is edited it covers the roles of the edited
// deck with a mask (a tap on the mask takes the role out) and makes roles
// the player does not own untappable; it follows the deck system's four
// edit events until it is destroyed. A tap on the icon goes to onClickItem.
//
// Template references: "frameImg", "iconImg", "dataGroup", "iconBtn",
// "levelTxt", "cardBar", "barImg", "upgradeBarImg", "upgradeImg", "maxBar",
// "maskBtn", "costTxt".
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/EventCenter.h"
#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/widgets/ProgressBar.h"

namespace quillfen {

class RoleCfg;
class RoleUpgradeCfg;

class RoleDeckRoleItem : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "RoleDeckRoleItem";
    static constexpr std::string_view kMaxText = "MAX";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    std::shared_ptr<engine::Component> Clone() const override;
    void OnCloned(const engine::CloneMap& map) override;
    ~RoleDeckRoleItem() override;
    void OnDestroy() override;

    // Shows the role of the row (its first star's RoleCfg row) and follows the deck edit.
    void Setup(const RoleUpgradeCfg& upgradeCfg);
    // Setup again with the same row (after the role's cards or level changed).
    void Refresh();
    void OnClickItem();
    void OnClickMaskBtn();

    // The role's first-star row (null for a row without one) and its upgrade row.
    const RoleCfg* GetRoleCfg() const { return roleCfg_; }
    const RoleUpgradeCfg* GetUpgradeCfg() const { return upgradeCfg_; }
    // The id decks hold: the collection key followed by "_1".
    std::string DeckId() const;
    // Test seam: the deck tests check the role shows as in the deck.
    bool InDeck() const { return inDeck_; }

    std::function<void(RoleDeckRoleItem&)> onClickItem;

    engine::ComponentRef<engine::Image> frameImg;
    engine::ComponentRef<engine::Image> iconImg;
    engine::NodeHandle dataGroup;
    engine::ComponentRef<engine::Button> iconBtn;
    engine::ComponentRef<engine::Text> levelTxt;
    engine::ComponentRef<ProgressBar> cardBar;
    engine::ComponentRef<engine::Image> barImg;
    engine::ComponentRef<engine::Image> upgradeBarImg;
    engine::ComponentRef<engine::Image> upgradeImg;
    engine::NodeHandle maxBar;
    engine::ComponentRef<engine::Button> maskBtn;
    engine::ComponentRef<engine::Text> costTxt;

private:
    ButtonBindings buttons_;
    void OnDeckRoleAdded(std::int32_t deckId, const std::string& id);
    void OnDeckRoleRemoved(std::int32_t deckId, const std::string& id);
    void OnDeckEditBegin(std::int32_t deckId);
    void OnDeckEditEnd();
    void SetMask(bool shown);
    void SetTappable(bool tappable);
    bool Owned() const;

    const RoleUpgradeCfg* upgradeCfg_ = nullptr;
    const RoleCfg* roleCfg_ = nullptr;
    bool inDeck_ = false;
    EventSubscriptions listeners_;
};

}  // namespace quillfen
