// The deck selection screen over its shipped template and a real deck system:
// the list in stored order with the mode's last deck marked, moving and
// clearing the mark, start and return, and deck names shown as written.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/TextCfg.h"
#include "engine/core/MissingHook.h"
#include "meta/player/DeckRecord.h"
#include "meta/progression/DeckSystem.h"
#include "support/GameTexts.h"
#include "support/LayoutCheck.h"
#include "tests/ui/roles/RoleScreensFixture.h"
#include "ui/framework/UIManager.h"
#include "ui/roles/DeckSelectDeckItem.h"
#include "ui/roles/DeckSelectUI.h"

namespace quillfen::test {
namespace {

class DeckSelectUITest : public RoleScreensFixture {
protected:
    void SetUp() override {
        RoleScreensFixture::SetUp();
        // Decks 0 (the default one), 1 and 2; the last decks: 1 for Explore, 2 for Endless.
        lobby_->Decks().CreateDeck("Second", {});
        lobby_->Decks().CreateDeck(kMarkupName, {});
        Remember(1, GameMode::Explore);
        Remember(2, GameMode::Endless);
    }
    // The deck the mode's run would take (-7 when none was ever chosen).
    int ChosenFor(GameMode mode) {
        std::int32_t id = -7;
        lobby_->Decks().ApplyDeckToSave(mode, id);
        return id;
    }
    // As a run of the mode would: the deck becomes the mode's last deck.
    void Remember(int deckId, GameMode mode) {
        lobby_->Decks().SelectDeck(deckId, mode);
        ChosenFor(mode);
    }
    DeckSelectUI* Open(GameMode mode) {
        starts_ = 0;
        // As the home screens do: opened, then set up for the mode and its start action.
        auto* screen = UIManager::Open<DeckSelectUI>();
        EXPECT_NE(screen, nullptr);
        if (screen) screen->Setup([this] { ++starts_; }, mode);
        Frame(3);  // faded in and laid out
        return screen;
    }
    std::vector<DeckSelectDeckItem*> Entries(DeckSelectUI& screen) {
        std::vector<DeckSelectDeckItem*> entries;
        for (const auto& child : screen.deckContent.Get()->Children()) {
            if (auto* item = child->GetComponent<DeckSelectDeckItem>()) entries.push_back(item);
        }
        return entries;
    }
    // The entry the marker stands on (-1: hidden).
    int MarkedEntry(DeckSelectUI& screen) {
        engine::Node* marker = screen.selectImg.Get();
        if (!marker->ActiveInHierarchy()) return -1;
        const auto entries = Entries(screen);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (marker->Parent() == &entries[i]->GetNode()) return static_cast<int>(i);
        }
        return -2;
    }

    static constexpr const char* kMarkupName = "<b>UI_Return</b>";
    int starts_ = 0;
};

TEST_F(DeckSelectUITest, ListsTheDecksInStoredOrderAndMarksTheModesLastDeck) {
    const struct {
        GameMode mode;
        int marked;
    } cases[] = {{GameMode::Explore, 1}, {GameMode::Endless, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        DeckSelectUI* screen = Open(c.mode);
        ASSERT_NE(screen, nullptr);
        const auto entries = Entries(*screen);
        ASSERT_EQ(entries.size(), 3u);
        std::vector<std::string> names;
        for (auto* entry : entries) names.push_back(TextOf(entry->deckNameText.Get()));
        // The player's names as written: one that looks like markup and a text key is neither.
        EXPECT_EQ(names, (std::vector<std::string>{"T(UI_Deck_Default)", "Second", kMarkupName}));
        EXPECT_FALSE(entries[2]->deckNameText->RichTextEnabled());
        EXPECT_EQ(MarkedEntry(*screen), c.marked);
        EXPECT_EQ(screen->SelectedDeckId(), c.marked);
        // Beneath the entry's name and button, at its origin.
        engine::Node* marker = screen->selectImg.Get();
        EXPECT_EQ(marker->Parent()->Child(0), marker);
        EXPECT_EQ(marker->LocalPosition(), (engine::Vector3{0, 0, 0}));
        EXPECT_EQ(marker->LocalScale(), (engine::Vector3{1, 1, 1}));

        Tap(screen->startBattleBtn->GetNode());
        EXPECT_EQ(starts_, 1);
        EXPECT_EQ(ChosenFor(c.mode), c.marked);
        Frame(20);
        EXPECT_FALSE(UIManager::IsOpen<DeckSelectUI>());
    }
}

TEST_F(DeckSelectUITest, ATapMovesTheMarkAndATapOnTheMarkedDeckClearsIt) {
    Remember(0, GameMode::Explore);  // the first deck's id 0 is a selection like any other
    DeckSelectUI* screen = Open(GameMode::Explore);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(MarkedEntry(*screen), 0);
    auto entries = Entries(*screen);
    Tap(entries[2]->GetNode());
    EXPECT_EQ(MarkedEntry(*screen), 2);
    Tap(entries[2]->GetNode());
    EXPECT_EQ(MarkedEntry(*screen), -1);
    EXPECT_EQ(screen->SelectedDeckId(), -1);

    // Start without a deck only warns.
    Tap(screen->startBattleBtn->GetNode());
    EXPECT_TRUE(Shows("T(UI_Deck_SelectAlert)"));
    EXPECT_EQ(starts_, 0);
    EXPECT_TRUE(UIManager::IsOpen<DeckSelectUI>());
    EXPECT_EQ(ChosenFor(GameMode::Explore), 0) << "the choice stays what it was";

    Tap(entries[1]->GetNode());
    EXPECT_EQ(MarkedEntry(*screen), 1);
    Tap(screen->startBattleBtn->GetNode());
    EXPECT_EQ(starts_, 1);
    EXPECT_EQ(ChosenFor(GameMode::Explore), 1);
}

TEST_F(DeckSelectUITest, ReturnRecordsNothingAndTheNextOpeningMarksTheLastDeckAgain) {
    DeckSelectUI* screen = Open(GameMode::Endless);
    ASSERT_NE(screen, nullptr);
    Tap(Entries(*screen)[0]->GetNode());
    Tap(screen->returnBtn->GetNode());
    Frame(20);
    EXPECT_FALSE(UIManager::IsOpen<DeckSelectUI>());
    EXPECT_EQ(starts_, 0);
    EXPECT_EQ(ChosenFor(GameMode::Endless), 2) << "the choice stays what it was";
    screen = Open(GameMode::Endless);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(MarkedEntry(*screen), 2);
}

TEST_F(DeckSelectUITest, WithNoLobbyRunningItsStartIsReportedAndOpeningIsNot) {
    DeckSelectUI* screen = Open(GameMode::Explore);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(MarkedEntry(*screen), 1);
    // The lobby goes under the marked deck: the start has no deck system to record the choice in,
    // which is reported; the run still starts, as it did.
    lobby_.reset();
    Tap(screen->startBattleBtn->GetNode());
    EXPECT_EQ(engine::MissingHook::Reported(), std::vector<std::string>{"LobbySystems.DeckSystem"});
    EXPECT_EQ(starts_, 1);
    engine::MissingHook::Clear();
    Frame(20);
    // Opened with no lobby, the screen lists nothing and says nothing.
    ASSERT_NE(Open(GameMode::Endless), nullptr);
    EXPECT_EQ(engine::MissingHook::Reported(), std::vector<std::string>{});
}

TEST_F(DeckSelectUITest, ALastDeckThatIsNoLongerThereMarksNothing) {
    Remember(6, GameMode::Explore);
    DeckSelectUI* screen = Open(GameMode::Explore);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Entries(*screen).size(), 3u);
    EXPECT_EQ(MarkedEntry(*screen), -1);
    Tap(screen->startBattleBtn->GetNode());
    EXPECT_TRUE(Shows("T(UI_Deck_SelectAlert)"));
    EXPECT_EQ(starts_, 0);
}

// The selection with four decks (one named as long as the name input allows), in the game's own texts in English
// and in the longest languages, at the game's fonts and every window size: nothing is cut, overlaps or leaves the window, and
// every text reads large enough.
TEST_F(DeckSelectUITest, ReadsWholeInEveryLongLanguage) {
    const ScopedGameFonts fonts;
    lobby_->Decks().CreateDeck("Twenty-four letters long", {});
    std::vector<std::string> faults;
    for (const TextLanguage language : kLongTextLanguages) {
        UseTextRowsIn<TextCfg>(language);
        SetResolution(1920, 1080);
        DeckSelectUI* screen = Open(GameMode::Explore);
        ASSERT_NE(screen, nullptr);
        // Its panel fades in before it hides the lobby beneath.
        Frame(10);
        for (std::string& fault : LayoutCheck::AtEverySize("decks " + LanguageName(language), screen->GetNode(),
                                                           [this](int width, int height) {
                                                               SetResolution(width, height);
                                                               Frame(3);
                                                           })) {
            faults.push_back(std::move(fault));
        }
        ui_->CloseAll();
        Frame(3);
    }
    EXPECT_TRUE(faults.empty()) << LayoutCheck::Listed(faults);
}

}  // namespace
}  // namespace quillfen::test
