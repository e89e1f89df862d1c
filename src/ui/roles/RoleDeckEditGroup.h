// RoleDeckEditGroup: the deck panel of the units screen, with two faces in
// one place. The deck list: one entry per deck the player owns and, under
// the last one, an add button that buys one more deck slot for gems. The
// card list of the deck being edited: a header entry with the deck's name,
// one card per role of the deck, the count line, one row per cost tier with
// the deck's roles of that tier against the least a deck must hold, and the
// save and return buttons. The decks and their rules belong to the deck
// system: the panel begins an edit there, follows its add and remove events
// and asks it to store or drop the working copy. Made and destroyed with
// its screen; the screen calls Setup once when it opens.
//
// Template references: "deckCardContent", "deckCardItemTmpl", "deckItemTmpl",
// "deckContent" (a grid layout), "deckList", "deckScrollView", "deckCardList",
// "saveDeckBtn", "deckReturnBtn", "addDeckBtn", "deckCardNum", "rareItemTmpl",
// "rareContent", "deckCardTop", "rareItemSelect".
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "core/EventCenter.h"
#include "engine/prefab/PrefabBindable.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/roles/RoleDeckCardItem.h"
#include "ui/roles/RoleDeckItem.h"
#include "ui/roles/RoleDeckRareItem.h"

namespace quillfen {

class RoleDeckEditGroup : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "RoleDeckEditGroup";
    static constexpr std::array<std::string_view, 5> rareIconPaths = {
        "Deck/card_level00", "Deck/card_level01", "Deck/card_level02", "Deck/card_level03", "Deck/card_level04"};

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    ~RoleDeckEditGroup() override;
    void OnDestroy() override;

    // Fills the deck list and the tier rows; once, when the screen opens.
    void Setup();
    bool IsDeckEdit() const { return isDeckEdit_; }
    std::int32_t CurDeck() const { return curDeck_; }
    // Test seam: the deck edit tests read the rarity row selected.
    int SelectedRare() const { return selectedRare_; }

    // Ends editing, asking first whether to save a changed deck; `then` runs
    // once editing has ended (not when the player stays in it).
    void ExitEditCheck(std::function<void()> then);
    // The save prompt's answers, each true (the prompt closes). Save stores a
    // deck that holds every tier's least and then leaves editing and runs
    // `then`; a deck short of a tier stays open for editing and `then` does
    // not run. Discard drops the working copy, leaves editing and runs `then`.
    bool SaveAndLeave(const std::function<void()>& then);
    bool DiscardAndLeave(const std::function<void()>& then);

    void OnClickSaveDeck();
    void OnClickDeckReturn();
    void OnClickAddDeck();
    // The purchase dialog's confirm: false (the dialog stays) when the gems
    // the player has now fall short of the price.
    bool ConfirmBuyDeck();
    // A deck entry's tap: opens that deck for editing.
    void OnDeckItemClicked(RoleDeckItem& entry);
    void OnDeckTopClicked();
    void OnDeckCardClicked(RoleDeckCardItem& card);
    void OnRareItemClicked(engine::Node& row, RoleDeckRareItem& item);
    void PlaceAddDeckButton();
    // The deck list scrolled: the add button follows wherever the list stands.
    void OnDeckScrolled();

    // The header entry of the edited deck (null outside editing).
    RoleDeckItem* CardTop() const { return cardTop_.Get(); }

    engine::NodeHandle deckCardContent;
    engine::ComponentRef<RoleDeckCardItem> deckCardItemTmpl;
    engine::ComponentRef<RoleDeckItem> deckItemTmpl;
    engine::ComponentRef<engine::RectTransform> deckContent;
    engine::NodeHandle deckList;
    engine::ComponentRef<engine::RectTransform> deckScrollView;
    engine::NodeHandle deckCardList;
    engine::ComponentRef<engine::Button> saveDeckBtn;
    engine::ComponentRef<engine::Button> deckReturnBtn;
    engine::ComponentRef<engine::Button> addDeckBtn;
    engine::ComponentRef<engine::Text> deckCardNum;
    engine::ComponentRef<RoleDeckRareItem> rareItemTmpl;
    engine::NodeHandle rareContent;
    engine::NodeHandle deckCardTop;
    engine::ComponentRef<engine::RectTransform> rareItemSelect;

private:
    ButtonBindings buttons_;
    // The event centre's listeners it holds: removed when it closes or goes.
    EventSubscriptions listeners_;
    // Leaves the event centre (at destruction, also of a copy dropped undestroyed).
    void StopListening();
    void Create();
    template <class T>
    T* MakeFrom(const engine::ComponentRef<T>& tmpl, engine::Node* parent);
    RoleDeckItem* MakeDeckEntry(std::int32_t deckId, const std::string& name);
    void MakeCard(const std::string& roleId);
    void EnterDeckEdit();
    // The prompt's and the purchase dialog's callbacks as the panel binds
    // them; each is the public answer of the same step.
    bool SaveAndExit(const std::function<void()>& then);
    bool DiscardAndExit(const std::function<void()>& then);
    bool ConfirmBuyDeckSlot();
    // Back to the deck list: the edited deck's cards and header go and the
    // deck system drops its working copy.
    void ExitDeckEdit();
    void ShowDeckCardList(bool shown);
    void RefreshCardNum();
    void FilterDeckCards(int rare);
    void HideAddButton();
    void OnDeckRoleAdded(std::int32_t deckId, const std::string& roleId);
    void OnDeckRoleRemoved(std::int32_t deckId, const std::string& roleId);
    // The bought deck's entry at the end of the list, then, a frame later, the list one row on.
    engine::Routine AddNewDeckRoutine(std::int32_t deckId);

    engine::ComponentRef<RoleDeckItem> cardTop_;
    engine::RoutineHandle newDeck_;
    std::int32_t curDeck_ = 0;
    int selectedRare_ = 0;
    bool isDeckEdit_ = false;
    bool created_ = false;
};

}  // namespace quillfen
