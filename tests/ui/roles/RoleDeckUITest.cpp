// The units screen on the shipped tables and a real lobby: opened by name as
// the start screen does, driven with the pointer, checked against what the
// player sees and what the deck system, the collection and the gems received.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/FateCfg.h"
#include "config/GlobalCfg.h"
#include "config/RoleUpgradeCfg.h"
#include "core/EventCenter.h"
#include "engine/core/MissingHook.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "meta/player/PlayerDataSystem.h"
#include "config/TextCfg.h"
#include "support/GameTexts.h"
#include "support/LayoutCheck.h"
#include "tests/ui/roles/DeckScreenFixture.h"
#include "ui/framework/CommonDialogUI.h"
#include "ui/framework/ResourceDialogUI.h"
#include "ui/home/StartUI.h"
#include "ui/roles/RoleDeckCardItem.h"
#include "ui/roles/RoleDeckItem.h"
#include "ui/roles/RoleDeckRareItem.h"
#include "ui/roles/RoleGrowthUI.h"
#include "ui/roles/RoleUpgradeUI.h"
#include "ui/widgets/GrayMaterial.h"
#include "ui/widgets/UiFormat.h"

namespace quillfen {
namespace {

class RoleDeckScreen : public test::DeckScreenFixture {
protected:
    std::vector<std::string> GridKeys() const {
        std::vector<std::string> keys;
        for (RoleDeckRoleItem* item : Units()->ShownRoleItems()) keys.push_back(item->GetUpgradeCfg()->id);
        return keys;
    }
    RoleDeckFateItem* FateItem(const std::string& fateId) const {
        for (RoleDeckFateItem* item : Units()->FateItems())
            if (item->GetFateCfg()->id == fateId) return item;
        return nullptr;
    }
    // The role keys whose first star lists one of the fates, in table order.
    static std::vector<std::string> KeysWithFates(const std::vector<std::string>& fates) {
        std::vector<std::string> keys;
        for (const RoleUpgradeCfg* row : ConfigTables::GetAll<RoleUpgradeCfg>()) {
            const RoleCfg* first = ConfigTables::Get<RoleCfg>(row->id + "_1");
            for (const std::string& f : fates)
                if (first->fateIds && std::count(first->fateIds->begin(), first->fateIds->end(), f)) {
                    keys.push_back(row->id);
                    break;
                }
        }
        return keys;
    }
    static std::vector<std::string> Sorted(std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    }
    std::map<int, int> DeckTiers(std::int32_t deckId) {
        std::map<int, int> tiers;
        for (const std::string& id : Decks().FindDeck(deckId)->ids) ++tiers[CostOf(id)];
        return tiers;
    }
    // Ends the name input of an entry as the player does: typed text, then a tap elsewhere.
    static void Type(RoleDeckItem& entry, const std::string& text) {
        engine::InputField* field = entry.renameField.Get();
        ASSERT_TRUE(field && field->GetNode().ActiveInHierarchy());
        field->SetText(text);
        field->DeactivateInputField();
    }
};

TEST_F(RoleDeckScreen, TheGridShowsOwnedRolesFirstEachBySortValueAndLeavesTheTableInFileOrder) {
    Own("Archer");
    Own("Wolf");
    std::vector<std::string> fileOrder;
    for (const RoleUpgradeCfg* row : ConfigTables::GetAll<RoleUpgradeCfg>()) fileOrder.push_back(row->id);
    OpenUnits();
    const std::vector<std::string> keys = GridKeys();
    ASSERT_EQ(keys.size(), fileOrder.size());
    auto sortOf = [](const std::string& key) { return ConfigTables::Get<RoleUpgradeCfg>(key)->sortOrder; };
    const RoleCollectionSystem& roles = lobby_->Roles();
    std::size_t owned = 0;
    while (owned < keys.size() && roles.HasRole(keys[owned])) ++owned;
    for (std::size_t i = owned; i < keys.size(); ++i) EXPECT_FALSE(roles.HasRole(keys[i])) << keys[i];
    EXPECT_GE(owned, 2u);
    EXPECT_LT(owned, keys.size());
    EXPECT_TRUE(std::count(keys.begin(), keys.begin() + std::ptrdiff_t(owned), "Wolf"));
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (i != owned) {
            EXPECT_LE(sortOf(keys[i - 1]), sortOf(keys[i])) << keys[i];
        }
    }
    // Other readers of the role table rely on its file order.
    std::vector<std::string> after;
    for (const RoleUpgradeCfg* row : ConfigTables::GetAll<RoleUpgradeCfg>()) after.push_back(row->id);
    EXPECT_EQ(after, fileOrder);
    // The cell shows the role as the collection has it: a one-card role is owned, the others grey.
    RoleDeckRoleItem* archer = Units()->ItemOf("Archer");
    EXPECT_EQ(TextOf(archer->costTxt), std::to_string(CostOf("Archer_1")));
    EXPECT_EQ(TextOf(archer->levelTxt), "T(UI_Level_DeckRoleItem)");
    EXPECT_EQ(archer->cardBar->Value(), static_cast<float>(lobby_->RoleCards("Archer")));
    // Each copied cell's bar fills its own track: cards owned against cards needed.
    const float fraction = archer->cardBar->Value() / archer->cardBar->Max();
    EXPECT_NEAR(archer->cardBar->bar->Width(), fraction * archer->cardBar->fillRect->Width(), 0.5f);
    EXPECT_EQ(TextOf(archer->cardBar->valueTxt), std::to_string(lobby_->RoleCards("Archer")) + "/" +
                                                     std::to_string(lobby_->Roles().GetUpgradeCardCount("Archer", 1)));
    EXPECT_FALSE(GrayMaterial::IsGray(*archer->iconImg.Get()));
    EXPECT_TRUE(GrayMaterial::IsGray(*Units()->ItemOf(keys.back())->iconImg.Get()));
}

TEST_F(RoleDeckScreen, FateTogglesFilterByUnionAndTheAllTogglePutsEveryRoleBack) {
    RoleDeckUI* units = OpenUnits();
    const std::vector<FateCfg*>& fates = ConfigTables::GetAll<FateCfg>();
    ASSERT_GE(fates.size(), 2u);
    ASSERT_EQ(units->FateItems().size(), fates.size());
    const std::string a = fates[0]->id, b = fates[1]->id;
    engine::Toggle* all = units->allFateToggle.Get();
    EXPECT_TRUE(all->IsOn());
    const int before = Heard("UI_CommonOpen");

    Tap(FateItem(a)->toggle.Get());
    EXPECT_EQ(Sorted(GridKeys()), Sorted(KeysWithFates({a})));
    EXPECT_FALSE(all->IsOn());
    Tap(FateItem(b)->toggle.Get());
    EXPECT_EQ(Sorted(GridKeys()), Sorted(KeysWithFates({a, b})));
    // Surplus cells are hidden, not destroyed.
    EXPECT_EQ(test::DeckScreenFixture::Live<RoleDeckRoleItem>(units->roleGrid.Get()).size(), GridKeys().size());

    Tap(FateItem(a)->toggle.Get());
    const int afterTwo = Heard("UI_CommonOpen");
    Tap(FateItem(b)->toggle.Get());
    // The last fate off switches the all toggle on, which builds the grid a second time.
    EXPECT_TRUE(all->IsOn());
    EXPECT_EQ(GridKeys().size(), ConfigTables::GetAll<RoleUpgradeCfg>().size());
    EXPECT_GE(Heard("UI_CommonOpen") - afterTwo, 2);
    EXPECT_GT(afterTwo, before);

    Tap(FateItem(a)->toggle.Get());
    Tap(FateItem(b)->toggle.Get());
    Tap(all);
    EXPECT_TRUE(all->IsOn());
    EXPECT_FALSE(FateItem(a)->toggle->IsOn());
    EXPECT_FALSE(FateItem(b)->toggle->IsOn());
    EXPECT_EQ(GridKeys().size(), ConfigTables::GetAll<RoleUpgradeCfg>().size());
}

TEST_F(RoleDeckScreen, ARoleTapOpensTheSelectPanelOutsideEditingAndAddsTheRoleWhileEditing) {
    Own("Archer");
    RoleDeckUI* units = OpenUnits();
    RoleDeckRoleItem* archer = units->ItemOf("Archer");
    Tap(archer->iconBtn.Get());
    RoleDeckSelectGroup* panel = units->selectGroup.Get();
    ASSERT_TRUE(Shown(panel));
    EXPECT_EQ(panel->GetRoleCfg(), archer->GetRoleCfg());
    EXPECT_EQ(panel->GetNode().Position().x, archer->GetNode().Position().x);

    // A deck without the archer; opening it hides the panel.
    const std::int32_t id = Decks().CreateDeck("Few", {"Wolf_1", "Bat_1"});
    Frame();
    ui_->CloseAll();
    units = OpenUnits();
    Tap(units->ItemOf("Archer")->iconBtn.Get());
    OpenDeck(id);
    EXPECT_FALSE(Shown(units->selectGroup.Get()));
    ASSERT_TRUE(Editor().IsDeckEdit());
    EXPECT_EQ(Cards().size(), 2u);
    EXPECT_EQ(TextOf(Editor().deckCardNum), "T(UI_Deck_CardNumText)");
    // Roles the player does not own cannot go in; owned ones can.
    EXPECT_FALSE(units->ItemOf("Cyclops")->iconBtn->Interactable());
    archer = units->ItemOf("Archer");
    Tap(archer->iconBtn.Get());
    EXPECT_TRUE(Decks().ContainsRole("Archer_1"));
    EXPECT_TRUE(Shown(archer->maskBtn.Get()));
    EXPECT_FALSE(Shown(units->selectGroup.Get()));
    ASSERT_EQ(Cards().size(), 3u);
    EXPECT_EQ(Cards().back()->Config()->id, "Archer_1");
    const int tier = CostOf("Archer_1");
    EXPECT_EQ(RareRows()[tier - 1]->RareNum(), 1 + (CostOf("Wolf_1") == tier) + (CostOf("Bat_1") == tier));
    // A tap on the mask takes the role out: mask, card and count follow.
    Tap(archer->maskBtn.Get());
    EXPECT_FALSE(Decks().ContainsRole("Archer_1"));
    EXPECT_FALSE(Shown(archer->maskBtn.Get()));
    EXPECT_EQ(Cards().size(), 2u);
    EXPECT_EQ(Decks().GetDeckSize(), 2);
}

TEST_F(RoleDeckScreen, SavingFollowsTheLeastRolesPerTier) {
    OpenUnits();
    const std::int32_t id = Decks().GetDecks().front()->deckId;
    const auto required = Decks().GetRequiredTierCounts();
    // Trim the first deck (the starting list) down to exactly the least counts, tapping
    // the top card of the list each time (the cards further down lie outside its view).
    OpenDeck(id);
    std::map<int, int> tiers = DeckTiers(id);
    std::vector<std::string> keep;
    for (const std::string& roleId : Decks().FindDeck(id)->ids) {
        const int tier = CostOf(roleId);
        if (tiers[tier] > required[std::size_t(tier - 1)]) {
            --tiers[tier];
            ASSERT_EQ(Cards().front()->Config()->id, roleId);
            Tap(Cards().front()->clickBtn.Get());
        } else {
            keep.push_back(roleId);
            Decks().RemoveRole(roleId);
            Decks().AddRole(roleId);
            Frame();
        }
    }
    for (RoleDeckRareItem* row : RareRows()) EXPECT_EQ(TextOf(row->rareText), "T(UI_Deck_RareNumText)") << row->Rare();
    Tap(Editor().saveDeckBtn.Get());
    EXPECT_FALSE(Editor().IsDeckEdit());
    EXPECT_EQ(Tips(), std::vector<std::string>{"tip T(UI_SaveSuc)"});
    std::map<int, int> stored = DeckTiers(id);
    for (int t = 1; t <= 5; ++t) EXPECT_EQ(stored[t], required[std::size_t(t - 1)]);

    // One role fewer of any tier is refused and the editor stays as it was.
    lobby_->log.clear();
    OpenDeck(id);
    RoleDeckCardItem* top = Cards().front();
    const int tier = top->Config()->cost;
    Tap(top->clickBtn.Get());
    EXPECT_EQ(TextOf(RareRows()[tier - 1]->rareText), "T(UI_Deck_RareNumAlert)");
    Tap(Editor().saveDeckBtn.Get());
    EXPECT_TRUE(Editor().IsDeckEdit());
    EXPECT_EQ(Tips(), std::vector<std::string>{"tip T(UI_Deck_SaveAlert)"});
    EXPECT_EQ(DeckTiers(id), stored);
}

TEST_F(RoleDeckScreen, LeavingAChangedDeckAsksAndEachAnswerEndsAsThePlayerChose) {
    RoleDeckUI* units = OpenUnits();
    const std::int32_t id = Decks().GetDecks().front()->deckId;
    const std::vector<std::string> stored = Decks().FindDeck(id)->ids;

    // Unchanged (a role out and back in): no question.
    OpenDeck(id);
    const std::string out = Cards().front()->Config()->id;
    Tap(Cards().front()->clickBtn.Get());
    Decks().AddRole(out);
    Frame();
    Tap(Editor().deckReturnBtn.Get());
    EXPECT_FALSE(Editor().IsDeckEdit());
    EXPECT_FALSE(ui_->IsOpen("CommonDialogUI"));
    EXPECT_EQ(Editor().CardTop(), nullptr);

    // Changed and short of a tier: closing asks; confirm refuses and the screen stays in editing.
    OpenDeck(id);
    for (int i = 0; i < 10; ++i) Tap(Cards().front()->clickBtn.Get());
    Tap(units->closeBtn.Get());
    auto* dialog = dynamic_cast<CommonDialogUI*>(ui_->Get("CommonDialogUI"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextOf(dialog->contentTxt), "T(UI_IsSave)");
    Tap(dialog->onBtn.Get());
    engine_->AdvanceSeconds(0.5);
    EXPECT_TRUE(ui_->IsOpen("RoleDeckUI"));
    EXPECT_TRUE(Editor().IsDeckEdit());
    EXPECT_EQ(Decks().FindDeck(id)->ids, stored);

    // The dialog's own close button only closes the dialog.
    Tap(units->closeBtn.Get());
    dialog = dynamic_cast<CommonDialogUI*>(ui_->Get("CommonDialogUI"));
    ASSERT_NE(dialog, nullptr);
    Tap(dialog->closeBtn.Get());
    engine_->AdvanceSeconds(0.5);
    EXPECT_TRUE(Editor().IsDeckEdit());

    // Cancel drops the changes and closes the screen.
    Tap(units->closeBtn.Get());
    dialog = dynamic_cast<CommonDialogUI*>(ui_->Get("CommonDialogUI"));
    ASSERT_NE(dialog, nullptr);
    Tap(dialog->cancelBtn.Get());
    engine_->AdvanceSeconds(0.5);
    EXPECT_FALSE(ui_->IsOpen("RoleDeckUI"));
    EXPECT_FALSE(Decks().IsEditing());
    EXPECT_EQ(Decks().FindDeck(id)->ids, stored);
}

// The save prompt's two answers, as the prompt runs them with the screen's
// close as follow-up: saving keeps the edit only for a deck that holds every
// tier's least, and only then leaves editing and runs the follow-up;
// discarding drops the edit and always leaves. Both close the prompt.
TEST_F(RoleDeckScreen, SaveAndLeaveKeepsACompleteEditAndDiscardAndLeaveDropsIt) {
    struct Case {
        const char* name;
        bool save;
        bool complete;  // the edited deck still holds every tier's least
        bool kept;
        bool left;
    };
    const Case cases[] = {
        {"save, complete", true, true, true, true},
        {"save, short of a tier", true, false, false, false},
        {"discard", false, true, false, true},
    };
    const auto required = Decks().GetRequiredTierCounts();
    for (const Case& c : cases) {
        OpenUnits();
        const std::int32_t id = Decks().GetDecks().front()->deckId;
        const std::vector<std::string> stored = Decks().FindDeck(id)->ids;
        OpenDeck(id);
        // Complete: one role out of a tier above its least. Short: the top tier cut below its least.
        std::map<int, int> tiers = DeckTiers(id);
        std::vector<std::string> edited;
        bool cut = false;
        for (const std::string& roleId : stored) {
            const int tier = CostOf(roleId);
            ASSERT_TRUE(tier >= 1 && std::size_t(tier) <= required.size()) << roleId << " costs " << tier;
            const int least = required[std::size_t(tier - 1)];
            const bool out = c.complete ? !cut && tiers[tier] > least : tier == 5 && tiers[tier] >= least;
            if (!out) {
                edited.push_back(roleId);
                continue;
            }
            Decks().RemoveRole(roleId);
            --tiers[tier];
            cut = true;
        }
        ASSERT_TRUE(cut) << c.name;
        ASSERT_TRUE(Decks().IsEdited()) << c.name;
        lobby_->log.clear();
        int followed = 0;
        const auto then = [&followed] { ++followed; };
        EXPECT_TRUE(c.save ? Editor().SaveAndLeave(then) : Editor().DiscardAndLeave(then)) << c.name;
        Frame();
        EXPECT_EQ(Decks().FindDeck(id)->ids, c.kept ? edited : stored) << c.name;
        EXPECT_EQ(Editor().IsDeckEdit(), !c.left) << c.name;
        EXPECT_EQ(Decks().IsEditing(), !c.left) << c.name;
        EXPECT_EQ(followed, c.left ? 1 : 0) << c.name;
        EXPECT_EQ(Editor().CardTop() == nullptr, c.left) << c.name;
        if (c.save) {
            EXPECT_EQ(Tips(), std::vector<std::string>{c.kept ? "tip T(UI_SaveSuc)" : "tip T(UI_Deck_SaveAlert)"})
                << c.name;
        }
        ui_->CloseAll();
        Frame();
        Frame();
    }
}

// A bought deck whose first name input ends blank keeps its default name and
// becomes a list entry like the others: its rename button renames it.
TEST_F(RoleDeckScreen, ABoughtDeckLeftUnnamedKeepsItsDefaultNameAndCanBeRenamedLater) {
    OpenUnits();
    SetGems(Decks().GetDeckSlotPrice());
    Tap(Editor().addDeckBtn.Get());
    Tap(dynamic_cast<ResourceDialogUI*>(ui_->Get("ResourceDialogUI"))->confirmBtn.Get());
    const auto bought = Decks().GetDecks().back();
    RoleDeckItem* entry = EntryOf(bought->deckId);
    ASSERT_NE(entry, nullptr);
    engine_->AdvanceSeconds(0.5);  // the dialog's close
    Type(*entry, "");
    EXPECT_FALSE(entry->Renaming());
    EXPECT_EQ(bought->name, "T(UI_Deck_Default)");
    EXPECT_EQ(TextOf(entry->nameText), "T(UI_Deck_Default)");
    EXPECT_EQ(bought->ids, GlobalCfg::DefaultDeckRoleList());
    Tap(entry->renameDeckBtn.Get());
    Type(*entry, "Later");
    EXPECT_EQ(bought->name, "Later");
    EXPECT_EQ(TextOf(entry->nameText), "Later");
}

TEST_F(RoleDeckScreen, WithNoLobbyRunningItsPressesAreReportedAndOpeningIsNot) {
    // No lobby open: the units screen lays itself out quietly, but a deck press that has nothing to act
    // on is the missing join of the system it needed, never a button that silently does nothing.
    const std::vector<std::string> decks{"LobbySystems.DeckSystem"};
    lobby_.reset();
    OpenUnits();
    EXPECT_EQ(engine::MissingHook::Reported(), std::vector<std::string>{});
    Tap(Editor().addDeckBtn.Get());
    EXPECT_EQ(engine::MissingHook::Reported(),
              (std::vector<std::string>{"LobbySystems.DeckSystem", "LobbySystems.PlayerCurrencySystem"}));
    EXPECT_FALSE(ui_->IsOpen("ResourceDialogUI"));
    engine::MissingHook::Clear();
    ui_->CloseAll();
    Frame();

    // The lobby goes while a deck is being edited: each press on the deck is reported once.
    lobby_ = std::make_unique<test::ScopedLobby>();
    Own("Archer");
    RoleDeckUI* units = OpenUnits();
    const std::int32_t id = Decks().GetDecks().front()->deckId;
    OpenDeck(id);
    ASSERT_TRUE(Editor().IsDeckEdit());
    lobby_.reset();
    const struct {
        const char* press;
        std::function<void()> tap;
    } presses[] = {
        {"a card out", [&] { Tap(Cards().front()->clickBtn.Get()); }},
        {"a role in", [&] { Tap(units->ItemOf("Archer")->iconBtn.Get()); }},
        {"save", [&] { Tap(Editor().saveDeckBtn.Get()); }},
    };
    for (const auto& p : presses) {
        p.tap();
        EXPECT_EQ(engine::MissingHook::Reported(), decks) << p.press;
        engine::MissingHook::Clear();
    }
    // Leaving the deck has nothing to save: it leaves quietly. Opening a deck again, and renaming one, are reported.
    Tap(Editor().deckReturnBtn.Get());
    EXPECT_FALSE(Editor().IsDeckEdit());
    EXPECT_EQ(engine::MissingHook::Reported(), std::vector<std::string>{});
    OpenDeck(id);
    EXPECT_FALSE(Editor().IsDeckEdit());
    EXPECT_EQ(engine::MissingHook::Reported(), decks) << "opening a deck";
    engine::MissingHook::Clear();
    RoleDeckItem* entry = EntryOf(id);
    ASSERT_NE(entry, nullptr);
    Tap(entry->renameDeckBtn.Get());
    Type(*entry, "Renamed");
    EXPECT_EQ(engine::MissingHook::Reported(), decks) << "renaming";
    engine::MissingHook::Clear();
}

TEST_F(RoleDeckScreen, ReopeningDecksKeepsOneHeaderAndTheTierFilterActsOnlyOnItsTap) {
    OpenUnits();
    const std::int32_t first = Decks().GetDecks().front()->deckId;
    const std::int32_t other = Decks().CreateDeck("Other", GlobalCfg::DefaultDeckRoleList());
    ui_->CloseAll();
    Frame();
    OpenUnits();
    OpenDeck(first);
    RoleDeckRareItem* row = RareRows()[1];
    Tap(row->clickbtn.Get());
    EXPECT_EQ(Editor().SelectedRare(), 2);
    EXPECT_TRUE(Shown(Editor().rareItemSelect.Get()));
    for (RoleDeckCardItem* card : Cards()) EXPECT_EQ(card->Config()->cost, 2);
    Tap(Editor().CardTop()->clickBtn.Get());
    EXPECT_FALSE(Editor().IsDeckEdit());
    EXPECT_EQ(test::DeckScreenFixture::Live<RoleDeckItem>(Editor().deckCardTop.Get(), false).size(), 0u);

    // Another deck shows all its cards; the marker stays on the old row until tapped again.
    OpenDeck(other);
    EXPECT_EQ(test::DeckScreenFixture::Live<RoleDeckItem>(Editor().deckCardTop.Get(), false).size(), 1u);
    EXPECT_EQ(Cards().size(), GlobalCfg::DefaultDeckRoleList().size());
    EXPECT_EQ(Editor().SelectedRare(), 2);
    Tap(RareRows()[1]->clickbtn.Get());
    EXPECT_EQ(Editor().SelectedRare(), 0);
    EXPECT_FALSE(Shown(Editor().rareItemSelect.Get()));
    // The header shows no rename and its name is the deck's.
    EXPECT_FALSE(Shown(Editor().CardTop()->renameDeckBtn.Get()));
    EXPECT_EQ(TextOf(Editor().CardTop()->nameText), "Other");
}

TEST_F(RoleDeckScreen, ABoughtSlotIsADeckAtOnceAndItsNameInputRenamesIt) {
    OpenUnits();
    const int price = Decks().GetDeckSlotPrice();
    SetGems(price - 1);
    Tap(Editor().addDeckBtn.Get());
    auto* dialog = dynamic_cast<ResourceDialogUI*>(ui_->Get("ResourceDialogUI"));
    ASSERT_NE(dialog, nullptr);
    // Paid in gems, shown with the gem icon.
    EXPECT_EQ(dialog->goldOrGem->Sprite().Path(), ResourceDialogUI::kGemIcon);
    Tap(dialog->confirmBtn.Get());
    EXPECT_TRUE(ui_->IsOpen("ResourceDialogUI"));
    EXPECT_EQ(Tips(), std::vector<std::string>{"tip T(UI_Gem_NotEnough)"});
    EXPECT_EQ(Decks().GetDecks().size(), 1u);
    EXPECT_EQ(lobby_->Gems(), price - 1);

    // The confirm reads the gems the player has now, not when the dialog opened.
    SetGems(price);
    Tap(dialog->confirmBtn.Get());
    engine_->AdvanceSeconds(0.5);
    EXPECT_FALSE(ui_->IsOpen("ResourceDialogUI"));
    EXPECT_EQ(lobby_->Gems(), 0);
    ASSERT_EQ(Decks().GetDecks().size(), 2u);
    const auto bought = Decks().GetDecks().back();
    EXPECT_EQ(bought->name, "T(UI_Deck_Default)");
    EXPECT_EQ(bought->ids, GlobalCfg::DefaultDeckRoleList());
    RoleDeckItem* entry = EntryOf(bought->deckId);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->Renaming());
    // A short list scrolls back to its top; the add button hangs under the new entry.
    Frame();
    Frame();
    EXPECT_EQ(Editor().deckContent->AnchoredPosition().y, 0.0f);
    const auto entryCorners = engine::RectTransform::Of(entry->NodePtr())->GetWorldCorners();
    const auto buttonCorners = engine::RectTransform::Of(Editor().addDeckBtn->NodePtr())->GetWorldCorners();
    EXPECT_LE(buttonCorners[1].y, entryCorners[0].y + 0.5f);
    EXPECT_GT(buttonCorners[1].y, entryCorners[0].y - 60.0f);

    // Names are plain text: the field takes as many characters as a deck name
    // may hold, and the deck system drops control characters and outer spaces.
    Type(*entry, "  <b>Mine</b>\x01 and a name far too long to keep  ");
    const std::string kept = bought->name;
    EXPECT_EQ(kept, "<b>Mine</b> and a nam");
    EXPECT_EQ(TextOf(entry->nameText), kept);
    EXPECT_FALSE(entry->nameText->RichTextEnabled());
    // A blank rename keeps the name.
    Tap(entry->renameDeckBtn.Get());
    Type(*entry, "   ");
    EXPECT_EQ(bought->name, kept);
    // The named entry opens its deck.
    Tap(entry->clickBtn.Get());
    EXPECT_EQ(Editor().CurDeck(), bought->deckId);
}

TEST_F(RoleDeckScreen, TheLastSlotHidesTheAddButtonAtThePurchase) {
    while (static_cast<int>(Decks().GetDecks().size()) < Decks().GetMaxDeckCount() - 1) Decks().CreateDeck("D", {});
    OpenUnits();
    ASSERT_TRUE(Shown(Editor().addDeckBtn.Get()));
    SetGems(Decks().GetDeckSlotPrice());
    Tap(Editor().addDeckBtn.Get());
    Tap(dynamic_cast<ResourceDialogUI*>(ui_->Get("ResourceDialogUI"))->confirmBtn.Get());
    EXPECT_FALSE(Shown(Editor().addDeckBtn.Get()));
    EXPECT_EQ(Editor().deckScrollView->OffsetMin().y, 0.0f);
    EXPECT_EQ(static_cast<int>(DeckEntries().size()), Decks().GetMaxDeckCount());
    ui_->CloseAll();
    Frame();
    OpenUnits();
    EXPECT_FALSE(Shown(Editor().addDeckBtn.Get()));
}

TEST_F(RoleDeckScreen, TheSelectPanelOffersAnUpgradeOnlyWhenTheCardsSuffice) {
    RoleDeckUI* units = OpenUnits();
    const RoleCollectionSystem& roles = lobby_->Roles();
    const int needed = roles.GetUpgradeCardCount("Archer", 1);
    ASSERT_LE(lobby_->RoleCards("Archer"), needed - 1);
    Own("Archer", needed - 1 - lobby_->RoleCards("Archer"));
    RoleDeckSelectGroup* panel = units->selectGroup.Get();
    Tap(units->ItemOf("Archer")->iconBtn.Get());
    EXPECT_FALSE(panel->UpgradeShown());
    EXPECT_EQ(panel->bgRect->SizeDelta().y, RoleDeckSelectGroup::NormalBgHeight);
    EXPECT_EQ(TextOf(panel->nameTxt), "T(Role_Archer_Name)");

    // One more card: the cell shows the upgrade marks, the panel the button, red while the gems fall short.
    const int price = roles.GetUpgradeCost("Archer", 1);
    SetGems(price - 1);
    Own("Archer", 1);
    RoleDeckRoleItem* archer = units->ItemOf("Archer");
    EXPECT_TRUE(Shown(archer->upgradeImg.Get()));
    // The panel sits on its cell: its own icon hides it, and the cell can be tapped again.
    Tap(panel->iconBtn.Get());
    EXPECT_FALSE(Shown(panel));
    EXPECT_GE(Heard("UI_CommonClose"), 1);
    Tap(archer->iconBtn.Get());
    EXPECT_TRUE(panel->UpgradeShown());
    EXPECT_EQ(panel->bgRect->SizeDelta().y, RoleDeckSelectGroup::UpgradeBgHeight);
    EXPECT_EQ(TextOf(panel->upgradeCostTxt), std::to_string(price));
    EXPECT_EQ(panel->upgradeCostTxt->GetColor(), UiFormat::GetAffordColor(false));

    // The info button opens the growth screen filled for the role.
    Tap(panel->infoBtn.Get());
    auto* growth = dynamic_cast<RoleGrowthUI*>(ui_->Get("RoleGrowthUI"));
    ASSERT_NE(growth, nullptr);
    ASSERT_NE(growth->Role(), nullptr);
    EXPECT_EQ(growth->Role()->id, "Archer_1");
    Tap(growth->closeBtn.Get());
    engine_->AdvanceSeconds(0.5);
    ASSERT_FALSE(UIManager::IsOpen<RoleGrowthUI>());
    // The upgrade button opens the popup for the role at its level; its own button upgrades,
    // and the panel and the cell refresh at once.
    SetGems(price);
    Tap(panel->upgradeBtn.Get());
    auto* popup = dynamic_cast<RoleUpgradeUI*>(ui_->Get("RoleUpgradeUI"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(popup->fromLevelTxt), "LV.1");
    EXPECT_EQ(popup->UpgradePrice(), price);
    Tap(popup->upgradeBtn.Get());
    EXPECT_EQ(lobby_->Roles().GetRoleLevel("Archer"), 2);
    EXPECT_EQ(lobby_->Currency().GetGems(), 0);
    engine_->AdvanceSeconds(0.5);
    EXPECT_FALSE(UIManager::IsOpen<RoleUpgradeUI>());
    EXPECT_EQ(lobby_->RoleCards("Archer"), 0);
    EXPECT_FALSE(panel->UpgradeShown());
    EXPECT_FALSE(Shown(archer->upgradeImg.Get()));
    Tap(panel->iconBtn.Get());

    // A role the player does not own (the first of them, in view): no frame, no upgrade.
    RoleDeckRoleItem* stranger = nullptr;
    for (RoleDeckRoleItem* item : units->ShownRoleItems())
        if (!stranger && !roles.HasRole(item->GetUpgradeCfg()->id)) stranger = item;
    ASSERT_NE(stranger, nullptr);
    Tap(stranger->iconBtn.Get());
    EXPECT_EQ(panel->GetRoleCfg(), stranger->GetRoleCfg());
    EXPECT_FALSE(panel->UpgradeShown());
    EXPECT_FALSE(panel->frameImg->Enabled());
}

TEST_F(RoleDeckScreen, ACardShowsTheBareDigitsAndGoesWhenItsRoleLeaves) {
    lobby_->SetRoleLevel("Archer", 3);
    OpenUnits();
    const std::int32_t id = Decks().CreateDeck("Two", {"Archer_1", "Wolf_1"});
    ui_->CloseAll();
    Frame();
    OpenUnits();
    OpenDeck(id);
    ASSERT_EQ(Cards().size(), 2u);
    RoleDeckCardItem* archer = Cards().front();
    EXPECT_EQ(TextOf(archer->levelText), "3");
    EXPECT_EQ(TextOf(archer->costText), std::to_string(CostOf("Archer_1")));
    EXPECT_EQ(TextOf(archer->nameText), "T(Role_Archer_Name)");
    // Whatever deck the removal names, the card of that role goes; the other stays.
    EventCenter::Instance().Publish(DeckSystem::RoleRemovedEvent, std::int32_t(99), std::string("Archer_1"));
    Frame();
    ASSERT_EQ(Cards().size(), 1u);
    EXPECT_EQ(Cards().front()->Config()->id, "Wolf_1");
}

// Every shown text of the units screen, the role cards' bars ("0/0") among them, is drawn large enough to read.
TEST_F(RoleDeckScreen, TheRoleCardsReadLargeEnoughAtEverySize) {
    Own("Archer");
    OpenUnits();
    RoleDeckRoleItem* archer = Units()->ItemOf("Archer");
    ASSERT_NE(archer, nullptr);
    ASSERT_TRUE(archer->cardBar->valueTxt->GetNode().ActiveInHierarchy());
    std::vector<std::string> faults;
    for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{1280, 720}, std::pair{960, 540}}) {
        SetResolution(width, height);
        Frame();
        for (std::string& fault : test::LayoutCheck::SmallTexts("units " + std::to_string(width), Units()->GetNode(),
                                                                static_cast<float>(height))) {
            faults.push_back(std::move(fault));
        }
    }
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " small texts:" << all;
}

// The collection (owned roles among the rest, the fate filters) and a deck open for editing (its entries, its
// cards, the tier rows), in the game's own texts in English and in the longest languages, at the game's fonts and
// every window size: nothing is cut, overlaps or leaves the window, and every text reads large enough.
TEST_F(RoleDeckScreen, TheCollectionAndADeckReadWholeInEveryLongLanguage) {
    const test::ScopedGameFonts fonts;
    lobby_->SetRoleLevel("Archer", 3);
    Own("Wolf", 4);
    Own("ThunderCaller", 2);
    Own("GrimReaper");
    // The starting deck: a full one, whose cards run past the list's view.
    ASSERT_FALSE(Decks().GetDecks().empty());
    const std::int32_t id = Decks().GetDecks().front()->deckId;
    const std::size_t size = Decks().GetDecks().front()->ids.size();
    EXPECT_GE(size, 30u);
    const auto settle = [this](int width, int height) { SettleAt(width, height); };
    std::vector<std::string> faults;
    for (const TextLanguage language : test::kLongTextLanguages) {
        test::UseTextRowsIn<TextCfg>(language);
        const std::string name = test::LanguageName(language);
        SetResolution(1920, 1080);
        OpenUnits();
        engine_->AdvanceSeconds(0.5);
        for (std::string& fault : test::LayoutCheck::AtEverySize("collection " + name, Units()->GetNode(), settle)) {
            faults.push_back(std::move(fault));
        }
        SetResolution(1920, 1080);
        Frame();
        OpenDeck(id);
        EXPECT_TRUE(Editor().IsDeckEdit()) << name;
        EXPECT_EQ(Cards().size(), size) << name;
        for (std::string& fault : test::LayoutCheck::AtEverySize("deck " + name, Units()->GetNode(), settle)) {
            faults.push_back(std::move(fault));
        }
        ui_->CloseAll();
        engine_->AdvanceSeconds(0.5);
    }
    EXPECT_TRUE(faults.empty()) << test::LayoutCheck::Listed(faults);
}

TEST_F(RoleDeckScreen, FromTheStartScreenAPlayerEditsADeck) {
    Own("Archer");
    auto* start = dynamic_cast<StartUI*>(ui_->Open("StartUI"));
    ASSERT_NE(start, nullptr);
    Frame();
    Tap(start->unitsBtn.Get());
    engine_->AdvanceSeconds(0.5);
    RoleDeckUI* units = Units();
    ASSERT_NE(units, nullptr);
    const std::int32_t id = Decks().GetDecks().front()->deckId;
    OpenDeck(id);
    ASSERT_TRUE(Editor().IsDeckEdit());
    // Out with the archer (the starting list holds it), in again, out with a card of a tier with room.
    RoleDeckRoleItem* archer = units->ItemOf("Archer");
    ASSERT_TRUE(Shown(archer->maskBtn.Get()));
    Tap(archer->maskBtn.Get());
    EXPECT_FALSE(Decks().ContainsRole("Archer_1"));
    Tap(archer->iconBtn.Get());
    EXPECT_TRUE(Decks().ContainsRole("Archer_1"));
    Tap(Editor().saveDeckBtn.Get());
    EXPECT_FALSE(Editor().IsDeckEdit());
    EXPECT_EQ(Decks().FindDeck(id)->ids.back(), "Archer_1");
    Tap(units->closeBtn.Get());
    engine_->AdvanceSeconds(0.5);
    EXPECT_FALSE(ui_->IsOpen("RoleDeckUI"));
}

}  // namespace
}  // namespace quillfen
