// The chapter card: what each chapter state shows, a tap that starts the
// chapter (through the deck choice unless the player has exactly one deck) or
// only says it is locked; and the reward condition line of the result screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "config/ChapterCfg.h"
#include "config/ChapterRewardCondition.h"
#include "core/ConfigTables.h"
#include "engine/core/MissingHook.h"
#include "engine/prefab/Prefab.h"
#include "meta/progression/DeckSystem.h"
#include "tests/ui/home/HomeFixture.h"
#include "ui/home/ChapterSelectItem.h"
#include "ui/home/RewardLevelTxt.h"
#include "ui/home/StartUI.h"

namespace quillfen::test {
namespace {

// Node paths in "references" start at the card's root, so "Title/Name" is a grandchild and "." is
// the root itself. That is why the button stands on the same node as ChapterSelectItem. Place adds
// the surrounding format object, so this holds the root node alone.
constexpr const char* kCard = R"({"name": "Card", "components": [{"type": "RectTransform"},
  {"type": "ChapterSelectItem", "references": {"titleGroup": "Title", "nameTxt": "Title/Name", "itemBtn": ".",
    "iconImg": "Icon", "starGroup": "Stars", "starItems": ["Stars/S1", "Stars/S2", "Stars/S3"], "newTxt": "New",
    "lockedGroup": "Lock", "unlockTxt": "Lock/Level"}},
  {"type": "Image", "properties": {"raycastTarget": true}}, {"type": "Button"}],
 "children": [
  {"name": "Title", "components": [{"type": "RectTransform"}], "children": [
    {"name": "Name", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
  {"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
  {"name": "Stars", "components": [{"type": "RectTransform"}], "children": [
    {"name": "S1", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "S2", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "S3", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
  {"name": "New", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
  {"name": "Lock", "components": [{"type": "RectTransform"}], "children": [
    {"name": "Level", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]})";

// The text starts as "-" so that a Setup which leaves it alone can be told from one that writes to
// it.
constexpr const char* kLine = R"({"name": "Line", "components": [{"type": "RectTransform"},
  {"type": "RewardLevelTxt", "properties": {"reachedSprite": "Common/icon_gem", "unreachedSprite": "Common/icon_coin"},
   "references": {"text": "Text", "icon": "Icon", "canvasGroup": "."}}, {"type": "CanvasGroup"}],
 "children": [{"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text", "properties": {"text": "-"}}]},
  {"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})";

class ChapterCardTest : public HomeFixture {
protected:
    // Builds a piece from its JSON under the canvas root and returns the wanted component, or null
    // when the JSON does not parse. Failures here are non-fatal, so a caller has to assert the
    // pointer before using it.
    template <class T>
    T* Place(const char* json) {
        const auto prefab = engine::Prefab::Parse(std::string("{\"format\": 1, \"root\": ") + json + "}", "piece");
        EXPECT_TRUE(prefab.has_value());
        if (!prefab) return nullptr;
        std::vector<std::string> errors;
        // Instantiation problems are collected and each one fails the test, so a mistyped
        // reference path shows up here and not as a puzzling expectation later.
        engine::Node::Ptr node = prefab->Instantiate(&errors);
        for (const std::string& e : errors) ADD_FAILURE() << e;
        // The canvas root takes over the node, so the returned pointer is a borrowed one and must
        // not be deleted.
        return ui_->CanvasRoot()->AddChild(std::move(node))->GetComponent<T>();
    }
    // The table's answer is dereferenced unchecked, so the id has to exist in the loaded chapter
    // table.
    static const ChapterCfg& Chapter(const char* id) { return *ConfigTables::Get<ChapterCfg>(id); }
    // Sums the card up as five fields parted by spaces: title, star group with its count, new
    // mark, lock group, unlock text. A hidden part gives "-", so two lit stars read "title stars2
    // - - -".
    static std::string Shown(ChapterSelectItem& card) {
        // Reads the node's own flag, not its parents'. The unlock text must therefore be switched
        // off itself to read "-"; hiding the lock group around it is not enough.
        auto on = [](const engine::Node* n) { return n && n->ActiveSelf(); };
        std::string out = on(card.titleGroup.Get()) ? "title" : "-";
        int stars = 0;
        for (const auto& s : card.starItems) stars += on(&s->GetNode()) ? 1 : 0;
        out += on(card.starGroup.Get()) ? " stars" + std::to_string(stars) : " -";
        out += on(&card.newTxt->GetNode()) ? " new" : " -";
        out += on(card.lockedGroup.Get()) ? " lock" : " -";
        out += on(&card.unlockTxt->GetNode()) ? " " + card.unlockTxt->GetText() : " -";
        return out;
    }
};

TEST_F(ChapterCardTest, EachStateShowsItsProgress) {
    texts_["UI_UnlockLevel"] = "Level {0}";
    struct Case {
        const char* chapter;
        int state;
        const char* shown;
    };
    // In the C1 rows 0 is new, 1 and 2 show the title alone, and from 3 on the lit stars are the
    // state less 3: 5 gives two. The C2 row sets the same state 0 as the first, yet is locked.
    const Case cases[] = {
        {"C1", 0, "title - new - -"},     {"C1", 1, "title - - - -"},      {"C1", 2, "title - - - -"},
        {"C1", 3, "title stars0 - - -"},  {"C1", 5, "title stars2 - - -"}, {"C1", 6, "title stars3 - - -"},
        {"C2", 0, "- - - lock Level 50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.chapter) + " " + std::to_string(c.state));
        lobby_->SetChapterStates({c.state});
        auto* card = Place<ChapterSelectItem>(kCard);
        ASSERT_NE(card, nullptr);
        card->Setup(Chapter(c.chapter));
        EXPECT_EQ(Shown(*card), c.shown);
        // A key without an entry in texts_ comes back as "T(key)", so this proves the name went
        // through translation. UI_UnlockLevel has an entry, hence the plain "Level 50".
        EXPECT_EQ(card->nameTxt->GetText(), "T(" + Chapter(c.chapter).name + ")");
        EXPECT_EQ(card->iconImg->Sprite().name, std::string(c.chapter) == "C1" ? "Chapter_1" : "Chapter_2");
    }
}

TEST_F(ChapterCardTest, ATapStartsTheChapterOrAsksForADeck) {
    lobby_->SetChapterStates({0});
    // The passes must run in rising order, since decks are only ever added: the second tops the
    // lobby up to two.
    for (const int decks : {1, 2}) {
        SCOPED_TRACE(decks);
        while (static_cast<int>(lobby_->Decks().GetDecks().size()) < decks) lobby_->Decks().CreateDeck("D", {});
        started_.clear();
        // Both screens are opened first so that finding them closed after the start means
        // something.
        ASSERT_NE(ui_->Open("ChapterSelectUI"), nullptr);
        ASSERT_NE(UIManager::Open<StartUI>(), nullptr);
        auto* card = Place<ChapterSelectItem>(kCard);
        ASSERT_NE(card, nullptr);
        card->Setup(Chapter("C1"));
        card->itemBtn->OnClick().Invoke();
        // With two decks the tap alone starts nothing and leaves the chapter screen open; the
        // start comes from the deck choice. With one deck this block is skipped and the tap itself
        // must have started the chapter.
        if (decks == 2) {
            EXPECT_TRUE(started_.empty());
            ASSERT_NE(DeckSelect(), nullptr);
            EXPECT_EQ(DeckSelect()->Mode(), GameMode::Explore);
            EXPECT_TRUE(ui_->IsOpen("ChapterSelectUI"));
            ASSERT_NO_FATAL_FAILURE(StartFromDeckSelect());
        }
        EXPECT_EQ(started_.back(), "explore C1");
        EXPECT_FALSE(ui_->IsOpen("ChapterSelectUI"));
        EXPECT_FALSE(ui_->IsOpen("StartUI"));
        ui_->CloseAllScreens();
    }
}

TEST_F(ChapterCardTest, WithNoLobbyRunningATapIsReported) {
    lobby_->SetChapterStates({0});
    auto* card = Place<ChapterSelectItem>(kCard);
    ASSERT_NE(card, nullptr);
    card->Setup(Chapter("C1"));
    // The lobby goes only after Setup, which still had it for the chapter's state, so the tap is
    // what meets its absence.
    lobby_.reset();
    // Drops earlier reports, so the one found below stems from the tap.
    engine::MissingHook::Clear();
    card->itemBtn->OnClick().Invoke();
    const std::vector<std::string> reported = engine::MissingHook::Reported();
    EXPECT_NE(std::find(reported.begin(), reported.end(), "LobbySystems.DeckSystem"), reported.end());
    EXPECT_TRUE(started_.empty());
    // The reports are held statically, outside the fixture, so they are emptied again before the
    // test ends.
    engine::MissingHook::Clear();
    ui_->CloseAllScreens();
}

TEST_F(ChapterCardTest, ALockedChapterStartsOnlyInDevelopmentBuilds) {
    auto* card = Place<ChapterSelectItem>(kCard);
    ASSERT_NE(card, nullptr);
    card->Setup(Chapter("C2"));
    ASSERT_EQ(card->State(), ChapterState::Locked);
    card->OnClickItem();
#ifdef NDEBUG
    EXPECT_TRUE(started_.empty());
    // The tip names the account level the chapter needs (the test's profile is below it).
    EXPECT_FALSE(ui_->IsOpen("DeckSelectUI"));
#else
    // The whole list is compared: exactly one start, straight from the tap, with no deck choice
    // confirmed.
    EXPECT_EQ(started_, std::vector<std::string>{"explore C2"});
#endif
}

TEST_F(ChapterCardTest, TheRewardLineStatesItsConditionAndMark) {
    texts_["UI_ExploreRewardCondition_1"] = "Beat the boss";
    texts_["UI_ExploreRewardCondition_2"] = "Keep {0}% health";
    struct Case {
        ChapterRewardConditionType type;
        std::vector<std::int32_t> params;
        bool reached;
        const char* text;
        const char* mark;
    };
    // The parameter 50 fills {0} to give "Keep 50% health". In the last row the missing parameter
    // affects the text alone; the mark still follows the reached flag.
    const Case cases[] = {
        {ChapterRewardConditionType::BossClean, {}, true, "Beat the boss", "icon_gem"},
        {ChapterRewardConditionType::HpLargerThan, {50}, false, "Keep 50% health", "icon_coin"},
        {ChapterRewardConditionType::HpLargerThan, {}, true, "-", "icon_gem"},  // no parameter: text kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new line for each case, so the "-" expected in the last row is the template's and the
        // text of the row before cannot linger.
        auto* line = Place<RewardLevelTxt>(kLine);
        ASSERT_NE(line, nullptr);
        ChapterRewardCondition condition;
        condition.conditionType = c.type;
        condition.intParams = c.params;
        line->Setup(condition, c.reached);
        EXPECT_EQ(line->text->GetText(), c.text);
        EXPECT_EQ(line->icon->Sprite().name, c.mark);
    }
}

}  // namespace
}  // namespace quillfen::test
