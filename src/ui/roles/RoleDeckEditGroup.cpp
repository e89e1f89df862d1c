/*
 * Drives a panel with two faces, a list of decks and the cards of one deck, of which
 * ShowDeckCardList shows one at a time. Setup wires the controls once and clones a row per deck
 * and per tier from hidden templates. A tap on a deck sets curDeck_, builds the header and enters
 * editing; every way out of editing ends in ExitDeckEdit. Deck contents are changed only through
 * the deck system, whose events come back to add cards and refresh the count. Dialog answers and
 * the purchase routine run later, so they look up the panel or its nodes again before using them.
 */
#include "ui/roles/RoleDeckEditGroup.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "core/CurrencyType.h"
#include "core/Localization.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "meta/player/DeckRecord.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/progression/DeckSystem.h"
#include "meta/progression/LobbySystems.h"
#include "ui/framework/CommonDialogUI.h"
#include "ui/framework/ResourceDialogUI.h"
#include "ui/framework/UIManager.h"
#include "ui/roles/DeckViewHelpers.h"
#include "ui/roles/ViewHelpers.h"

namespace quillfen {

void RoleDeckEditGroup::BindReferences(engine::PrefabReferences& r) {
    r.Bind("deckCardContent", deckCardContent);
    r.Bind("deckCardItemTmpl", deckCardItemTmpl);
    r.Bind("deckItemTmpl", deckItemTmpl);
    r.Bind("deckContent", deckContent);
    r.Bind("deckList", deckList);
    r.Bind("deckScrollView", deckScrollView);
    r.Bind("deckCardList", deckCardList);
    r.Bind("saveDeckBtn", saveDeckBtn);
    r.Bind("deckReturnBtn", deckReturnBtn);
    r.Bind("addDeckBtn", addDeckBtn);
    r.Bind("deckCardNum", deckCardNum);
    r.Bind("rareItemTmpl", rareItemTmpl);
    r.Bind("rareContent", rareContent);
    r.Bind("deckCardTop", deckCardTop);
    r.Bind("rareItemSelect", rareItemSelect);
}

// Runs its body once: created_ blocks a second call, which would bind each button and listener
// twice. StopListening resets the flag.
void RoleDeckEditGroup::Create() {
    if (created_) return;
    created_ = true;
    buttons_.Click(saveDeckBtn.Get(), [this] { OnClickSaveDeck(); });
    buttons_.Click(deckReturnBtn.Get(), [this] { OnClickDeckReturn(); });
    buttons_.Click(addDeckBtn.Get(), [this] { OnClickAddDeck(); });
    // The deck list scrolls vertically and stops at its ends. Direction and movement are set only
    // on a ScrollRect added here, while viewport and content are set on one the prefab brought as
    // well.
    if (engine::RectTransform* view = deckScrollView.Get()) {
        engine::Node& node = view->GetNode();
        auto* scroll = node.GetComponent<engine::ScrollRect>();
        if (!scroll) {
            scroll = node.AddComponent<engine::ScrollRect>();
            scroll->SetHorizontal(false);
            scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
        }
        if (!node.GetComponent<engine::RectMask2D>()) node.AddComponent<engine::RectMask2D>();
        scroll->SetViewport(view);
        scroll->SetContent(deckContent.Get());
        // The add button is no child of the scrolled content as far as placement goes: it is
        // positioned by hand, so each scroll has to place it again.
        buttons_.Scrolled(scroll, [this](engine::Vector2) { OnDeckScrolled(); });
    }
    // A deck has no upper size: its cards scroll.
    engine::Node* cards = deckCardContent.Get();
    engine::Node* cardView = cards ? cards->Parent() : nullptr;
    // An existing ScrollRect on the card view is left entirely as it is; only a view without one
    // is set up here.
    if (cardView && engine::RectTransform::Of(cardView) && !cardView->GetComponent<engine::ScrollRect>()) {
        auto* scroll = cardView->AddComponent<engine::ScrollRect>();
        scroll->SetViewport(engine::RectTransform::Of(cardView));
        scroll->SetContent(engine::RectTransform::Of(cards));
        scroll->SetHorizontal(false);
        scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
        if (!cardView->GetComponent<engine::RectMask2D>()) cardView->AddComponent<engine::RectMask2D>();
    }
    isDeckEdit_ = false;
    listeners_.Add(DeckSystem::RoleAddedEvent, this, &RoleDeckEditGroup::OnDeckRoleAdded);
    listeners_.Add(DeckSystem::RoleRemovedEvent, this, &RoleDeckEditGroup::OnDeckRoleRemoved);
}

// A copy dropped without being destroyed (a template instantiated and let go) still leaves the event centre.
RoleDeckEditGroup::~RoleDeckEditGroup() {
    StopListening();
}

// Stops the purchase routine first, so that it cannot resume on a panel being taken down. The
// destructor calls StopListening again, which then finds created_ false and does nothing.
void RoleDeckEditGroup::OnDestroy() {
    newDeck_.Stop();
    StopListening();
}

void RoleDeckEditGroup::StopListening() {
    if (!created_) return;
    listeners_.Clear();
    created_ = false;
}

// Clones the template's node as the last child of the parent, resets its position and scale and
// activates it, since Setup keeps the templates inactive. The parent owns the node; the returned
// pointer is for filling it in. Null means a missing template or parent, or a clone without a T,
// so callers check it.
template <class T>
T* RoleDeckEditGroup::MakeFrom(const engine::ComponentRef<T>& tmpl, engine::Node* parent) {
    T* source = tmpl.Get();
    if (!source || !parent) {
        engine::Log::Warning("ui", "RoleDeckEditGroup: a template or its container is missing");
        return nullptr;
    }
    views::SettleTemplate(source->GetNode());
    engine::Node* made = parent->AddChild(source->GetNode().Clone());
    made->SetLocalPosition({0, 0, 0});
    made->SetLocalScale({1, 1, 1});
    made->SetActive(true);
    return made->GetComponent<T>();
}

// With the button gone the strip kept free below the list is not needed: a bottom offset of 0
// brings the view's lower edge down to its anchor, and the x offset stays.
void RoleDeckEditGroup::HideAddButton() {
    deckviews::Show(addDeckBtn, false);
    if (engine::RectTransform* view = deckScrollView.Get()) view->SetOffsetMin({view->OffsetMin().x, 0.0f});
}

RoleDeckItem* RoleDeckEditGroup::MakeDeckEntry(std::int32_t deckId, const std::string& name) {
    RoleDeckItem* entry = MakeFrom(deckItemTmpl, deckContent ? &deckContent->GetNode() : nullptr);
    if (!entry) return nullptr;
    entry->Setup(deckId, name);
    entry->ClickEvent = [this](engine::Node&, RoleDeckItem& item) { OnDeckItemClicked(item); };
    return entry;
}

// Rows are appended without clearing earlier ones, so this must run once per panel. Without a
// lobby the templates are still hidden and the list face still shown, but no row is made.
void RoleDeckEditGroup::Setup() {
    Create();
    if (RoleDeckItem* t = deckItemTmpl.Get()) t->GetNode().SetActive(false);
    if (RoleDeckCardItem* t = deckCardItemTmpl.Get()) t->GetNode().SetActive(false);
    if (RoleDeckRareItem* t = rareItemTmpl.Get()) t->GetNode().SetActive(false);
    deckviews::Show(rareItemSelect, false);
    ShowDeckCardList(false);
    const DeckSystem* decks = LobbySystems::Get<DeckSystem>();
    if (!decks) {
        engine::Log::Warning("ui", "RoleDeckEditGroup: no lobby; no deck is shown");
        return;
    }
    if (!decks->CanCreateDeck()) HideAddButton();
    for (const auto& deck : decks->GetDecks()) MakeDeckEntry(deck->deckId, DeckSystem::ShownName(deck->name));
    deckviews::FitGridHeight(deckContent.Get(), decks->GetDecks().size());
    // Comes after the entries exist, because the position is worked out from how many there are.
    PlaceAddDeckButton();
    const DeckSystem::TierCounts& required = decks->GetRequiredTierCounts();
    // Tiers count from 1 while both arrays count from 0: index 0 gives tier 1 with the first icon.
    // The shorter array ends the loop, so there are at most five rows.
    for (std::size_t t = 0; t < required.size() && t < rareIconPaths.size(); ++t) {
        RoleDeckRareItem* row = MakeFrom(rareItemTmpl, rareContent.Get());
        // A missing template or container would fail the same way for every further tier, so one
        // warning is enough.
        if (!row) break;
        row->Setup(static_cast<int>(t + 1), required[t], rareIconPaths[t]);
        row->ClickEvent = [this](engine::Node& node, RoleDeckRareItem& item) { OnRareItemClicked(node, item); };
    }
}

// Puts the button right below the last entry, but never below the list's bottom edge. Example:
// cells of 100 with gaps of 10, a list 800 high, the view's top at 400 and a button 80 high. Three
// entries use 330, giving 400 - 330 - 40 = 30. Eight use 880, giving -520, which is raised to the
// floor 40 - 400 = -360.
void RoleDeckEditGroup::PlaceAddDeckButton() {
    engine::Button* button = addDeckBtn.Get();
    engine::RectTransform* content = deckContent.Get();
    engine::RectTransform* view = deckScrollView.Get();
    const engine::RectTransform* list = engine::RectTransform::Of(deckList.Get());
    engine::RectTransform* buttonRect = button ? engine::RectTransform::Of(&button->GetNode()) : nullptr;
    if (!buttonRect || !content || !view || !list) return;
    const auto* grid = content->GetNode().GetComponent<engine::GridLayoutGroup>();
    const float cell = grid ? grid->CellSize().y : 0.0f;
    const float gap = grid ? grid->Spacing().y : 0.0f;
    int entries = 0;
    // Destroyed children can still be in the list for a while; counting them would leave a gap
    // above the button.
    for (const auto& child : content->GetNode().Children()) entries += child->IsDestroyed() ? 0 : 1;
    // The content's y grows as the list scrolls up, so it is taken off the height used: three
    // entries scrolled by 110 use 220. The floor of 0 keeps the button from rising above the
    // view's top.
    const float used = std::max((cell + gap) * static_cast<float>(entries) - content->AnchoredPosition().y, 0.0f);
    const float height = list->GetRect().height;
    const float top = view->GetNode().LocalPosition().y;
    const float half = buttonRect->SizeDelta().y / 2.0f;
    buttonRect->SetAnchoredPosition(
        {buttonRect->AnchoredPosition().x, std::max(half - height / 2.0f, top - used - half)});
}

void RoleDeckEditGroup::OnDeckScrolled() {
    PlaceAddDeckButton();
}

void RoleDeckEditGroup::OnDeckItemClicked(RoleDeckItem& entry) {
    // Set before EnterDeckEdit, which reads curDeck_ to find the deck and to begin the edit.
    curDeck_ = entry.ID();
    // The header is a fresh clone for each edit, so one left from before is destroyed first and
    // two never stand together.
    if (RoleDeckItem* old = cardTop_.Get()) old->GetNode().Destroy();
    cardTop_ = MakeFrom(deckItemTmpl, deckCardTop.Get());
    if (RoleDeckItem* top = cardTop_.Get()) {
        top->ClickTopEvent = [this](engine::Node&, RoleDeckItem&) { OnDeckTopClicked(); };
        top->SetupCardTop(entry.Name());
    }
    EnterDeckEdit();
}

// A role id without a config row is logged and skipped; the other cards of the deck are still
// made.
void RoleDeckEditGroup::MakeCard(const std::string& roleId) {
    const RoleCfg* row = ConfigTables::Get<RoleCfg>(roleId);
    if (!row) {
        engine::Log::Warning("ui", "RoleDeckEditGroup: deck role " + roleId + " has no role row; no card is shown");
        return;
    }
    RoleDeckCardItem* card = MakeFrom(deckCardItemTmpl, deckCardContent.Get());
    if (!card) return;
    card->Setup(*row);
    card->ClickEvent = [this](engine::Node&, RoleDeckCardItem& item) { OnDeckCardClicked(item); };
}

// Builds the cards from the stored deck, then begins the edit. Deck size and tier counts are asked
// for without a deck id, so they have to be read after BeginEdit has named the deck.
void RoleDeckEditGroup::EnterDeckEdit() {
    DeckSystem* decks = LobbySystems::GetSystem<DeckSystem>();
    if (!decks) return;
    ShowDeckCardList(true);
    if (const std::shared_ptr<DeckRecord> deck = decks->FindDeck(curDeck_)) {
        for (const std::string& roleId : deck->ids) MakeCard(roleId);
    }
    isDeckEdit_ = true;
    decks->BeginEdit(curDeck_);
    RefreshCardNum();
    const DeckSystem::TierCounts& counts = decks->GetTierCounts();
    // Counts only live tier rows, so that i matches the tier index. The template may sit in the
    // same container; counted, it would shift each number one row down.
    std::size_t i = 0;
    if (engine::Node* rows = rareContent.Get()) {
        for (const auto& child : rows->Children()) {
            auto* row = child->GetComponent<RoleDeckRareItem>();
            if (!row || child->IsDestroyed() || row == rareItemTmpl.Get()) continue;
            if (i < counts.size()) row->SetRareNum(counts[i]);
            ++i;
        }
    }
}

// The grid's height follows the same deck size as the count line, so the scroll range changes with
// each added or removed role. Without a deck system both use 0.
void RoleDeckEditGroup::RefreshCardNum() {
    const DeckSystem* decks = LobbySystems::Get<DeckSystem>();
    deckviews::FitGridHeight(engine::RectTransform::Of(deckCardContent.Get()),
                             static_cast<std::size_t>(decks ? decks->GetDeckSize() : 0));
    if (engine::Text* t = deckCardNum.Get())
        t->SetText(deckviews::Format(Localization::GetText("UI_Deck_CardNumText"),
                                     {std::to_string(decks ? decks->GetDeckSize() : 0)}));
}

void RoleDeckEditGroup::ShowDeckCardList(bool shown) {
    deckviews::Show(deckCardList, shown);
    deckviews::Show(deckList, !shown);
}

void RoleDeckEditGroup::OnDeckRoleAdded(std::int32_t deckId, const std::string& roleId) {
    // curDeck_ keeps its value after editing ends, so the id alone does not prove that this deck's
    // cards are on show; isDeckEdit_ does.
    if (deckId != curDeck_ || !isDeckEdit_) return;
    MakeCard(roleId);
    RefreshCardNum();
}

void RoleDeckEditGroup::OnDeckRoleRemoved(std::int32_t deckId, const std::string& /*roleId*/) {
    if (deckId != curDeck_) return;
    RefreshCardNum();
}

void RoleDeckEditGroup::OnDeckCardClicked(RoleDeckCardItem& card) {
    DeckSystem* decks = LobbySystems::GetSystem<DeckSystem>();
    if (decks && card.Config()) decks->RemoveRole(card.Config()->id);
}

void RoleDeckEditGroup::OnRareItemClicked(engine::Node& row, RoleDeckRareItem& item) {
    // A second tap on the selected tier clears the filter. Tapping tier 3 gives 3, tapping it
    // again gives 0, and tapping tier 4 instead moves straight to 4.
    selectedRare_ = selectedRare_ == item.Rare() ? 0 : item.Rare();
    if (engine::RectTransform* marker = rareItemSelect.Get()) {
        engine::Node& node = marker->GetNode();
        node.SetActive(selectedRare_ != 0);
        // The row's position is taken over first and the shift of 3 units is then applied in the
        // marker's local space; in the other order SetPosition would overwrite the shift.
        node.SetPosition(row.Position());
        const engine::Vector3 at = node.LocalPosition();
        node.SetLocalPosition({at.x + 3.0f, at.y + 3.0f, at.z});
    }
    FilterDeckCards(selectedRare_);
}

// Hides cards rather than removing them, so the deck itself is untouched and 0 brings them all
// back. A card's cost is its tier here: with 3 only cards of cost 3 stay active.
void RoleDeckEditGroup::FilterDeckCards(int rare) {
    engine::Node* cards = deckCardContent.Get();
    if (!cards) return;
    for (const auto& child : cards->Children()) {
        const auto* card = child->GetComponent<RoleDeckCardItem>();
        // A card without a config, such as a template never set up, is passed over: activating it
        // would show an empty card.
        if (!card || !card->Config()) continue;
        const bool shown = rare == 0 || card->Config()->cost == rare;
        if (child->ActiveSelf() != shown) child->SetActive(shown);
    }
}

void RoleDeckEditGroup::OnClickSaveDeck() {
    UIManager::PlaySound("UI_CommonOpen");
    DeckSystem* decks = LobbySystems::GetSystem<DeckSystem>();
    // A refused save leaves the panel in editing with the cards as they are.
    if (decks && decks->TrySaveDeck()) ExitDeckEdit();
}

void RoleDeckEditGroup::OnClickDeckReturn() {
    UIManager::PlaySound("UI_CommonOpen");
    ExitEditCheck({});
}

void RoleDeckEditGroup::OnDeckTopClicked() {
    ExitEditCheck({});
}

// An unchanged deck leaves at once and runs `then` before this returns. A changed one returns with
// the prompt open, and `then` runs later from the answer, which is why the callbacks hold their
// own copy. If the dialog cannot be opened, editing goes on and `then` does not run.
void RoleDeckEditGroup::ExitEditCheck(std::function<void()> then) {
    const DeckSystem* decks = LobbySystems::Get<DeckSystem>();
    if (!decks || !decks->IsEdited()) {
        ExitDeckEdit();
        if (then) then();
        return;
    }
    CommonDialogUI* dialog = UIManager::Open<CommonDialogUI>();
    if (!dialog) return;
    // The dialog may outlive the panel (the screen closed beneath it): an answer then changes nothing.
    const engine::ComponentRef<RoleDeckEditGroup> self(this);
    dialog->Setup2ButtonDialog(
        Localization::GetText("UI_Prompt"), Localization::GetText("UI_IsSave"),
        [self, then] {
            RoleDeckEditGroup* group = self.Get();
            return !group || group->SaveAndExit(then);
        },
        [self, then] {
            RoleDeckEditGroup* group = self.Get();
            return !group || group->DiscardAndExit(then);
        });
}

bool RoleDeckEditGroup::SaveAndExit(const std::function<void()>& then) {
    return SaveAndLeave(then);
}

bool RoleDeckEditGroup::DiscardAndExit(const std::function<void()>& then) {
    return DiscardAndLeave(then);
}

// Saves before leaving, because ExitDeckEdit clears the deck system's selection and with it the
// changes. `then` runs last, when the panel is already back on the deck list.
bool RoleDeckEditGroup::SaveAndLeave(const std::function<void()>& then) {
    DeckSystem* decks = LobbySystems::GetSystem<DeckSystem>();
    // A deck short of a tier is refused (the deck system's tip): editing goes on.
    if (!decks || !decks->TrySaveDeck()) return true;
    ExitDeckEdit();
    if (then) then();
    return true;
}

// Needs no undo step: the changes live in the deck system's working copy, which ExitDeckEdit drops
// without a save.
bool RoleDeckEditGroup::DiscardAndLeave(const std::function<void()>& then) {
    ExitDeckEdit();
    if (then) then();
    return true;
}

void RoleDeckEditGroup::ExitDeckEdit() {
    ShowDeckCardList(false);
    if (engine::Node* cards = deckCardContent.Get()) {
        for (const auto& child : cards->Children()) {
            // The card template may live among the cards; destroying it would leave MakeCard
            // nothing to clone at the next edit.
            if (deckCardItemTmpl.Get() && child.get() == &deckCardItemTmpl->GetNode()) continue;
            child->Destroy();
        }
    }
    if (RoleDeckItem* top = cardTop_.Get()) top->GetNode().Destroy();
    cardTop_ = {};
    // curDeck_ is left as it was, so this flag is what tells whether an edit is running.
    isDeckEdit_ = false;
    if (DeckSystem* decks = LobbySystems::Get<DeckSystem>()) decks->ClearSelection();
}

// Only opens the dialog; nothing is spent until its confirm runs ConfirmBuyDeckSlot. The price and
// gems passed are those at opening, for display.
void RoleDeckEditGroup::OnClickAddDeck() {
    UIManager::PlaySound("UI_CommonOpen");
    const DeckSystem* decks = LobbySystems::GetSystem<DeckSystem>();
    const PlayerCurrencySystem* currency = LobbySystems::GetSystem<PlayerCurrencySystem>();
    if (!decks || !currency) return;
    ResourceDialogUI* dialog = UIManager::Open<ResourceDialogUI>();
    if (!dialog) return;
    const engine::ComponentRef<RoleDeckEditGroup> self(this);
    // The slot is paid in gems, and the dialog shows the gem icon for it.
    dialog->Setup(
        Localization::GetText("UI_Prompt"), Localization::GetText("UI_Deck_BuyDeckNum"),
        Localization::GetText("UI_Purchase"), decks->GetDeckSlotPrice(), currency->GetGems(),
        [self] {
            RoleDeckEditGroup* group = self.Get();
            return !group || group->ConfirmBuyDeckSlot();
        },
        {}, CurrencyType::Gem, true);
}

bool RoleDeckEditGroup::ConfirmBuyDeckSlot() {
    return ConfirmBuyDeck();
}

// The result tells the dialog whether to close. True is also returned where confirming again could
// not help: no systems, or no deck slot left. Only a purchase that fails returns false.
bool RoleDeckEditGroup::ConfirmBuyDeck() {
    DeckSystem* decks = LobbySystems::GetSystem<DeckSystem>();
    const PlayerCurrencySystem* currency = LobbySystems::GetSystem<PlayerCurrencySystem>();
    if (!decks || !currency) return true;
    if (!decks->CanCreateDeck()) {
        HideAddButton();
        return true;
    }
    // The gems the player has now: a dialog can stay open while they change.
    if (!currency->HasEnoughGems(decks->GetDeckSlotPrice())) {
        UIManager::ShowTip(Localization::GetText("UI_Gem_NotEnough"));
        return false;
    }
    // The deck exists from the purchase on, under the default name; the name
    // field of its entry only renames it, so nothing bought can be lost.
    const std::optional<std::int32_t> id = decks->BuyDeck("");
    if (!id) {
        UIManager::ShowTip(Localization::GetText("UI_Gem_NotEnough"));
        return false;
    }
    // The routine of an earlier purchase may still be waiting for its frame; stopped, it cannot
    // move the list as well.
    newDeck_.Stop();
    newDeck_ = engine::StartRoutine(*this, AddNewDeckRoutine(*id));
    // Asked again after buying, since this purchase may have used up the last slot.
    if (!decks->CanCreateDeck()) HideAddButton();
    return true;
}

// Works in two steps around one frame's wait: first the entry, the grid height and the button,
// then the scroll. The entry is set up with its name field open, which is why MakeDeckEntry is not
// used.
engine::Routine RoleDeckEditGroup::AddNewDeckRoutine(std::int32_t deckId) {
    const DeckSystem* decks = LobbySystems::Get<DeckSystem>();
    const std::shared_ptr<DeckRecord> deck = decks ? decks->FindDeck(deckId) : nullptr;
    RoleDeckItem* entry = MakeFrom(deckItemTmpl, deckContent ? &deckContent->GetNode() : nullptr);
    if (!entry || !deck) co_return;
    entry->SetupNewDeck(deckId, DeckSystem::ShownName(deck->name));
    entry->ClickEvent = [this](engine::Node&, RoleDeckItem& item) { OnDeckItemClicked(item); };
    deckviews::FitGridHeight(deckContent.Get(), decks->GetDecks().size());
    PlaceAddDeckButton();
    co_await engine::NextFrame{};
    // Looked up again after the wait, as the content may have gone in the meantime.
    engine::RectTransform* content = deckContent.Get();
    if (!content) co_return;
    const auto* grid = content->GetNode().GetComponent<engine::GridLayoutGroup>();
    const float step = grid ? grid->CellSize().y + grid->Spacing().y : 0.0f;
    // One row on, as far as the list reaches: a list that fits its view stays at its top.
    const engine::RectTransform* view = deckScrollView.Get();
    // The farthest the list can scroll. With content 900 and view 600 high it is 300, so from 250
    // a step of 110 stops at 300 instead of 360. Content of 400 gives 0.
    const float room = view ? std::max(0.0f, content->GetRect().height - view->GetRect().height) : 0.0f;
    const engine::Vector2 at = content->AnchoredPosition();
    content->SetAnchoredPosition({at.x, std::min(at.y + step, room)});
    // The content's position has just changed, and the button's place depends on it.
    PlaceAddDeckButton();
}

}  // namespace quillfen
