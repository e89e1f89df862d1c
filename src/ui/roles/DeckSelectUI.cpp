/*
 * Builds a list of deck entries and holds the choice as a single id, with one marker node moved
 * between entries to show it. Setup builds the list before binding the buttons; taps and the
 * initial preselection both go through OnDeckItemClicked, and OnClickStartBattle reads the
 * resulting id. The marker sits inside the chosen entry, so it has to be moved out before the
 * entries are destroyed.
 */
#include "ui/roles/DeckSelectUI.h"

#include <utility>
#include <vector>

#include "core/Localization.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "meta/player/DeckRecord.h"
#include "meta/progression/DeckSystem.h"
#include "meta/progression/LobbySystems.h"
#include "ui/framework/UIManager.h"
#include "ui/roles/DeckSelectDeckItem.h"
#include "ui/roles/ViewHelpers.h"

namespace quillfen {

void DeckSelectUI::BindReferences(engine::PrefabReferences& r) {
    r.Bind("deckItemTmpl", deckItemTmpl);
    r.Bind("deckContent", deckContent);
    r.Bind("selectImg", selectImg);
    r.Bind("startBattleBtn", startBattleBtn);
    r.Bind("returnBtn", returnBtn);
}

void DeckSelectUI::OnClose() {
    UIBase::OnClose();
}

void DeckSelectUI::Setup(std::function<void()> startBattle, GameMode mode) {
    mode_ = mode;
    startBattleEvent_ = std::move(startBattle);
    BuildDeckList(mode);
    // Clearing first keeps a repeated Setup from leaving earlier handlers bound beside the new
    // ones.
    buttons_.Clear();
    buttons_.Click(startBattleBtn.Get(), [this] { OnClickStartBattle(); });
    buttons_.Click(returnBtn.Get(), [this] { OnClickReturn(); });
}

void DeckSelectUI::BuildDeckList(GameMode mode) {
    engine::Node* content = deckContent.Get();
    DeckSelectDeckItem* tmpl = deckItemTmpl.Get();
    DeckSystem* decks = LobbySystems::Get<DeckSystem>();
    // A list built before goes, and the marker with it back to where it waits.
    if (engine::Node* marker = selectImg.Get()) {
        marker->SetParent(&GetNode(), true);
        marker->SetActive(false);
    }
    // Must come before the new entries are made: OnDeckItemClicked toggles, so preselecting a deck
    // whose id was still stored would clear it instead.
    selectedDeckId_ = -1;
    if (content) {
        // The nodes are collected first because destroying them changes the child list being
        // walked. The template may itself sit in this list and is kept for cloning.
        std::vector<engine::Node*> old;
        for (const auto& child : content->Children()) {
            if (!tmpl || child.get() != &tmpl->GetNode()) old.push_back(child.get());
        }
        for (engine::Node* node : old) node->DestroyImmediate();
    }
    // Checked after the cleanup, so a missing part leaves an empty list rather than entries from
    // the previous mode.
    if (!content || !tmpl || !decks) {
        engine::Log::Warning("ui", "DeckSelectUI: no deck list, entry template or deck system; the list stays empty");
        return;
    }
    const std::int32_t last = mode == GameMode::Endless ? decks->GetEndlessLastDeckId() : decks->GetExploreLastDeckId();
    views::SettleTemplate(tmpl->GetNode());
    for (const auto& deck : decks->GetDecks()) {
        if (!deck) continue;
        engine::Node* node = content->AddChild(tmpl->GetNode().Clone(), false);
        node->SetLocalPosition({0, 0, 0});
        node->SetLocalScale({1, 1, 1});
        node->SetActive(true);
        auto* item = node->GetComponent<DeckSelectDeckItem>();
        if (!item) continue;
        item->Setup(deck->deckId, DeckSystem::ShownName(deck->name));
        item->ClickEvent = [this](engine::Node& entry, DeckSelectDeckItem& clicked) {
            OnDeckItemClicked(entry, clicked);
        };
        // Preselects through the tap handler, so id and marker are set together. If no deck has
        // the last id, nothing is selected.
        if (deck->deckId == last) OnDeckItemClicked(*node, *item);
    }
}

void DeckSelectUI::OnDeckItemClicked(engine::Node& entry, DeckSelectDeckItem& item) {
    engine::Node* marker = selectImg.Get();
    // With deck 2 selected, tapping 2 again hides the marker and stores -1; tapping 4 stores 4 and
    // moves the marker there.
    if (selectedDeckId_ >= 0 && selectedDeckId_ == item.DeckId()) {
        if (marker) marker->SetActive(false);
        selectedDeckId_ = -1;
        return;
    }
    selectedDeckId_ = item.DeckId();
    // The selection is already stored, so starting still works when the template has no marker.
    if (!marker) return;
    if (!marker->ActiveSelf()) marker->SetActive(true);
    // The entry's first child: drawn beneath its name and button.
    marker->SetParent(&entry, true);
    marker->SetLocalPosition({0, 0, 0});
    marker->SetLocalScale({1, 1, 1});
    marker->SetAsFirstSibling();
}

void DeckSelectUI::OnClickStartBattle() {
    // Deck ids start at 0, so only a negative value means no choice; the screen then stays open.
    if (selectedDeckId_ < 0) {
        UIManager::ShowTip(Localization::GetText("UI_Deck_SelectAlert"));
        return;
    }
    if (DeckSystem* decks = LobbySystems::GetSystem<DeckSystem>()) {
        // Recorded before the start action runs, so the action already finds the choice in the
        // deck system.
        decks->SelectDeck(selectedDeckId_, mode_);
    } else {
        engine::Log::Warning("ui", "DeckSelectUI: no deck system; the run starts without a chosen deck");
    }
    // A copy: the action may close this screen, which destroys it at the end of the frame.
    const std::function<void()> action = startBattleEvent_;
    if (action) action();
    Close();
}

void DeckSelectUI::OnClickReturn() {
    Close();
}

}  // namespace quillfen
