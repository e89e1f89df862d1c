/*
 * Presents one role and lets the player step through its star rows. Setup stores the row, fills
 * the texts, then calls RefreshRole for the panels, model, effects and radar, and BuildLevelViews
 * for the star column. A tap on another star goes through OnLevelViewClicked, which changes role_,
 * slides the views to new slots and runs RefreshRole again without rebuilding the column.
 * levelViews_ and levelSlots_ run in parallel, and selectedIndex_ is the index of the view at the
 * centre slot.
 */
#include "ui/roles/RoleGrowthUI.h"

#include <set>
#include <string>

#include "battle/fx/effects/ISortingRenderer.h"
#include "config/RoleCfg.h"
#include "config/RoleUpgradeCfg.h"
#include "core/ConfigTables.h"
#include "core/Localization.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "meta/progression/LobbySystems.h"
#include "meta/progression/RoleCollectionSystem.h"
#include "ui/framework/UIManager.h"
#include "ui/roles/RoleModelLoader.h"
#include "ui/roles/RolePropretyGroup.h"
#include "ui/roles/RoleSkillGroup.h"
#include "ui/roles/RoleView.h"
#include "ui/roles/ViewHelpers.h"
#include "ui/widgets/ModelRotationView.h"
#include "ui/widgets/RadarView.h"

namespace quillfen {
namespace {

// Without a collection system the level is 0, and the growth amounts then scale to 0.
int CollectionLevel(const RoleCfg& role) {
    const RoleCollectionSystem* roles = LobbySystems::Get<RoleCollectionSystem>();
    return roles ? roles->GetRoleLevel(role.className) : 0;
}

// Restarts an effect and the effects below it.
void Restart(engine::Node& node) {
    // Off first, so that switching on is a real change even for an effect that is already active.
    node.SetActive(false);
    node.SetActive(true);
}

void RaiseRenderers(engine::Node& node, int order) {
    for (const auto& component : node.Components()) {
        if (auto* renderer = dynamic_cast<ISortingRenderer*>(component.get())) renderer->SetSortingOrder(order);
    }
    for (const auto& child : node.Children()) RaiseRenderers(*child, order);
}

}  // namespace

void RoleGrowthUI::BindReferences(engine::PrefabReferences& r) {
    r.Bind("closeBtn", closeBtn);
    r.Bind("nameTxt", nameTxt);
    r.Bind("priceTxt", priceTxt);
    r.Bind("propretyGroup", propretyGroup);
    r.Bind("skillGroup", skillGroup);
    r.Bind("raderView", raderView);
    r.Bind("roleModelPoint", roleModelPoint);
    r.Bind("rolePortrait", rolePortrait);
    r.Bind("modelRotatiionView", modelRotatiionView);
    r.Bind("roleViewTmpl", roleViewTmpl);
    r.Bind("roleLevelBtnGroup", roleLevelBtnGroup);
    r.Bind("levelSelect", levelSelect);
}

void RoleGrowthUI::OnOpen() {
    UIBase::OnOpen();
    buttons_.Clear();
    buttons_.Click(closeBtn.Get(), [this] { Close(); });
}

engine::Vector3 RoleGrowthUI::SlotPosition(int k) {
    // k = 1 and k = 2 share ring 1 at (50, -200) and (50, 200); k = 3 starts ring 2 at (100,
    // -400).
    const int ring = (k + 1) / 2;
    const float x = 50.0f * static_cast<float>(ring);
    if (k == 0) return {0, 0, 0};
    const float y = 200.0f * static_cast<float>(ring);
    return {x, k % 2 == 1 ? -y : y, 0};
}

void RoleGrowthUI::Setup(const RoleCfg& role) {
    role_ = &role;
    const int level = CollectionLevel(role);
    if (engine::Text* text = nameTxt.Get()) {
        text->SetText(Localization::GetText(role.name) + " LV." + std::to_string(level));
    }
    if (engine::Text* text = priceTxt.Get()) text->SetText(std::to_string(role.cost));
    RefreshRole();
    BuildLevelViews();
}

void RoleGrowthUI::RefreshRole() {
    if (!role_) return;
    if (RolePropretyGroup* panel = propretyGroup.Get()) panel->Setup(*role_, CollectionLevel(*role_));
    if (RoleSkillGroup* panel = skillGroup.Get()) panel->Setup(*role_);
    LoadModel();
    PlayShowEffects();
    if (RadarView* radar = raderView.Get()) {
        const RoleUpgradeCfg* growth = ConfigTables::Get<RoleUpgradeCfg>(role_->className);
        // A role without a growth row gets an empty list, so the chart does not keep the previous
        // role's values. The field is written directly, so the view has to be told to rebuild its
        // shape.
        radar->values = growth ? growth->radarValues : std::vector<float>{};
        radar->SetVerticesDirty();
    }
}

void RoleGrowthUI::LoadModel() {
    RoleModelLoader::Load(model_, roleModelPoint.Get(), modelRotatiionView.Get(), *role_);
    // Each load makes a new node, so the layer has to be set again for every star shown.
    if (engine::Node* model = model_.Get()) SetLayerRecursive(*model);
    RoleModelLoader::ShowPortrait(rolePortrait.Get(), *role_);
}

void RoleGrowthUI::SetLayerRecursive(engine::Node& model) const {
    RoleModelLoader::PutOnUiLayer(model);
}

void RoleGrowthUI::ShowLevelSelect() {
    if (engine::Node* marker = levelSelect.Get()) marker->SetActive(true);
}

// Until the effects are found, a call plays nothing itself: the routine plays them at the end of
// its search. Later calls restart them at once from the stored handles.
void RoleGrowthUI::PlayShowEffects() {
    if (!effectsFound_) {
        // The effects are looked up a frame after the first refresh; one search at a time.
        if (!effectsRoutine_.IsRunning()) effectsRoutine_ = engine::StartRoutine(*this, ShowEffectsRoutine());
        return;
    }
    for (const engine::NodeHandle& effect : showEffects_) {
        if (engine::Node* node = effect.Get()) PlayEffect(*node);
    }
}

void RoleGrowthUI::PlayEffect(engine::Node& effect) const {
    Restart(effect);
}

engine::Routine RoleGrowthUI::ShowEffectsRoutine() {
    co_await engine::NextFrame{};
    engine::Node* point = roleModelPoint.Get();
    for (std::size_t i = 0; i < kShowEffectNames.size(); ++i) {
        engine::Node* effect = point ? point->FindChild(kShowEffectNames[i]) : nullptr;
        if (!effect) engine::Log::Warning("ui", "RoleGrowthUI: no show effect " + std::string(kShowEffectNames[i]));
        showEffects_[i] = effect ? effect->Handle() : engine::NodeHandle{};
    }
    // Set even when an effect was missing, so its warning is not repeated by another search; the
    // empty handle is skipped wherever the effects are played.
    effectsFound_ = true;
    for (const engine::NodeHandle& effect : showEffects_) {
        engine::Node* node = effect.Get();
        if (!node) continue;
        // One above the screen's own canvas.
        RaiseRenderers(*node, SortingOrder() + 1);
        PlayEffect(*node);
    }
}

void RoleGrowthUI::BuildLevelViews() {
    RoleView* tmpl = roleViewTmpl.Get();
    engine::Node* group = roleLevelBtnGroup.Get();
    // The old views go before the early return below, so a screen without a template or a group
    // ends up with an empty column, not a stale one.
    for (const engine::NodeHandle& view : levelViews_) {
        if (engine::Node* node = view.Get()) node->DestroyImmediate();
    }
    levelViews_.clear();
    levelSlots_.clear();
    selectedIndex_ = 0;
    if (!tmpl || !group || !role_) return;
    tmpl->GetNode().SetActive(false);
    views::SettleTemplate(tmpl->GetNode());
    // A loop in the star chain of a broken table ends the column instead of growing it forever.
    std::set<const RoleCfg*> seen;
    // With rows A, B and back to A, the second A fails the insert and the column ends with two
    // views. An id that has no row ends it too.
    for (const RoleCfg* row = role_; row && seen.insert(row).second; row = ConfigTables::Get<RoleCfg>(row->upgradeId)) {
        engine::Node::Ptr copy = tmpl->GetNode().Clone();
        copy->SetActive(true);
        engine::Node* node = group->AddChild(std::move(copy), false);
        auto* view = node->GetComponent<RoleView>();
        if (view) {
            view->Setup(*row, false);
            view->ExtraInfo = row;
            view->onClickEvent = [this](engine::Node* clicked, const RoleCfg* picked) {
                return OnLevelViewClicked(clicked, picked);
            };
        }
        // Stored even when the copy has no RoleView, so the node still gets a slot.
        levelViews_.push_back(node->Handle());
        if (row->upgradeId.empty()) break;
    }
    for (std::size_t k = 0; k < levelViews_.size(); ++k) {
        const engine::Vector3 slot = SlotPosition(static_cast<int>(k));
        if (engine::Node* node = levelViews_[k].Get()) node->SetLocalPosition(slot);
        // One slot is stored per view, even for a handle that has become empty, because the click
        // handler indexes levelSlots_ up to the number of views.
        levelSlots_.push_back(slot);
    }
}

bool RoleGrowthUI::OnLevelViewClicked(engine::Node* node, const RoleCfg* picked) {
    UIManager::PlaySound("UI_CommonOpen");
    if (!picked) return true;
    // The view's place in the column is its star (level - 1 in a sound table); a
    // table whose star numbers do not follow the chain cannot send it out of the column.
    int index = -1;
    for (std::size_t i = 0; i < levelViews_.size(); ++i) {
        if (levelViews_[i].Get() == node) index = static_cast<int>(i);
    }
    // Only a node that is not in the column takes its place from the star number, so level 3 gives
    // index 2.
    if (index < 0) index = picked->level - 1;
    const int count = static_cast<int>(levelViews_.size());
    if (index < 0 || index >= count) return true;
    role_ = picked;
    // The centred star is already on show, so no move or refresh is run.
    if (index == selectedIndex_) return true;
    if (engine::Node* marker = levelSelect.Get()) marker->SetActive(false);
    selectedIndex_ = index;
    // A move may end after the screen is gone, so the callback holds a reference that it resolves
    // again, not a plain pointer.
    const engine::ComponentRef<RoleGrowthUI> self(this);
    for (int k = 0; k < count; ++k) {
        // The column turns like a ring: with 3 views and index 2, view 2 goes to slot 0, view 0 to
        // slot 1 and view 1 to slot 2.
        engine::Node* view = levelViews_[static_cast<std::size_t>((index + k) % count)].Get();
        if (!view) continue;
        // A move still running from an earlier tap would pull the view towards its old slot.
        engine::TweenManager::Shared().KillTarget(*view);
        engine::Tweens::LocalMove(*view, levelSlots_[static_cast<std::size_t>(k)], kStarMoveSeconds).OnComplete([self] {
            if (RoleGrowthUI* screen = self.Get()) screen->ShowLevelSelect();
        });
    }
    RefreshRole();
    return true;
}

}  // namespace quillfen
