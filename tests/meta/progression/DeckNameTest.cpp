// Deck names are typed by the player: the deck system cleans and bounds them,
// and the save text carries them back unchanged, markup characters included.
#include <string>

#include "meta/player/DeckRecord.h"
#include "meta/player/PlayerDataSystem.h"
#include "meta/progression/DeckSystem.h"
#include "tests/meta/progression/ProgressionFixture.h"

namespace quillfen::test {
namespace {

class DeckNameTest : public ProgressionFixture {
protected:
    DeckNameTest() { Start(); }
    DeckSystem& Decks() { return lobby->Decks(); }
    static std::string Repeat(const std::string& part, std::size_t times) {
        std::string out;
        for (std::size_t i = 0; i < times; ++i) out += part;
        return out;
    }
};

TEST_F(DeckNameTest, NamesAreCleanedAndCapped) {
    struct Case {
        std::string typed, kept;
    };
    const std::string longName(40, 'x');
    for (const Case& c : std::vector<Case>{
             {"  Mine  ", "Mine"},
             {"a\x01"
              "b\tc\nd",
              "abcd"},
             {"bad \xff utf", "bad  utf"},
             {longName, std::string(DeckSystem::MaxNameLength, 'x')},
             // Characters, not bytes: 30 two-byte letters keep 24 letters.
             {Repeat("\xc3\xa9", 30), Repeat("\xc3\xa9", DeckSystem::MaxNameLength)},
             {"<color=red>x</color>", "<color=red>x</color>"},
         }) {
        EXPECT_EQ(DeckSystem::CleanName(c.typed), c.kept) << c.typed;
    }
}

TEST_F(DeckNameTest, RenameKeepsTheOldNameForABlankOneAndNewDecksTakeTheDefault) {
    const std::int32_t id = Decks().CreateDeck(" \x02 ", {});
    EXPECT_EQ(Decks().FindDeck(id)->name, Decks().GetDecks().front()->name);  // the default deck name
    EXPECT_EQ(Decks().RenameDeck(id, "Fire & <Ice>"), "Fire & <Ice>");
    EXPECT_EQ(Decks().RenameDeck(id, "\x01\x02  "), "Fire & <Ice>");
    EXPECT_EQ(Decks().FindDeck(id)->name, "Fire & <Ice>");
}

TEST_F(DeckNameTest, TheSaveTextCarriesMarkupCharactersBack) {
    const std::string name = "<b>\"A\" & 'B'</b>";
    const std::int32_t id = Decks().CreateDeck(name, {"X_1"});
    const std::string saved = lobby->Data().GetSaveText();
    EXPECT_EQ(saved.find("<b>\"A\""), std::string::npos);  // written escaped, not as markup
    Decks().RenameDeck(id, "other");
    ASSERT_TRUE(lobby->Data().RestoreFromCloudText(saved));
    ASSERT_NE(Decks().FindDeck(id), nullptr);
    EXPECT_EQ(Decks().FindDeck(id)->name, name);
}

}  // namespace
}  // namespace quillfen::test
