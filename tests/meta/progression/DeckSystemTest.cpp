// The decks: the first deck, id repair, slots and their price, editing with
// the per-tier minimums, the deck of a run and the role pools it gives.
#include <algorithm>
#include <string>
#include <vector>

#include "config/GlobalCfg.h"
#include "core/EventCenter.h"
#include "meta/player/DeckRecord.h"
#include "meta/progression/DeckSystem.h"
#include "tests/meta/progression/ProgressionFixture.h"

namespace quillfen::test {
namespace {

class DeckSystemTest : public ProgressionFixture {
protected:
    DeckSystemTest() {
        // Per tier t: 9 one-star roles "T<t>_<i>_1"; plus a two-star row and a role of the default list.
        std::vector<std::string> rows;
        for (int tier = 1; tier <= 5; ++tier) {
            for (int i = 0; i < 9; ++i) {
                const std::string key = "T" + std::to_string(tier) + "_" + std::to_string(i);
                rows.push_back(RoleRow(key + "_1", key, tier, 1));
            }
        }
        rows.push_back(RoleRow("T1_0_2", "T1_0", 1, 2));
        rows.push_back(RoleRow("Gumiho_1", "Gumiho", 2, 1));
        tables.Set("RoleCfg", JoinLines(rows));
        Start();
    }
    DeckSystem& Decks() { return lobby->Decks(); }
    // Roles of each tier: the first `counts[t]` roles of tier t + 1.
    static std::vector<std::string> Roles(const std::vector<int>& counts) {
        std::vector<std::string> ids;
        for (std::size_t t = 0; t < counts.size(); ++t)
            for (int i = 0; i < counts[t]; ++i)
                ids.push_back("T" + std::to_string(t + 1) + "_" + std::to_string(i) + "_1");
        return ids;
    }
    // Replaces the profile's decks by decks of these ids and loads again.
    void LoadDecks(const std::vector<int>& ids) {
        Profile().deckRecords.clear();
        for (int id : ids) lobby->Data().AddDeck("d" + std::to_string(id), id, {});
        Decks().Init();
    }
    std::vector<int> Ids() {
        std::vector<int> ids;
        for (const auto& deck : Decks().GetDecks()) ids.push_back(deck->deckId);
        return ids;
    }
};

TEST_F(DeckSystemTest, AFreshProfileGetsTheDefaultDeckAsDeckZero) {
    ASSERT_EQ(Decks().GetDecks().size(), 1u);
    const DeckRecord& deck = *Decks().GetDecks().front();
    EXPECT_EQ(deck.deckId, 0);
    EXPECT_EQ(deck.name, "缺少文本:UI_Deck_Default");  // the localized text of the key
    EXPECT_EQ(deck.ids, GlobalCfg::DefaultDeckRoleList());
    EXPECT_EQ(deck.ids.size(), 36u);
    EXPECT_EQ(Decks().CreateDeck("second", {}), 1);
}

TEST_F(DeckSystemTest, LoadingRepairsSharedIdsAndNeverHandsOutAnIdTwice) {
    const struct {
        std::vector<int> saved;
        std::vector<int> loaded;
        int next;
    } cases[] = {
        {{0, 1, 2}, {0, 1, 2}, 4},  // the ordinary sequence: the count, then one more
        {{0, 3, 3}, {0, 4, 5}, 6},  // both sharers move above every id in use
        {{2, 2, 2}, {3, 4, 5}, 6},
        {{0, 9}, {0, 9}, 10},  // an id past the count
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.saved));
        LoadDecks(c.saved);
        EXPECT_EQ(Ids(), c.loaded);
        EXPECT_EQ(Decks().CreateDeck("new", {}), c.next);
    }
}

TEST_F(DeckSystemTest, SlotPricesRiseWithTheDeckCountUpToSevenDecks) {
    const int prices[] = {500, 1200, 3000, 4000, 5000, 6000, 6000};
    for (int decks = 1; decks <= 7; ++decks) {
        SCOPED_TRACE(decks);
        EXPECT_EQ(Decks().GetDeckSlotPrice(), prices[decks - 1]);
        EXPECT_EQ(Decks().CanCreateDeck(), decks < 7);
        if (decks < 7) Decks().CreateDeck("d", {});
    }
}

TEST_F(DeckSystemTest, ABoughtSlotIsChargedOnlyWhenItsDeckIsMade) {
    // 100 gems: the 500 of the second deck are short; nothing is made or taken.
    EXPECT_EQ(Decks().BuyDeck("mine"), std::nullopt);
    EXPECT_EQ(lobby->Gems(), 100);
    EXPECT_EQ(Decks().GetDecks().size(), 1u);

    lobby->Currency().AddGems(1600);
    EXPECT_EQ(Decks().BuyDeck("mine"), 1);
    EXPECT_EQ(lobby->Gems(), 1200);
    EXPECT_EQ(Decks().GetDecks().back()->name, "mine");
    EXPECT_EQ(Decks().GetDecks().back()->ids, GlobalCfg::DefaultDeckRoleList());
    EXPECT_EQ(Decks().BuyDeck("  "), 2);  // a blank name takes the default one
    EXPECT_EQ(lobby->Gems(), 0);
    EXPECT_EQ(Decks().GetDecks().back()->name, "缺少文本:UI_Deck_Default");

    for (int i = 0; i < 4; ++i) Decks().CreateDeck("d", {});
    lobby->Currency().AddGems(100000);
    EXPECT_EQ(Decks().BuyDeck("eighth"), std::nullopt);  // seven decks is the limit
    EXPECT_EQ(lobby->Gems(), 100000);
}

TEST_F(DeckSystemTest, ADeckSavesOnlyWithEveryTierAtItsMinimum) {
    const std::int32_t id = Decks().CreateDeck("edit", Roles({8, 8, 8, 6, 2}));
    Decks().BeginEdit(id);
    EXPECT_EQ(Decks().GetTierCounts(), (DeckSystem::TierCounts{8, 8, 8, 6, 2}));
    EXPECT_FALSE(Decks().TrySaveDeck());
    EXPECT_EQ(Tips(), std::vector<std::string>{"缺少文本:UI_Deck_SaveAlert"});

    Decks().AddRole("T5_2_1");
    Decks().AddRole("T5_2_1");  // already held: no second copy, no second count
    Decks().AddRole("T1_8_1");  // more than a tier needs is allowed
    EXPECT_EQ(Decks().GetTierCounts(), (DeckSystem::TierCounts{9, 8, 8, 6, 3}));
    EXPECT_TRUE(Decks().IsEdited());
    EXPECT_TRUE(Decks().TrySaveDeck());
    EXPECT_EQ(Tips().back(), "缺少文本:UI_SaveSuc");
    EXPECT_EQ(Decks().FindDeck(id)->ids.size(), 34u);
    EXPECT_FALSE(Decks().IsEdited());

    // Out and back in: the same roles in another order are no edit.
    Decks().RemoveRole("T1_0_1");
    EXPECT_TRUE(Decks().IsEdited());
    Decks().AddRole("T1_0_1");
    EXPECT_FALSE(Decks().IsEdited());

    Decks().ClearSelection();
    EXPECT_FALSE(Decks().IsEditing());
    EXPECT_EQ(Decks().GetTierCounts(), DeckSystem::TierCounts{});
    EXPECT_FALSE(Decks().ContainsRole("T1_0_1"));
}

TEST_F(DeckSystemTest, EditingPostsItsEventsAndIgnoresUnknownDecksAndRoles) {
    struct Recorder {
        std::vector<std::string> seen;
        void Started(std::int32_t) { seen.push_back("started"); }
        void Added(std::int32_t, const std::string& role) { seen.push_back("added " + role); }
        void Removed(std::int32_t, const std::string& role) { seen.push_back("removed " + role); }
        void Ended() { seen.push_back("ended"); }
    } recorder;
    EventSubscriptions listening;
    listening.Add(DeckSystem::EditStartedEvent, &recorder, &Recorder::Started);
    listening.Add(DeckSystem::RoleAddedEvent, &recorder, &Recorder::Added);
    listening.Add(DeckSystem::RoleRemovedEvent, &recorder, &Recorder::Removed);
    listening.Add(DeckSystem::EditEndedEvent, &recorder, &Recorder::Ended);

    Decks().BeginEdit(42);  // no such deck
    EXPECT_FALSE(Decks().IsEditing());
    const std::int32_t id = Decks().CreateDeck("edit", {"T1_0_1", "Ghost_1"});
    Decks().BeginEdit(id);
    EXPECT_EQ(Decks().GetTierCounts(), (DeckSystem::TierCounts{1, 0, 0, 0, 0}));  // no row: not counted
    Decks().AddRole("T2_0_1");
    Decks().RemoveRole("T3_0_1");  // not held: nothing
    Decks().RemoveRole("T1_0_1");
    Decks().ClearSelection();
    listening.Clear();
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"started", "added T2_0_1", "removed T1_0_1", "ended"}));
}

TEST_F(DeckSystemTest, TheRunsPoolsHoldEveryOneStarRoleOfTheDeck) {
    const std::int32_t id = Decks().CreateDeck("pool", {"T1_0_1", "T1_0_2", "Ghost_1", "T3_4_1", "T1_0_1"});
    DeckSystem::RolePools pools = Decks().BuildRolePools(id);
    ASSERT_EQ(pools.size(), 5u);
    using Pool = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(pools[1], (Pool{{"T1_0_1", 4}}));  // the two-star row and the repeat add nothing
    EXPECT_EQ(pools[3], (Pool{{"T3_4_1", 4}}));
    EXPECT_TRUE(pools[2].empty());
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "Ghost_1"));

    // No deck, an unknown deck, or one without a usable role: the default list
    // (of which the tables here hold one role).
    const std::int32_t empty = Decks().CreateDeck("ghosts", {"Ghost_1"});
    for (std::int32_t deckId : {-1, 77, empty}) {
        SCOPED_TRACE(deckId);
        pools = Decks().BuildRolePools(deckId);
        EXPECT_EQ(pools[2], (Pool{{"Gumiho_1", 4}}));
        EXPECT_TRUE(pools[1].empty());
    }
}

TEST_F(DeckSystemTest, TheDeckChosenForAModeGoesIntoItsSave) {
    Decks().SelectDeck(3, GameMode::Endless);
    std::int32_t exploreSave = 7;
    Decks().ApplyDeckToSave(GameMode::Explore, exploreSave);  // only an endless deck was chosen
    EXPECT_EQ(exploreSave, 7);
    EXPECT_EQ(Decks().GetExploreLastDeckId(), 0);

    std::int32_t endlessSave = -1;
    Decks().ApplyDeckToSave(GameMode::Endless, endlessSave);
    EXPECT_EQ(endlessSave, 3);
    EXPECT_EQ(Decks().GetEndlessLastDeckId(), 3);

    Decks().SelectDeck(5, GameMode::Explore);
    Decks().SelectDeck(6, GameMode::Explore);
    Decks().ApplyDeckToSave(GameMode::Explore, exploreSave);
    EXPECT_EQ(exploreSave, 6);
    EXPECT_EQ(Decks().GetExploreLastDeckId(), 6);
}

TEST_F(DeckSystemTest, RenamingKeepsTheDecksPlace) {
    Decks().CreateDeck("b", {});
    Decks().CreateDeck("c", {});
    EXPECT_EQ(Decks().RenameDeck(1, "renamed"), "renamed");
    EXPECT_EQ(Ids(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Decks().GetDecks()[1]->name, "renamed");
    EXPECT_TRUE(lobby->Data().IsDirty());
}

TEST_F(DeckSystemTest, ARestoredProfileBringsItsOwnDecksAndEndsTheEdit) {
    const std::string text = lobby->Data().GetSaveText();  // the default deck only
    Decks().CreateDeck("later", Roles({1}));
    Decks().BeginEdit(1);
    ASSERT_TRUE(lobby->Data().RestoreFromCloudText(text));
    EXPECT_FALSE(Decks().IsEditing());
    EXPECT_EQ(Decks().GetTierCounts(), DeckSystem::TierCounts{});
    EXPECT_EQ(Ids(), std::vector<int>{0});
    EXPECT_EQ(Decks().GetDecks().front(), Profile().deckRecords.front());  // the restored records themselves
    EXPECT_EQ(Decks().CreateDeck("next", {}), 2);                          // one stored deck: the count, then one more
}

}  // namespace
}  // namespace quillfen::test
