/*
 * Builds the role grid and its fate filter and steers taps on roles to the deck or to the select
 * panel. A fate toggle rebuilds selectedFates_, and RefreshRoleGrid then sorts the upgrade rows,
 * keeps those that pass and fills cells from a pool that grows as needed. roleItemsById_ holds the
 * cells of the last pass, so progress events can redraw a single one by key. While a deck is
 * edited, a tap adds the role and closing first goes through the edit group's check.
 */
#include "ui/roles/RoleDeckUI.h"

#include <algorithm>

#include "config/FateCfg.h"
#include "config/RoleCfg.h"
#include "config/RoleUpgradeCfg.h"
#include "core/ConfigTables.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "meta/player/PlayerDataSystem.h"
#include "meta/progression/DeckSystem.h"
#include "meta/progression/LobbySystems.h"
#include "meta/progression/RoleCollectionSystem.h"
#include "ui/framework/UIManager.h"
#include "ui/roles/DeckViewHelpers.h"
#include "ui/roles/ViewHelpers.h"

namespace quillfen {

void RoleDeckUI::BindReferences(engine::PrefabReferences& r) {
    r.Bind("closeBtn", closeBtn);
    r.Bind("allFateToggle", allFateToggle);
    r.Bind("fateGrid", fateGrid);
    r.Bind("fateItemTmpl", fateItemTmpl);
    r.Bind("roleGrid", roleGrid);
    r.Bind("roleItemTmpl", roleItemTmpl);
    r.Bind("selectGroup", selectGroup);
    r.Bind("deckEditGroup", deckEditGroup);
}

void RoleDeckUI::OnOpen() {
    UIBase::OnOpen();
    buttons_.Click(closeBtn.Get(), [this] { OnClickClose(); });
    if (RoleDeckFateItem* t = fateItemTmpl.Get()) t->GetNode().SetActive(false);
    if (RoleDeckRoleItem* t = roleItemTmpl.Get()) t->GetNode().SetActive(false);
    HideSelectGroup();
    if (engine::Toggle* all = allFateToggle.Get()) {
        if (engine::Node* mark = all->GetNode().FindChild("Checkmark"))
            all->SetGraphic(mark->GetComponent<engine::Image>());
        buttons_.Toggled(all, [this](bool isOn) { OnAllFatesToggleChanged(isOn); });
    }
    // The grid of every role is taller than its place: it scrolls.
    engine::Node* grid = roleGrid.Get();
    engine::Node* view = grid ? grid->Parent() : nullptr;
    // Added just when the view has no ScrollRect yet, so opening the same screen again does not
    // stack a second one.
    if (view && engine::RectTransform::Of(view) && engine::RectTransform::Of(grid) &&
        !view->GetComponent<engine::ScrollRect>()) {
        auto* scroll = view->AddComponent<engine::ScrollRect>();
        scroll->SetViewport(engine::RectTransform::Of(view));
        scroll->SetContent(engine::RectTransform::Of(grid));
        scroll->SetHorizontal(false);
        scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
        if (!view->GetComponent<engine::RectMask2D>()) view->AddComponent<engine::RectMask2D>();
    }
    BuildFateFilter();
    RefreshRoleGrid();
    if (RoleDeckEditGroup* group = deckEditGroup.Get()) group->Setup();
    // Added without a test for existing subscriptions; StopListening in OnClose is what keeps a
    // reopened screen from hearing an event twice.
    listeners_.Add(PlayerDataSystem::RoleCardsChangedEvent, this, &RoleDeckUI::OnRoleProgressChanged);
    listeners_.Add(PlayerDataSystem::RoleUpgradedEvent, this, &RoleDeckUI::OnRoleProgressChanged);
    listeners_.Add(DeckSystem::EditStartedEvent, this, &RoleDeckUI::OnDeckEditBegan);
}

void RoleDeckUI::OnClose() {
    UIBase::OnClose();
    StopListening();
}

void RoleDeckUI::OnDestroy() {
    StopListening();
}

void RoleDeckUI::StopListening() {
    if (listeners_.Empty()) return;
    listeners_.Clear();
}

void RoleDeckUI::HideSelectGroup() {
    if (RoleDeckSelectGroup* panel = selectGroup.Get()) panel->GetNode().SetActive(false);
}

void RoleDeckUI::BuildFateFilter() {
    activeFateItems_.clear();
    RoleDeckFateItem* tmpl = fateItemTmpl.Get();
    engine::Node* parent = fateGrid.Get();
    if (!tmpl || !parent) return;
    views::SettleTemplate(tmpl->GetNode());
    const std::vector<FateCfg*>& fates = ConfigTables::GetAll<FateCfg>();
    for (std::size_t i = 0; i < fates.size(); ++i) {
        RoleDeckFateItem* item = nullptr;
        if (i < fateItemPool_.size()) {
            item = fateItemPool_[i];
        } else {
            engine::Node* made = parent->AddChild(tmpl->GetNode().Clone());
            item = made->GetComponent<RoleDeckFateItem>();
            if (!item) continue;
            // Bound once, when the item is made; a reused item keeps this binding.
            buttons_.Toggled(item->toggle.Get(), [this](bool) { OnFateToggleChanged(); });
            fateItemPool_.push_back(item);
        }
        item->GetNode().SetActive(true);
        // Set silently, or resetting a toggle that was on would run OnFateToggleChanged in the
        // middle of the build.
        if (engine::Toggle* toggle = item->toggle.Get()) toggle->SetIsOnWithoutNotify(false);
        item->Setup(*fates[i]);
        activeFateItems_.push_back(item);
    }
    for (std::size_t i = fates.size(); i < fateItemPool_.size(); ++i) fateItemPool_[i]->GetNode().SetActive(false);
}

int RoleDeckUI::CompareRoleRows(const RoleUpgradeCfg& a, const RoleUpgradeCfg& b) {
    const RoleCollectionSystem* roles = LobbySystems::Get<RoleCollectionSystem>();
    const bool ownsA = roles && roles->HasRole(a.id);
    const bool ownsB = roles && roles->HasRole(b.id);
    // Owned roles come first whatever their order: an owned one with sortOrder 9 stands before one
    // not owned with 2. Within either group the lower sortOrder wins.
    if (ownsA != ownsB) return ownsA ? -1 : 1;
    return a.sortOrder - b.sortOrder;
}

bool RoleDeckUI::RoleHasFate(const RoleUpgradeCfg& row, const FateCfg& fate) {
    const RoleCfg* first = ConfigTables::Get<RoleCfg>(row.id + "_1");
    // A role without a first-star row or without a fate list matches no fate, so it shows up just
    // while no fate is selected.
    if (!first || !first->fateIds) return false;
    return std::find(first->fateIds->begin(), first->fateIds->end(), fate.id) != first->fateIds->end();
}

void RoleDeckUI::RefreshRoleGrid() {
    UIManager::PlaySound("UI_CommonOpen");
    RoleDeckRoleItem* tmpl = roleItemTmpl.Get();
    engine::Node* parent = roleGrid.Get();
    // Rebuilt from nothing, so a role filtered out this time is no longer found by ItemOf, though
    // its old cell stays in the pool.
    roleItemsById_.clear();
    if (!tmpl || !parent) return;
    views::SettleTemplate(tmpl->GetNode());
    // A copy: other readers of the table rely on its file order.
    std::vector<RoleUpgradeCfg*> rows = ConfigTables::GetAll<RoleUpgradeCfg>();
    std::stable_sort(rows.begin(), rows.end(),
                     [](const RoleUpgradeCfg* a, const RoleUpgradeCfg* b) { return CompareRoleRows(*a, *b) < 0; });
    std::size_t n = 0;
    for (RoleUpgradeCfg* row : rows) {
        // One shared fate is enough: with A and B selected, a role that has just B passes. An
        // empty selection lets every role through.
        const bool passes =
            selectedFates_.empty() || std::any_of(selectedFates_.begin(), selectedFates_.end(),
                                                  [row](const FateCfg* fate) { return RoleHasFate(*row, *fate); });
        if (!passes) continue;
        RoleDeckRoleItem* item = nullptr;
        // n counts the cells filled so far, not the rows read, so rows that fail leave no gap in
        // the grid.
        if (n < roleItemPool_.size()) {
            item = roleItemPool_[n];
        } else {
            engine::Node* made = parent->AddChild(tmpl->GetNode().Clone());
            item = made->GetComponent<RoleDeckRoleItem>();
            if (!item) continue;
            roleItemPool_.push_back(item);
        }
        item->GetNode().SetActive(true);
        item->onClickItem = [this](RoleDeckRoleItem& cell) { OnRoleItemClicked(cell); };
        item->Setup(*row);
        roleItemsById_[row->id] = item;
        ++n;
    }
    shownRoleItems_ = n;
    deckviews::FitGridHeight(engine::RectTransform::Of(parent), n);
    // With 40 pooled cells and 12 roles passing, cells 12 to 39 are hidden and kept for a later
    // pass.
    for (std::size_t i = n; i < roleItemPool_.size(); ++i) roleItemPool_[i]->GetNode().SetActive(false);
}

std::vector<RoleDeckRoleItem*> RoleDeckUI::ShownRoleItems() const {
    return {roleItemPool_.begin(), roleItemPool_.begin() + static_cast<std::ptrdiff_t>(shownRoleItems_)};
}

RoleDeckRoleItem* RoleDeckUI::ItemOf(const std::string& roleKey) const {
    const auto found = roleItemsById_.find(roleKey);
    return found == roleItemsById_.end() ? nullptr : found->second;
}

void RoleDeckUI::OnFateToggleChanged() {
    if (clearingFateToggles_) return;
    HideSelectGroup();
    selectedFates_.clear();
    for (RoleDeckFateItem* item : activeFateItems_) {
        const engine::Toggle* toggle = item->toggle.Get();
        if (toggle && toggle->IsOn() && item->GetFateCfg()) selectedFates_.push_back(item->GetFateCfg());
    }
    RefreshRoleGrid();
    // With a fate selected, "all" goes off and its handler stops at the isOn test; when the last
    // fate was switched off, "all" goes on.
    if (engine::Toggle* all = allFateToggle.Get()) all->SetIsOn(selectedFates_.empty());
}

void RoleDeckUI::OnAllFatesToggleChanged(bool isOn) {
    HideSelectGroup();
    if (!isOn) return;
    selectedFates_.clear();
    RefreshRoleGrid();
    ClearFateToggles();
}

void RoleDeckUI::ClearFateToggles() {
    // SetIsOn(false) on a toggle that is on calls OnFateToggleChanged. With three on, switching
    // off the first would select the other two again and rebuild the grid, so the flag mutes that
    // handler until the loop is done.
    clearingFateToggles_ = true;
    for (RoleDeckFateItem* item : activeFateItems_) {
        if (engine::Toggle* toggle = item->toggle.Get()) toggle->SetIsOn(false);
    }
    clearingFateToggles_ = false;
}

void RoleDeckUI::OnRoleItemClicked(RoleDeckRoleItem& item) {
    RoleDeckEditGroup* group = deckEditGroup.Get();
    if (group && group->IsDeckEdit()) {
        // The cell is not touched here; it masks itself when the deck system announces the role as
        // added.
        if (DeckSystem* decks = LobbySystems::GetSystem<DeckSystem>(); decks && item.GetRoleCfg())
            decks->AddRole(item.GetRoleCfg()->id);
        HideSelectGroup();
        return;
    }
    UIManager::PlaySound("UI_CommonOpen");
    if (RoleDeckSelectGroup* panel = selectGroup.Get()) {
        panel->GetNode().SetActive(true);
        panel->Setup(item);
    }
}

void RoleDeckUI::OnRoleProgressChanged(const std::string& key) {
    // A role filtered out of the grid has no cell and is skipped; its next Setup reads the new
    // record. The cell is redrawn without sorting again, so a role just gained moves up to the
    // owned ones at the next RefreshRoleGrid.
    if (RoleDeckRoleItem* item = ItemOf(key)) item->Refresh();
}

void RoleDeckUI::OnDeckEditBegan(std::int32_t /*deckId*/) {
    HideSelectGroup();
}

void RoleDeckUI::OnClickClose() {
    RoleDeckEditGroup* group = deckEditGroup.Get();
    if (!group || !group->IsDeckEdit()) {
        Close();
        return;
    }
    // The callback may run after this method has returned, so it holds a reference that is looked
    // up again instead of a bare this; if that gives no screen, nothing is closed.
    const engine::ComponentRef<RoleDeckUI> self(this);
    group->ExitEditCheck([self] {
        if (RoleDeckUI* screen = self.Get()) screen->Close();
    });
}

}  // namespace quillfen
