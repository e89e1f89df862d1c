/*
 * Adds up the damage of roles outside the monster camp and shows the highest totals as rows. A hit
 * only changes the totals and marks them dirty; Update draws them later, so many hits share one
 * redraw. Rows are cloned from a template and belong to a rank, not to a role. The panel's present
 * state is kept apart from the player's wish: clicks change both, while the automatic fold and
 * reopening change only the state.
 */
#include "ui/battle/DamageStatisticUI.h"

#include <memory>

#include "assets/AudioManager.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/RoleEventKeys.h"
#include "battle/world/RoundEventKeys.h"
#include "config/RoleCfg.h"
#include "core/EventIds.h"
#include "core/Localization.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace quillfen {

// The map is a static shared by every instance and outlives a closed panel. Opening empties it, so
// names are looked up again instead of being kept from an earlier session.
std::unordered_map<int, std::string>& DamageStatisticUI::RoleNames() {
    static std::unordered_map<int, std::string> names;
    return names;
}

void DamageStatisticUI::ReadProperties(const engine::PrefabProperties& p) {
    UIBase::ReadProperties(p);
    maxShowCount = p.GetInt("maxShowCount", maxShowCount);
    const std::string start = p.GetString("startState", std::string(OpenState));
    // Any value other than FadeState, a misspelled one included, becomes OpenState, so the
    // comparisons below meet only these two.
    startState = start == FadeState ? std::string(FadeState) : std::string(OpenState);
    state = startState;
}

void DamageStatisticUI::BindReferences(engine::PrefabReferences& r) {
    r.Bind("damageTmpl", damageTmpl);
    r.Bind("openBtn", openBtn);
    r.Bind("fadeBtn", fadeBtn);
}

void DamageStatisticUI::OnOpen() {
    refreshRegulator.emplace(RefreshPeriod, false);
    // The template must stay inactive: it serves only as the source of clones, and an active one
    // inside the frame would be counted as a row by FitFrame.
    if (DamageStatisticItem* tmpl = damageTmpl.Get()) tmpl->GetNode().SetActive(false);
    lastRefreshCheck = 0.0;
    RoleNames().clear();
    listeners_.Add(RoleEventKeys::DamageDealt, this, &DamageStatisticUI::AddDamage);
    listeners_.Add(RoundEventKeys::RoundWaitStarted, this, &DamageStatisticUI::FoldPanel);
    listeners_.Add(EventIds::FightCountdown, this, &DamageStatisticUI::ResetStatistics);
    buttons_.Clear();
    buttons_.Click(openBtn.Get(), [this] { BtnClickOpen(); });
    buttons_.Click(fadeBtn.Get(), [this] { BtnClickFade(); });
    ShowState();
}

void DamageStatisticUI::OnClose() {
    listeners_.Clear();
}

void DamageStatisticUI::Update(float /*deltaSeconds*/) {
    const double now = engine::Time::UnscaledTime();
    // Unscaled time keeps the checks coming when game time is slowed or stopped. The regulator is
    // a second gate behind this one.
    if (now - lastRefreshCheck < RefreshCheckSeconds) return;
    lastRefreshCheck = now;
    const bool ready = refreshRegulator && refreshRegulator->IsReady();
    if (ready && isDirty) {
        // The mark is cleared only when a redraw follows. Damage that arrives while the regulator
        // is not ready stays marked and is drawn at a later check.
        isDirty = false;
        RefreshItems();
    }
}

void DamageStatisticUI::AddDamage(const std::shared_ptr<RoleEntity>& attacker, float amount) {
    if (!attacker) return;
    if (attacker->GetCamp() == Camp::Monster) return;
    bool found = false;
    for (Total& total : roleDamages) {
        // Roles are compared by identity, not by id, so two roles with the same id keep separate
        // totals. The entry shares ownership of its role, which lets RefreshItems read it even
        // after others have released it.
        if (total.role == attacker) {
            total.damage += amount;
            found = true;
            break;
        }
    }
    if (!found) roleDamages.push_back({attacker, amount});
    isDirty = true;
}

void DamageStatisticUI::RefreshItems() {
    // Falling totals; an equal total goes after those already placed, so ties
    // keep the order of the first hits.
    std::vector<const Total*> sorted;
    for (const Total& total : roleDamages) {
        auto at = sorted.begin();
        while (at != sorted.end() && (*at)->damage >= total.damage) ++at;
        // Hits totalling A 30, B 50 and C 50 come out as B, C, A: B goes before A, and C passes B
        // but not A. The pointers stay valid because roleDamages does not change during this
        // function.
        sorted.insert(at, &total);
    }
    engine::Node* frame = Frame();
    DamageStatisticItem* tmpl = damageTmpl.Get();
    // With no totals the loop is never entered, so sorted[0] below is read only when it exists.
    for (std::size_t i = 0; i < sorted.size() && static_cast<int>(i) < maxShowCount; ++i) {
        if (i >= itemList.size()) {
            if (!tmpl || !frame) return;
            engine::Node* row = frame->AddChild(tmpl->GetNode().Clone(), true);
            row->SetLocalScale({1, 1, 1});
            row->SetLocalPosition({0, 0, 0});
            // Across, the row stands where its template does (inside the frame); down, one spacing a row.
            const engine::RectTransform* from = engine::RectTransform::Of(&tmpl->GetNode());
            if (auto* rect = engine::RectTransform::Of(row)) {
                // Row 0 stands at height 0 and row 2 two spacings lower. The place is set once, at
                // creation: when a role climbs, the rows exchange their data and not their
                // positions.
                rect->SetAnchoredPosition({from ? from->AnchoredPosition().x : 0.0f, -RowSpacing * static_cast<float>(i)});
            }
            itemList.emplace_back(row->GetComponent<DamageStatisticItem>());
        }
        DamageStatisticItem* item = itemList[i].Get();
        if (!item) continue;
        // ResetStatistics hides rows without destroying them, so a reused row has to be switched
        // on again.
        item->GetNode().SetActive(true);
        // The first entry is the best total and fills its bar; with totals of 400 and 100 the
        // second bar stands at a quarter.
        item->SetMax(sorted[0]->damage);
        const RoleEntity& role = *sorted[i]->role;
        auto& names = RoleNames();
        auto name = names.find(role.GetId());
        if (name == names.end()) name = names.emplace(role.GetId(), Localization::GetText(role.GetCfg().name)).first;
        item->SetData(name->second, sorted[i]->damage, role.GetCfg().level);
    }
    // The frame is sized last because its height depends on which rows are active by now.
    FitFrame();
}

// Leaves wantOpen alone, so a panel folded here opens again at the next reset, while one the
// player folded stays folded.
void DamageStatisticUI::FoldPanel() {
    if (state != FadeState) GoTo(FadeState);
}

void DamageStatisticUI::ResetStatistics() {
    roleDamages.clear();
    for (auto& row : itemList) {
        if (DamageStatisticItem* item = row.Get()) {
            item->rowIndex = -1;
            item->GetNode().SetActive(false);
        }
    }
    // Needed here as well as in ShowState, since a panel that does not change state would
    // otherwise keep the height of the hidden rows.
    FitFrame();
    if (wantOpen && state != OpenState) GoTo(OpenState);
}

void DamageStatisticUI::BtnClickOpen() {
    if (state == OpenState) return;
    GoTo(OpenState);
    AudioManager::Instance().PlaySound(OpenSound);
    wantOpen = true;
}

void DamageStatisticUI::BtnClickFade() {
    if (state == FadeState) return;
    GoTo(FadeState);
    AudioManager::Instance().PlaySoundWithCooldown(CloseSound, CloseSoundCooldown);
    wantOpen = false;
}

void DamageStatisticUI::GoTo(std::string_view next) {
    state = std::string(next);
    ShowState();
}

void DamageStatisticUI::FitFrame() {
    engine::Node* frame = Frame();
    auto* rect = frame ? engine::RectTransform::Of(frame) : nullptr;
    if (!rect) return;
    int rows = 0;
    for (std::size_t i = 0; i < frame->ChildCount(); ++i) {
        const engine::Node* row = frame->Child(i);
        // ActiveSelf asks about the row's own switch, so the count is right even while the frame
        // is folded away. ShowState relies on this when it sizes the frame before showing it.
        rows += row->ActiveSelf() && row->GetComponent<DamageStatisticItem>() ? 1 : 0;
    }
    // The frame holds the rows shown and no more: before the first hit of a fight it draws nothing (an empty
    // box read as a broken panel). It hangs from its top edge, so the rows keep their places.
    const float height = rows > 0 ? RowSpacing * static_cast<float>(rows) + FramePadding : 0.0f;
    rect->SetSizeDelta({rect->SizeDelta().x, height});
}

void DamageStatisticUI::ShowState() {
    const bool open = state == OpenState;
    FitFrame();
    if (engine::Node* frame = Frame()) frame->SetActive(open);
    // The two buttons are switched in opposite ways, so the one offered is the one that leaves the
    // current state.
    if (engine::Button* button = openBtn.Get()) button->GetNode().SetActive(!open);
    if (engine::Button* button = fadeBtn.Get()) button->GetNode().SetActive(open);
}

}  // namespace quillfen
