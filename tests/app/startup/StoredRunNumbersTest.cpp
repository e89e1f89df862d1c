// A run save whose numbers are out of range (life -2^31, coins -5, level 10^9), continued from the lobby
// as the player continues a run: the game's battle scene starts on the held numbers, and the first lost
// round takes its life to 0 and ends the run instead of overflowing.
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "app/GameModeFlow.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/BattleMono.h"
#include "config/ChapterCfg.h"
#include "config/GlobalCfg.h"
#include "core/ConfigTables.h"
#include "meta/save/SaveFileManager.h"
#include "run/modes/ExploreData.h"
#include "run/modes/ExploreModeSystem.h"
#include "support/HeadlessGame.h"

namespace quillfen::test {
namespace {

class StoredRunNumbersTest : public HeadlessGameTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartGame()); }
};

TEST_F(StoredRunNumbersTest, AContinuedRunWithDamagedNumbersLosesARoundAndEnds) {
    GameModeFlow& flow = GameModeFlow::Instance();
    const ChapterCfg* chapter = ConfigTables::Get<ChapterCfg>("Chapter_1");
    ASSERT_NE(chapter, nullptr);
    // A run started and left: its save and map stay.
    flow.StartExplore(*chapter);
    ASSERT_NO_FATAL_FAILURE(AwaitChange());
    ASSERT_EQ(Active(), "Battle");
    flow.ReturnToLobby();
    ASSERT_NO_FATAL_FAILURE(AwaitChange());
    ASSERT_EQ(Active(), "Lobby");

    // The stored run's numbers damaged on disk.
    SaveFileManager& files = SaveFileManager::Instance();
    std::optional<ExploreData> stored = files.Load<ExploreData>();
    ASSERT_TRUE(stored);
    stored->BattleData->Hp = INT_MIN;
    stored->BattleData->Gold = -5;
    stored->BattleData->Level = 1'000'000'000;
    stored->BattleData->Exp = INT_MAX;
    stored->BattleData->Wave = INT_MAX;
    stored->income = INT_MAX;
    files.Save(*stored);

    // Continued: the same chapter's run is read back.
    flow.StartExplore(*chapter);
    ASSERT_NO_FATAL_FAILURE(AwaitChange());
    ASSERT_EQ(Active(), "Battle");
    auto* mode = dynamic_cast<ExploreModeSystem*>(BattleRuntime::GetSystem<BattleModeSystem>());
    ASSERT_NE(mode, nullptr);
    RunStats& stats = mode->GetRunStats();
    EXPECT_EQ(stats.GetHp(), 0);
    EXPECT_EQ(stats.GetCoin(), 0);
    EXPECT_EQ(stats.GetLevel(), BattleModeSystem::MaxLevel);
    EXPECT_EQ(stats.GetWave(), BattleData::MaxWave);
    EXPECT_LE(mode->GetRoundIncome(), INT_MAX);
    EXPECT_TRUE(logs_.ContainsAny("Saved member Hp -2147483648 is out of its range; 0 is kept"));

    // The fight is lost, as the world hands the result over: the life stays at 0 and the run is over.
    mode->ApplyRoundResult(false, 7);
    EXPECT_EQ(stats.GetHp(), 0);
    EXPECT_TRUE(mode->CheckRunOver());
    EXPECT_FALSE(files.Load<ExploreData>()) << "the lost run's save goes";
    flow.ReturnToLobby();
    ASSERT_NO_FATAL_FAILURE(AwaitChange());
    EXPECT_EQ(Active(), "Lobby");
}

}  // namespace
}  // namespace quillfen::test
