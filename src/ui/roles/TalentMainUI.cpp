/*
 * Builds the talent tree from the profile's talent records and keeps it in step with the talent
 * system. OnOpen wires the buttons, runs Setup and then subscribes to the events. Setup makes rows
 * and cells at once, while the dotted connectors wait a frame in BuildTree, because their length
 * is measured from cells the layout has placed. A tier change swaps the sprites of the dots kept
 * in rowLinePoints_, a level change refreshes the point texts, and a data restore clears the tree
 * and sets it up anew. The reset runs through a dialog with static callbacks, which work without
 * the screen.
 */
#include "ui/roles/TalentMainUI.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "assets/AtlasCache.h"
#include "config/GlobalCfg.h"
#include "config/TalentCfg.h"
#include "core/ConfigTables.h"
#include "core/CurrencyType.h"
#include "core/Localization.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/player/PlayerDataSystem.h"
#include "meta/player/TalentRecord.h"
#include "meta/progression/LobbySystems.h"
#include "meta/progression/TalentSystem.h"
#include "ui/framework/ResourceDialogUI.h"
#include "ui/framework/UIManager.h"
#include "ui/roles/ViewHelpers.h"

namespace quillfen {
namespace {

// INT_MAX marks a record whose id has no config row. CompareTier puts it last, and BuildRows tests
// for the same value to leave the record out.
int TierOf(const TalentRecord& record) {
    const TalentCfg* cfg = ConfigTables::Get<TalentCfg>(record.id);
    return cfg ? cfg->tier : INT_MAX;
}

// When no sprite is found the image gets an empty reference, so it does not go on showing its
// former sprite.
void SetSprite(engine::Image& image, std::string_view path) {
    const AtlasSprite* sprite = AtlasCache::GetSprite(path);
    image.SetSprite(sprite ? sprite->Ref() : engine::SpriteRef{});
}

}  // namespace

void TalentMainUI::BindReferences(engine::PrefabReferences& r) {
    r.Bind("rowItemContent", rowItemContent);
    r.Bind("rowItem", rowItem);
    r.Bind("talentItem", talentItem);
    r.Bind("availableText", availableText);
    r.Bind("usedText", usedText);
    r.Bind("returnBtn", returnBtn);
    r.Bind("resetBtn", resetBtn);
    r.Bind("linePointItem", linePointItem);
    r.Bind("linePointContent", linePointContent);
    r.Bind("select", select);
}

void TalentMainUI::OnOpen() {
    UIBase::OnOpen();
    buttons_.Click(resetBtn.Get(), [this] { OnClickReset(); });
    buttons_.Click(returnBtn.Get(), [this] { OnClickReturn(); });
    // A tap moves the marker under a cell, so its parent at opening is kept for ClearTree to put
    // it back.
    if (engine::Image* marker = select.Get()) {
        if (engine::Node* parent = marker->GetNode().Parent()) selectHome_ = parent->Handle();
    }
    Setup();
    listeners_.Add(TalentSystem::TalentChangedEvent, this, &TalentMainUI::OnTalentLevelChanged);
    listeners_.Add(TalentSystem::RowsChangedEvent, this, &TalentMainUI::OnUnlockedTiersChanged);
    listeners_.Add(PlayerDataSystem::DataRestoredEvent, this, &TalentMainUI::OnDataRestored);
}

void TalentMainUI::OnClose() {
    UIBase::OnClose();
    StopListening();
}

// Covers a screen destroyed without a close. After a close the subscriptions are already empty and
// StopListening returns early.
void TalentMainUI::OnDestroy() {
    StopListening();
}

void TalentMainUI::StopListening() {
    if (listeners_.Empty()) return;
    listeners_.Clear();
}

// A connector build still waiting from an earlier call is stopped first, so two of them never add
// dots to the same rows. BuildRows only appends, so a standing tree must go through ClearTree
// before this runs again.
void TalentMainUI::Setup() {
    building_.Stop();
    BuildRows();
    building_ = engine::StartRoutine(*this, BuildTree());
    RefreshTexts();
}

// Both numbers are read afresh on each call, and a missing system counts as 0.
void TalentMainUI::RefreshTexts() {
    const PlayerCurrencySystem* currency = LobbySystems::Get<PlayerCurrencySystem>();
    const TalentSystem* talents = LobbySystems::Get<TalentSystem>();
    if (engine::Text* t = availableText.Get()) t->SetText(std::to_string(currency ? currency->GetTalentPoints() : 0));
    if (engine::Text* t = usedText.Get()) {
        t->SetText(views::FillFirst(Localization::GetText("UI_Talent_UsedPoint"),
                                    std::to_string(talents ? talents->GetSpentTalentPoints() : 0)));
    }
}

// Compares instead of subtracting, as a difference with the INT_MAX of TierOf could overflow.
int TalentMainUI::CompareTier(const TalentRecord& a, const TalentRecord& b) {
    const int ta = TierOf(a);
    const int tb = TierOf(b);
    if (tb < ta) return 1;
    if (ta < tb) return -1;
    return 0;
}

// Fills the content with one row per tier in use and one cell per record. All lookups are checked
// before the profile or the scene is touched, so an incomplete template changes nothing.
void TalentMainUI::BuildRows() {
    PlayerDataSystem* data = LobbySystems::Get<PlayerDataSystem>();
    engine::Node* content = rowItemContent.Get();
    engine::Node* rowTemplate = rowItem.Get();
    TalentItem* cellTemplate = talentItem.Get();
    if (!data || !content || !rowTemplate || !cellTemplate) {
        engine::Log::Warning("ui", "TalentMainUI: no lobby or an incomplete template; no tree is shown");
        return;
    }
    views::SettleTemplate(*rowTemplate);
    views::SettleTemplate(cellTemplate->GetNode());
    // The profile keeps the tier order (the next save writes it); a tier keeps the order it had.
    auto& records = data->GetProfile().talentRecords;
    // Sorts the profile's own list, not a copy. Records of tiers 2, 1, 2 become 1, 2, 2, and the
    // two of tier 2 keep their order, so cells do not change places between openings.
    std::stable_sort(records.begin(), records.end(),
                     [](const auto& a, const auto& b) { return a && b && CompareTier(*a, *b) < 0; });
    // The map walks its keys in ascending order, which makes the lowest tier the first row. A tier
    // without records gets no key and so no row.
    std::map<int, std::vector<std::shared_ptr<TalentRecord>>> byTier;
    for (const auto& record : records) {
        if (!record) continue;
        const int tier = TierOf(*record);
        if (tier == INT_MAX) {
            engine::Log::Warning("ui", "TalentMainUI: talent " + record->id + " has no row; it is not shown");
            continue;
        }
        byTier[tier].push_back(record);
    }
    for (const auto& [tier, talents] : byTier) {
        engine::Node* row = content->AddChild(rowTemplate->Clone());
        row->SetLocalScale({1, 1, 1});
        row->SetLocalPosition({0, 0, 0});
        row->SetActive(true);
        engine::Node* group = row->FindChild("group");
        if (!group) {
            engine::Log::Warning("ui", "TalentMainUI: the row template has no \"group\"");
            continue;
        }
        for (const auto& record : talents) {
            engine::Node* node = group->AddChild(cellTemplate->GetNode().Clone());
            node->SetLocalScale({1, 1, 1});
            node->SetLocalPosition({0, 0, 0});
            node->SetActive(true);
            auto* cell = node->GetComponent<TalentItem>();
            if (!cell) continue;
            cell->Setup(record);
            // The cell only reports the tap; the screen moves its single marker there.
            cell->ClickEvent = [this](TalentItem& tapped) { OnClickTalentItem(tapped); };
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*node);
        }
    }
}

// Stopping building_ during the wait drops the connectors, which ClearTree relies on before it
// destroys the rows. The content is looked up after the wait, since it may be gone by then.
engine::Routine TalentMainUI::BuildTree() {
    // The cells stand in their places only once the layout groups have run.
    co_await engine::NextFrame{};
    if (engine::Node* content = rowItemContent.Get()) {
        // The rows' groups place their cells now, whatever ran first this frame.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
        CreateRowLines(*content);
    }
}

// Draws one strip of dots between each pair of neighbouring cells. Pitch and gap come from a row's
// first two cells and serve the whole row, so its cells must be evenly spaced and equally wide.
// Cells 100 wide at x 0 and 160 give a pitch of 160 and a gap of 60, and the strip is centred at 0
// + 80.
void TalentMainUI::CreateRowLines(engine::Node& rows) {
    engine::Image* dotTemplate = linePointItem.Get();
    engine::GridLayoutGroup* strip = linePointContent.Get();
    const TalentSystem* talents = LobbySystems::Get<TalentSystem>();
    if (!dotTemplate || !strip) return;
    views::SettleTemplate(strip->GetNode());
    views::SettleTemplate(dotTemplate->GetNode());
    const float dotStep = strip->CellSize().x + strip->Spacing().x;
    for (std::size_t r = 0; r < rows.ChildCount(); ++r) {
        engine::Node* row = rows.Child(r);
        engine::Node* group = row ? row->FindChild("group") : nullptr;
        // A row with a single cell has nothing to connect and gets no entry in rowLinePoints_.
        if (!group || group->ChildCount() < 2) continue;
        auto* first = group->Child(0)->GetComponent<engine::RectTransform>();
        auto* second = group->Child(1)->GetComponent<engine::RectTransform>();
        if (!first || !second) continue;
        const float pitch = std::fabs(first->AnchoredPosition().x - second->AnchoredPosition().x);
        const float gap = pitch - first->Width();
        // Row index r is read as tier r + 1, here and in OnUnlockedTiersChanged, so tiers must run
        // from 1 without gaps. With two rows unlocked, r = 0 and r = 1 are open and r = 2 is
        // locked.
        const bool open = talents && talents->GetUnlockedRowCount() >= static_cast<int>(r) + 1;
        // The template takes the row's look before it is cloned, so the dots copied from it below
        // start out right. It is set again for each row that gets connectors.
        SetSprite(*dotTemplate, open ? kLineUnlocked : kLineLocked);
        const std::size_t cells = group->ChildCount();
        std::vector<engine::Vector3> positions;
        for (std::size_t i = 0; i < cells; ++i) positions.push_back(group->Child(i)->LocalPosition());
        for (std::size_t i = 0; i + 1 < cells; ++i) {
            // The strip hangs under the row, not the group, so it does not become one more child
            // among the cells that the group holds.
            engine::Node* connector = row->AddChild(strip->GetNode().Clone());
            connector->SetLocalPosition({0, 0, 0});
            connector->SetLocalScale({1, 1, 1});
            connector->SetActive(true);
            // Behind the cells.
            connector->SetAsFirstSibling();
            connector->SetLocalPosition(positions[i] + engine::Vector3(pitch * 0.5f, 0, 0));
            if (auto* rect = connector->GetComponent<engine::RectTransform>()) {
                rect->SetSizeDelta({gap, rect->SizeDelta().y});
            }
            if (dotStep <= 0.0f) continue;  // a strip without a dot width holds no dots
            // Rounds up: with a step of 15, a gap of 60 gives 4 dots and a gap of 65 gives 5. A
            // gap of zero or less gives none.
            for (int j = 0; static_cast<float>(j) < gap / dotStep; ++j) {
                engine::Node* dot = connector->AddChild(dotTemplate->GetNode().Clone());
                dot->SetLocalPosition({0, 0, 0});
                dot->SetLocalScale({1, 1, 1});
                dot->SetActive(true);
                rowLinePoints_[static_cast<int>(r)].emplace_back(dot->GetComponent<engine::Image>());
            }
        }
    }
}

void TalentMainUI::OnTalentLevelChanged(const std::string& /*id*/, std::int32_t /*level*/) {
    RefreshTexts();
}

// Only rows whose state flips are touched. Going from 1 to 3 unlocks the dots of tiers 2 and 3,
// going from 3 to 1 locks the same two, and equal counts match no row.
void TalentMainUI::OnUnlockedTiersChanged(std::int32_t now, std::int32_t before) {
    const bool opened = now > before;
    for (auto& [r, dots] : rowLinePoints_) {
        const int tier = r + 1;
        const bool affected = opened ? (before < tier && tier <= now) : (now < tier && tier <= before);
        if (!affected) continue;
        for (const auto& dot : dots) {
            if (engine::Image* image = dot.Get()) SetSprite(*image, opened ? kLineUnlocked : kLineLocked);
        }
    }
}

// Order matters: the pending build stops before its rows go, and the marker leaves its cell before
// the cell is destroyed, or it would be destroyed with it.
void TalentMainUI::ClearTree() {
    building_.Stop();
    // The marker may sit on a cell that goes: it goes back where the template had it.
    if (engine::Image* marker = select.Get()) {
        if (engine::Node* home = selectHome_.Get()) marker->GetNode().SetParent(home, false);
        marker->GetNode().SetActive(false);
    }
    if (engine::Node* content = rowItemContent.Get()) {
        while (content->ChildCount() > 0) content->Child(content->ChildCount() - 1)->DestroyImmediate();
    }
    // The dots went with the rows. CreateRowLines appends to these lists, so old entries would
    // otherwise stay in front of the new ones.
    rowLinePoints_.clear();
}

void TalentMainUI::OnDataRestored() {
    // The restored profile brings new records and levels: the tree is built again from them.
    ClearTree();
    Setup();
}

// With nothing spent it shows a tip and opens no dialog, so a reset that refunds nothing is never
// charged.
void TalentMainUI::OnClickReset() {
    const TalentSystem* talents = LobbySystems::GetSystem<TalentSystem>();
    const PlayerCurrencySystem* currency = LobbySystems::GetSystem<PlayerCurrencySystem>();
    if (!talents || !currency) return;
    const std::int32_t spent = talents->GetSpentTalentPoints();
    if (spent == 0) {
        UIManager::ShowTip(Localization::GetText("UI_Talent_NeedlessResetAlert"));
        return;
    }
    // The price grows with the points spent: 12 points at a price of 5 each would cost 60.
    const std::int32_t cost = spent * GlobalCfg::TalentResetCostPerPoint;
    UIManager::PlaySound("UI_CommonOpen");
    if (auto* dialog = UIManager::Open<ResourceDialogUI>()) {
        // The cost is fixed now; the callbacks need nothing of this screen.
        dialog->Setup(
            Localization::GetText("UI_Prompt"), Localization::GetText("UI_Talent_ResetAlert"),
            Localization::GetText("UI_Confirm"), cost, currency->GetGems(), [cost] { return ConfirmReset(cost); },
            [] { OnResetDialogClosed(); }, CurrencyType::Gold, true);
    }
}

// Reads the gems again instead of using the amount the dialog was given, as the balance may have
// changed while it was open. The check comes before the refund, so a refusal changes nothing: at a
// cost of 60, 59 gems are refused and 60 pass. Without the lobby systems it returns true and does
// nothing.
bool TalentMainUI::ConfirmReset(std::int32_t cost) {
    TalentSystem* talents = LobbySystems::GetSystem<TalentSystem>();
    PlayerCurrencySystem* currency = LobbySystems::GetSystem<PlayerCurrencySystem>();
    if (!talents || !currency) return true;
    if (currency->GetGems() < cost) {
        UIManager::PlaySound("UI_Refused");
        UIManager::ShowTip(Localization::GetText("UI_Gem_NotEnough"));
        return false;
    }
    talents->ResetTalents();
    currency->SpendGems(cost);
    return true;
}

void TalentMainUI::OnResetDialogClosed() {
    UIManager::PlaySound("UI_CommonClose");
}

void TalentMainUI::OnClickReturn() {
    Close();
    UIManager::PlaySound("UI_CommonClose");
}

// There is one marker for the whole tree, so moving it to the tapped cell also takes it off the
// last one. Position and scale are reset after the move, because they then count relative to the
// new cell.
void TalentMainUI::OnClickTalentItem(TalentItem& cell) {
    engine::Image* marker = select.Get();
    if (!marker) return;
    engine::Node& node = marker->GetNode();
    node.SetActive(true);
    node.SetParent(&cell.GetNode(), false);
    node.SetLocalPosition({0, 0, 0});
    node.SetLocalScale({1, 1, 1});
}

}  // namespace quillfen
