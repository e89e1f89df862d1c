// The mode saves in the save file manager's files: their element order and
// versions, the repair every load makes, and the files of the game's earlier
// plain-XML mode store, which are read once and moved into the manager's.
#include <gtest/gtest.h>

#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "run/modes/EndlessData.h"
#include "run/modes/ExploreData.h"
#include "run/modes/ModeSaves.h"
#include "support/LogCapture.h"
#include "support/RunModesFixture.h"

namespace quillfen::test {
namespace {

class ModeSavesTest : public RunModesFixture {
protected:
    // A file as the earlier store wrote it: the record's element, its version,
    // then the fields, indented.
    void WriteEarlier(std::string_view type, int version, const std::string& fields,
                      const BattleData* battle = nullptr) {
        pugi::xml_document doc;
        pugi::xml_node root = doc.append_child(std::string(type).c_str());
        root.append_child("Version").text().set(version);
        if (battle) battle->WriteXml(root.append_child("BattleData"));
        pugi::xml_document extra;
        extra.load_string(("<x>" + fields + "</x>").c_str());
        for (pugi::xml_node child : extra.child("x").children()) root.append_copy(child);
        std::ostringstream out;
        doc.save(out, "  ");
        std::ofstream(ModeSaves::EarlierPathOf(saves, type)) << out.str();
    }
    std::vector<std::string> ElementOrder(const std::string& saveText) {
        pugi::xml_document doc;
        doc.load_string(saveText.c_str());
        std::vector<std::string> names;
        for (pugi::xml_node child : doc.document_element().children()) names.emplace_back(child.name());
        return names;
    }
    ModeSaves modeSaves{&saves};
    LogCapture logs;
};

TEST_F(ModeSavesTest, RecordsWriteTheirElementsInTheirOrderWithTheirVersion) {
    ExploreData explore;
    const std::string exploreText = saves.ToSaveText(explore);
    EXPECT_EQ(ElementOrder(exploreText),
              (std::vector<std::string>{"dataVersion", "DeckId", "BattleData", "exploredNodes", "chapter", "curNode",
                                        "MapUID", "income", "interest"}));
    EndlessData endless;
    EXPECT_EQ(ElementOrder(saves.ToSaveText(endless)),
              (std::vector<std::string>{"dataVersion", "DeckId", "BattleData", "endlessCfgID", "enemyCreatorSeed"}));

    std::optional<ExploreData> read = saves.FromSaveText<ExploreData>(exploreText);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->dataVersion, 5);
    EXPECT_TRUE(read->exploredNodes.empty());
    EXPECT_EQ(read->curNode, -1);
    EXPECT_EQ(read->MapUID, -1);
    EXPECT_EQ(read->DeckId, -1);
    ASSERT_TRUE(read->BattleData);
}

// What loads must save again: the run saves' plain text fields drop the characters
// the writer refuses, as every other text of a save does.
TEST_F(ModeSavesTest, CharactersTheWriterRefusesAreDroppedFromTheRunTexts) {
    // A save as the game writes it, with a refused character escaped into the field by hand.
    const auto tamper = [](std::string text, const std::string& from, const std::string& to) {
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    ExploreData written;
    written.chapter = "Chapter_1";
    const std::optional<ExploreData> explore = saves.FromSaveText<ExploreData>(
        tamper(saves.ToSaveText(written), "<chapter>Chapter_1<", "<chapter>Chapter&#1;_1<"));
    ASSERT_TRUE(explore);
    EXPECT_EQ(explore->chapter, "Chapter_1");
    ExploreData exploreCopy = *explore;
    EXPECT_NO_THROW((void)saves.ToSaveText(exploreCopy));
    EndlessData endlessWritten;
    endlessWritten.endlessCfgID = "Endless_1";
    const std::optional<EndlessData> endless = saves.FromSaveText<EndlessData>(
        tamper(saves.ToSaveText(endlessWritten), "<endlessCfgID>Endless_1<", "<endlessCfgID>Endless&#x1F;_1<"));
    ASSERT_TRUE(endless);
    EXPECT_EQ(endless->endlessCfgID, "Endless_1");
    EndlessData endlessCopy = *endless;
    EXPECT_NO_THROW((void)saves.ToSaveText(endlessCopy));
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 2u) << logs.Errors();
}

TEST_F(ModeSavesTest, EveryLoadRepairsWhatARunCannotHold) {
    struct Case {
        int population, level, expected;
    };
    for (const Case c : {Case{3, 5, 5}, Case{6, 5, 6}, Case{5, 5, 5}}) {
        SCOPED_TRACE(c.population);
        EndlessData data;
        data.BattleData->Population = c.population;
        data.BattleData->Level = c.level;
        ASSERT_TRUE(modeSaves.Save(data));
        std::shared_ptr<EndlessData> read = modeSaves.Load<EndlessData>();
        ASSERT_TRUE(read);
        EXPECT_EQ(read->BattleData->Population, c.expected);
    }
    // The explore record's own repair: collected income read below 0 is cut at 0.
    ExploreData explore;
    explore.income = -3;
    const std::string text = saves.ToSaveText(explore);
    EXPECT_EQ(saves.FromSaveText<ExploreData>(text)->income, 0);
}

TEST_F(ModeSavesTest, FilesOfTheEarlierStoreAreReadOnceAndMovedIntoTheManagersFiles) {
    BattleData battle;
    battle.Hp = 12;
    battle.Gold = 41;
    battle.Level = 4;
    battle.Population = 4;
    WriteEarlier("EndlessData", 5,
                 "<DeckId>3</DeckId><endlessCfgID>E2</endlessCfgID>"
                 "<enemyCreatorSeed>-77</enemyCreatorSeed>",
                 &battle);
    std::shared_ptr<EndlessData> endless = modeSaves.Load<EndlessData>();
    ASSERT_TRUE(endless);
    EXPECT_EQ(endless->DeckId, 3);
    EXPECT_EQ(endless->endlessCfgID, "E2");
    EXPECT_EQ(endless->enemyCreatorSeed, -77);
    EXPECT_EQ(endless->BattleData->Hp, 12);
    EXPECT_EQ(endless->BattleData->Gold, 41);
    EXPECT_FALSE(std::filesystem::exists(ModeSaves::EarlierPathOf(saves, "EndlessData")));
    std::optional<EndlessData> moved = saves.Load<EndlessData>();
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->enemyCreatorSeed, -77);
    EXPECT_EQ(moved->BattleData->Gold, 41);

    // The earlier store numbered the explore record's layout 1.
    WriteEarlier("ExploreData", 1,
                 "<DeckId>2</DeckId><chapter>C3</chapter><MapUID>638000000000000000</MapUID>"
                 "<curNode>4</curNode><exploredNodes><int>1</int><int>4</int></exploredNodes>"
                 "<income>2</income><interest>5</interest>",
                 &battle);
    std::shared_ptr<ExploreData> explore = modeSaves.Load<ExploreData>();
    ASSERT_TRUE(explore);
    EXPECT_EQ(explore->chapter, "C3");
    EXPECT_EQ(explore->MapUID, 638000000000000000);
    EXPECT_EQ(explore->curNode, 4);
    EXPECT_EQ(explore->exploredNodes, (std::vector<std::int32_t>{1, 4}));
    EXPECT_EQ(explore->income, 2);
    EXPECT_EQ(explore->interest, 5);
    EXPECT_EQ(explore->BattleData->Hp, 12);
    EXPECT_TRUE(saves.Load<ExploreData>());
    EXPECT_FALSE(std::filesystem::exists(ModeSaves::EarlierPathOf(saves, "ExploreData")));

    // The device's endless records: the higher values stand, and the file goes.
    saves.GetGameData().endlessMaxLevel = 18;
    WriteEarlier("EndlessGameRecords", 1,
                 "<endlessMaxLevel>16</endlessMaxLevel><endlessBestLevel>9</endlessBestLevel>");
    EXPECT_EQ(modeSaves.GameData().endlessMaxLevel, 18);
    EXPECT_EQ(modeSaves.GameData().endlessBestLevel, 9);
    EXPECT_FALSE(std::filesystem::exists(ModeSaves::EarlierPathOf(saves, "EndlessGameRecords")));
    SaveFileManager reread{saves.Codec()};
    reread.Init(SaveDir(), "run-modes-test-device");
    EXPECT_EQ(reread.GetGameData().endlessBestLevel, 9);
}

TEST_F(ModeSavesTest, EarlierFilesOfAnotherVersionGoAndUnreadableOnesAreSetAside) {
    struct Case {
        const char* name;
        const char* text;
        bool setAside;
    };
    const Case cases[] = {
        {"another version", "<EndlessData><Version>4</Version><DeckId>1</DeckId></EndlessData>", false},
        {"not xml", "<EndlessData><Version>5", true},
        {"no version", "<EndlessData><DeckId>1</DeckId></EndlessData>", true},
        {"a bad value", "<EndlessData><Version>5</Version><enemyCreatorSeed>x</enemyCreatorSeed></EndlessData>", true},
    };
    const std::filesystem::path path = ModeSaves::EarlierPathOf(saves, "EndlessData");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(path.string() + ".corrupt");
        std::ofstream(path) << c.text;
        EXPECT_EQ(modeSaves.Load<EndlessData>(), nullptr);
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_EQ(std::filesystem::exists(path.string() + ".corrupt"), c.setAside);
        EXPECT_FALSE(std::filesystem::exists(saves.PathOf<EndlessData>()));
    }
}

TEST_F(ModeSavesTest, AFileOfTheManagerWinsOverAnEarlierOneAndDeleteTakesBoth) {
    EndlessData current;
    current.endlessCfgID = "now";
    ASSERT_TRUE(modeSaves.Save(current));
    WriteEarlier("EndlessData", 5, "<endlessCfgID>before</endlessCfgID>");
    EXPECT_EQ(modeSaves.Load<EndlessData>()->endlessCfgID, "now");
    modeSaves.Delete<EndlessData>();
    EXPECT_FALSE(std::filesystem::exists(saves.PathOf<EndlessData>()));
    EXPECT_FALSE(std::filesystem::exists(ModeSaves::EarlierPathOf(saves, "EndlessData")));
    EXPECT_EQ(modeSaves.Load<EndlessData>(), nullptr);
}

TEST_F(ModeSavesTest, AWriteTheDiskRefusesIsLoggedAndReportedAsFalse) {
    EndlessData data;
    // A folder where the file should be: the rename over it fails.
    std::filesystem::create_directories(saves.PathOf<EndlessData>() / "blocked");
    EXPECT_FALSE(modeSaves.Save(data));
    EXPECT_TRUE(logs.ContainsAny("Cannot write the save EndlessData"));
}

// An earlier file set aside (too large to be a save, or not a record) is the player's notice, with where it
// lies, like a save of the manager's.
TEST_F(ModeSavesTest, EarlierFilesSetAsideAreNoticesWithWhereTheyLie) {
    const std::filesystem::path explore = ModeSaves::EarlierPathOf(saves, "ExploreData");
    const std::filesystem::path endless = ModeSaves::EarlierPathOf(saves, "EndlessData");
    std::ofstream(explore) << "<ExploreData>";
    std::filesystem::resize_file(explore, SaveFileCodec::MaxFileBytes + 1);
    std::ofstream(endless) << "<EndlessData><Version>5";
    EXPECT_EQ(modeSaves.Load<ExploreData>(), nullptr);
    EXPECT_EQ(modeSaves.Load<EndlessData>(), nullptr);
    EXPECT_EQ(std::filesystem::file_size(explore.string() + ".corrupt"), SaveFileCodec::MaxFileBytes + 1);
    EXPECT_EQ(saves.Notices(),
              (std::vector<SaveNotice>{
                  {SaveNotice::Kind::SetAside, explore, std::filesystem::path(explore.string() + ".corrupt")},
                  {SaveNotice::Kind::SetAside, endless, std::filesystem::path(endless.string() + ".corrupt")}}));
}

// One that cannot be moved aside is held: told once, its error logged once, and never deleted, not even when
// the run started in its stead ends.
TEST_F(ModeSavesTest, AnEarlierFileThatCannotBeMovedAsideIsHeldAndNeverDeleted) {
    const std::filesystem::path path = ModeSaves::EarlierPathOf(saves, "ExploreData");
    std::filesystem::create_directories(path.string() + ".corrupt");
    for (int i = 1; i < 1000; ++i) std::filesystem::create_directories(path.string() + ".corrupt-" + std::to_string(i));
    std::ofstream(path) << "not a run";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(modeSaves.Load<ExploreData>(), nullptr);
    EXPECT_TRUE(saves.IsHeld(path));
    EXPECT_EQ(saves.Notices(), (std::vector<SaveNotice>{{SaveNotice::Kind::Held, path, path}}));
    int logged = 0;
    for (const auto& record : logs.Records()) logged += record.message.find("could not be moved aside") != std::string::npos;
    EXPECT_EQ(logged, 1);
    ExploreData run;
    ASSERT_TRUE(modeSaves.Save(run));
    modeSaves.Delete<ExploreData>();
    std::ifstream kept(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "not a run");
}

// A record the manager holds is refused round after round; its error was logged once, when it was held.
TEST_F(ModeSavesTest, AHeldRecordIsRefusedWithoutAnErrorEachRound) {
    SaveFileManager session{saves.Codec()};
    session.Init(SaveDir(), "session-id", SaveDir() / "device-id");
    ModeSaves held{&session};
    const std::size_t atStart = logs.Count(engine::LogLevel::Error);
    for (int round = 0; round < 5; ++round) {
        held.GameData().endlessBestLevel = round;
        EXPECT_FALSE(held.SaveGameData());
    }
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), atStart) << logs.Errors();
    EndlessData run;
    EXPECT_TRUE(held.Save(run));  // the run's own file is not held
}

}  // namespace
}  // namespace quillfen::test
