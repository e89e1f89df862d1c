/*
 * Writes mode saves to a test folder through a real SaveFileManager and reads them back. The tests
 * cover the defaults of a fresh explore save, the population correction on load and the removal of
 * an explore save with an older data version. Each test gets its own manager, folder, log capture
 * and seeded random from the fixture.
 */
#include <gtest/gtest.h>

#include <memory>

#include "meta/save/SaveFileManager.h"
#include "run/saves/EndlessData.h"
#include "run/saves/ExploreData.h"
#include "support/AssetTestFolder.h"
#include "support/LogCapture.h"
#include "support/ScopedRandom.h"

namespace quillfen {
namespace {

class ModeSaveDataTest : public ::testing::Test {
protected:
    // The body runs after all members are built, so folder already has its path when the manager
    // is pointed at it.
    ModeSaveDataTest() { saves.Init(folder.Path("data"), "device"); }

    test::ScopedRandom random{std::make_unique<engine::XorShift128>(7)};
    test::LogCapture logs;
    test::AssetTestFolder folder;
    SaveFileManager saves{SaveFileCodec("01234567890123456789012345678901")};
};

TEST_F(ModeSaveDataTest, FreshExploreSaveReadsBackWithItsDefaults) {
    ExploreData fresh;
    const std::string text = saves.Save(fresh);
    // Searching the text pins element names, order and adjacency as well as the values, which
    // reading back alone would not show.
    EXPECT_NE(text.find("<dataVersion>5</dataVersion><DeckId>-1</DeckId><BattleData>"), std::string::npos);
    EXPECT_NE(text.find("</BattleData><exploredNodes/><curNode>-1</curNode><MapUID>-1</MapUID>"), std::string::npos);
    const auto back = saves.Load<ExploreData>();
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->exploredNodes && back->exploredNodes->empty());
    EXPECT_EQ(back->curNode, -1);
    EXPECT_EQ(back->MapUID, -1);
    EXPECT_EQ(back->DeckId, -1);
    EXPECT_EQ(back->dataVersion, 5);
    EXPECT_EQ(back->BattleData.EnemyRandomSeed, fresh.BattleData.EnemyRandomSeed);
}

TEST_F(ModeSaveDataTest, LoadRaisesPopulationToTheLevel) {
    const struct {
        std::int32_t population;
        std::int32_t level;
        std::int32_t expected;
    } cases[] = {{3, 5, 5}, {6, 5, 6}, {5, 5, 5}};
    // Load keeps the larger of the two: population 3 at level 5 comes back as 5, while 6 stays 6.
    for (const auto& c : cases) {
        EndlessData save;
        save.endlessCfgID = "Endless_1";
        save.BattleData.Population = c.population;
        save.BattleData.Level = c.level;
        saves.Save(save);
        const auto back = saves.Load<EndlessData>();
        ASSERT_TRUE(back);
        EXPECT_EQ(back->BattleData.Population, c.expected) << c.population << " " << c.level;
        EXPECT_EQ(back->endlessCfgID, "Endless_1");
    }
}

TEST_F(ModeSaveDataTest, AnOlderExploreSaveIsDeleted) {
    ExploreData old;
    old.dataVersion = 4;
    // Written through the codec straight to the save's path, so the file holds version 4 without
    // passing through Save.
    saves.Codec().WriteFile(saves.PathOf<ExploreData>(), saves.Codec().Serialize(old));
    EXPECT_FALSE(saves.Load<ExploreData>());
    EXPECT_TRUE(logs.ContainsAny("托管类型档案,已删除旧版本数据"));
    EXPECT_FALSE(std::filesystem::exists(saves.PathOf<ExploreData>()));
}

}  // namespace
}  // namespace quillfen
