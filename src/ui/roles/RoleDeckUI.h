// RoleDeckUI: the lobby's units screen: a fate filter (one toggle per fate
// and an all-fates toggle), a grid with one cell per role of the role
// upgrade table (owned roles first, each group by the table's sort value),
// the role select panel of the tapped role, and the deck panel in which the
// decks are listed and edited. While a deck is edited a tapped role goes
// into the deck instead of opening the panel. The start screen's units
// button opens it by name ("RoleDeckUI") through the UI manager.
//
// Template references: "closeBtn", "allFateToggle", "fateGrid",
// "fateItemTmpl", "roleGrid", "roleItemTmpl", "selectGroup", "deckEditGroup".
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventCenter.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/framework/UIBase.h"
#include "ui/roles/RoleDeckEditGroup.h"
#include "ui/roles/RoleDeckFateItem.h"
#include "ui/roles/RoleDeckRoleItem.h"
#include "ui/roles/RoleDeckSelectGroup.h"

namespace quillfen {

class FateCfg;
class RoleUpgradeCfg;

class RoleDeckUI : public UIBase {
public:
    static constexpr std::string_view ClassName = "RoleDeckUI";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

    void OnClickClose();
    void OnRoleItemClicked(RoleDeckRoleItem& item);
    // Owned before not owned, then by ascending sort value: negative when a comes first.
    static int CompareRoleRows(const RoleUpgradeCfg& a, const RoleUpgradeCfg& b);

    // Test seam: the deck tests read the cells shown by the last grid build, in grid order, and the fates.
    std::vector<RoleDeckRoleItem*> ShownRoleItems() const;
    const std::vector<RoleDeckFateItem*>& FateItems() const { return activeFateItems_; }

    RoleDeckRoleItem* ItemOf(const std::string& roleKey) const;

    engine::ComponentRef<engine::Button> closeBtn;
    engine::ComponentRef<engine::Toggle> allFateToggle;
    engine::NodeHandle fateGrid;
    engine::ComponentRef<RoleDeckFateItem> fateItemTmpl;
    engine::NodeHandle roleGrid;
    engine::ComponentRef<RoleDeckRoleItem> roleItemTmpl;
    engine::ComponentRef<RoleDeckSelectGroup> selectGroup;
    engine::ComponentRef<RoleDeckEditGroup> deckEditGroup;

private:
    ButtonBindings buttons_;
    void BuildFateFilter();
    void RefreshRoleGrid();
    void OnFateToggleChanged();
    void OnAllFatesToggleChanged(bool isOn);
    // Switches every fate toggle off; their change handlers stand aside meanwhile.
    void ClearFateToggles();
    void OnRoleProgressChanged(const std::string& key);
    void OnDeckEditBegan(std::int32_t deckId);
    void HideSelectGroup();
    void StopListening();
    static bool RoleHasFate(const RoleUpgradeCfg& row, const FateCfg& fate);

    std::vector<RoleDeckFateItem*> fateItemPool_;
    std::vector<RoleDeckFateItem*> activeFateItems_;
    std::vector<RoleDeckRoleItem*> roleItemPool_;
    std::map<std::string, RoleDeckRoleItem*> roleItemsById_;
    std::vector<const FateCfg*> selectedFates_;
    std::size_t shownRoleItems_ = 0;
    bool clearingFateToggles_ = false;
    EventSubscriptions listeners_;
};

}  // namespace quillfen
