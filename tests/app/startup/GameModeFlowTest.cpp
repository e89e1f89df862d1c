// The game mode flow in the running app (headless): from the lobby it starts
// an Endless run and an Explore run through the loading screen into the
// battle scene, leaves each, and back in the lobby the profile holds what the
// run paid; the mode stays the last run's. Bad rows start nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "SavedPlayer.h"
#include "app/GameModeFlow.h"
#include "app/MetaSystemHub.h"
#include "meta/progression/LobbySystems.h"
#include "app/SceneLoader.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/BattleMono.h"
#include "config/ChapterCfg.h"
#include "config/EndlessCfg.h"
#include "config/MapCfg.h"
#include "core/ConfigTables.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "explore/RegisterExploreSystems.h"
#include "meta/player/ChapterProgressSystem.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/save/SaveFileManager.h"
#include "run/modes/EndlessModeSystem.h"
#include "run/modes/ExploreModeSystem.h"
#include "run/modes/RegisterRunModeSystems.h"
#include "support/AppStart.h"
#include "support/ConfigFixture.h"
#include "support/HeadlessEngine.h"
#include "support/HeadlessGame.h"
#include "support/LogCapture.h"
#include "support/ScopedBattleCatalog.h"

namespace quillfen::test {
namespace {

struct LogLevelText {
    engine::LogLevel level;
    const char* text;
};

class GameModeFlowTest : public HeadlessGameTest {
protected:
    void SetUp() override {
        // The game's own battle scene, with its joins to the screens and the leaderboard.
        ASSERT_NO_FATAL_FAILURE(StartGame());
    }
    template <class T>
    bool RunSaved() const {
        return std::filesystem::exists(SaveFileManager::Instance().PathOf<T>());
    }
    // The player's record as the save file holds it.
    SavedPlayer Saved() { return ReadSavedPlayer(engine_->TempDir() / "data"); }
};

TEST_F(GameModeFlowTest, AnEndlessRunStartsFromTheLobbyEndsAndPaysIntoTheProfile) {
    GameModeFlow& flow = GameModeFlow::Instance();
    const int gems = LobbyProfile().gem;
    const int exp = LobbyProfile().exp;

    flow.StartEndless();
    EXPECT_EQ(flow.GetMode(), GameMode::Endless);
    ASSERT_NE(flow.GetEndless(), nullptr);
    ASSERT_NE(flow.GetMap(), nullptr);
    EXPECT_EQ(flow.GetMap()->id, flow.GetEndless()->mapCfgId);
    EXPECT_EQ(Active(), "Loading");
    ASSERT_NO_FATAL_FAILURE(AwaitChange());
    EXPECT_EQ(Active(), "Battle");
    // The battle root built the Endless mode, which stored the new run.
    ASSERT_NE(BattleMono::Instance(), nullptr);
    EXPECT_NE(dynamic_cast<EndlessModeSystem*>(BattleRuntime::GetSystem<BattleModeSystem>()), nullptr);
    EXPECT_TRUE(RunSaved<EndlessData>());

    // The give-up: the run ends at once and is settled into the lobby's profile.
    flow.RestartRun();
    EXPECT_FALSE(RunSaved<EndlessData>());
    EXPECT_GT(LobbyProfile().gem, gems);
    EXPECT_GT(LobbyProfile().exp, exp);
    const int paidGems = LobbyProfile().gem;

    flow.ReturnToLobby();
    ASSERT_NO_FATAL_FAILURE(AwaitChange());
    EXPECT_EQ(Active(), "Lobby");
    EXPECT_EQ(BattleMono::Instance(), nullptr);
    EXPECT_EQ(flow.GetMode(), GameMode::Endless);
    EXPECT_EQ(LobbyProfile().gem, paidGems);
    EXPECT_EQ(Saved().gem, paidGems);
}

TEST_F(GameModeFlowTest, AnExploreRunStartsMarksItsChapterAndIsLeftOrRestarted) {
    GameModeFlow& flow = GameModeFlow::Instance();
    const ChapterCfg* chapter = ConfigTables::Get<ChapterCfg>("Chapter_1");
    ASSERT_NE(chapter, nullptr);
    auto* chapters = LobbySystems::Get<ChapterProgressSystem>();
    ASSERT_EQ(chapters->GetState(chapter->id), ChapterState::New);

    flow.StartExplore(*chapter);
    EXPECT_EQ(flow.GetMode(), GameMode::Explore);
    EXPECT_EQ(flow.GetChapter(), chapter);
    EXPECT_EQ(flow.GetMap(), ConfigTables::Get<MapCfg>(chapter->mapId));
    // Marked in the caller's frame.
    EXPECT_EQ(chapters->GetState(chapter->id), ChapterState::Progressing);
    ASSERT_NO_FATAL_FAILURE(AwaitChange());
    EXPECT_EQ(Active(), "Battle");
    EXPECT_NE(dynamic_cast<ExploreModeSystem*>(BattleRuntime::GetSystem<BattleModeSystem>()), nullptr);
    EXPECT_TRUE(RunSaved<ExploreData>());

    // Left through the lobby button: the run stays saved.
    flow.ReturnToLobby();
    ASSERT_NO_FATAL_FAILURE(AwaitChange());
    EXPECT_EQ(Active(), "Lobby");
    EXPECT_TRUE(RunSaved<ExploreData>());
    EXPECT_EQ(flow.GetMode(), GameMode::Explore);
    ASSERT_FALSE(Saved().chapterStates.empty());
    EXPECT_EQ(Saved().chapterStates[0], static_cast<std::int32_t>(ChapterState::Progressing));

    // Lost before its first node, then restarted from the result: a run that reached no
    // reward condition pays nothing, its save goes, and the player is back in the lobby.
    flow.StartExplore(*chapter);
    ASSERT_NO_FATAL_FAILURE(AwaitChange());
    const int exp = LobbyProfile().exp;
    dynamic_cast<ExploreModeSystem&>(*BattleRuntime::GetSystem<BattleModeSystem>()).FinishRun();
    EXPECT_EQ(LobbyProfile().exp, exp);
    flow.RestartRun();
    EXPECT_FALSE(RunSaved<ExploreData>());
    ASSERT_NO_FATAL_FAILURE(AwaitChange());
    EXPECT_EQ(Active(), "Lobby");
    EXPECT_EQ(LobbyProfile().exp, exp);
}

TEST_F(GameModeFlowTest, ARunWhoseSceneChangeIsRefusedChangesNothing) {
    GameModeFlow& flow = GameModeFlow::Instance();
    const ChapterCfg* chapter = ConfigTables::Get<ChapterCfg>("Chapter_1");
    ASSERT_NE(chapter, nullptr);
    auto* chapters = LobbySystems::Get<ChapterProgressSystem>();
    ASSERT_EQ(chapters->GetState(chapter->id), ChapterState::New);

    flow.StartEndless();
    ASSERT_EQ(flow.GetMode(), GameMode::Endless);
    const EndlessCfg* endless = flow.GetEndless();
    const MapCfg* map = flow.GetMap();
    // The loader ignores a second change while the first runs: the Explore run does not start.
    LogCapture logs;
    flow.StartExplore(*chapter);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "not started: the scene change was refused"));
    EXPECT_EQ(flow.GetMode(), GameMode::Endless);
    EXPECT_EQ(flow.GetChapter(), nullptr);
    EXPECT_EQ(flow.GetEndless(), endless);
    EXPECT_EQ(flow.GetMap(), map);
    EXPECT_EQ(chapters->GetState(chapter->id), ChapterState::New) << "a run that never started is not in progress";
    // Nor does a second Endless run.
    flow.StartEndless();
    EXPECT_EQ(flow.GetEndless(), endless);
    ASSERT_NO_FATAL_FAILURE(AwaitChange());
    EXPECT_EQ(Active(), "Battle");
    EXPECT_EQ(flow.GetMode(), GameMode::Endless);
}

TEST(GameModeFlowAloneTest, ALoaderWithoutHostStartsNoRun) {
    LogCapture logs;
    SceneLoader loader;  // never given a host: every scene change is refused
    GameModeFlow flow(&loader);
    ScopedConfigTables tables;
    tables.Set("EndlessCfg", "Endless_9|Map_Forest|Wave_Endless");
    tables.Set("MapCfg", "Map_Forest|4|0|0|8|8|0|0|0|0||||");
    flow.StartEndless();
    EXPECT_TRUE(logs.ContainsAny("no host"));
    ChapterCfg chapter;
    chapter.id = "Chapter_X";
    chapter.mapId = "Map_Forest";
    flow.StartExplore(chapter);
    EXPECT_EQ(flow.GetMode(), GameMode::Simulator);
    EXPECT_EQ(flow.GetChapter(), nullptr);
    EXPECT_EQ(flow.GetEndless(), nullptr);
    EXPECT_EQ(flow.GetMap(), nullptr);
}

TEST(GameModeFlowAloneTest, BeforeAnyRunItIsTheSimulatorAndBadRowsStartNothing) {
    LogCapture logs;
    SceneLoader loader;  // never given a host: any scene change would be an error
    GameModeFlow flow(&loader);
    EXPECT_EQ(flow.GetMode(), GameMode::Simulator);
    EXPECT_EQ(flow.GetChapter(), nullptr);
    EXPECT_EQ(flow.GetEndless(), nullptr);
    EXPECT_EQ(flow.GetMap(), nullptr);
    flow.RestartRun();  // the simulator's: nothing

    struct Case {
        const char* endlessRows;
        LogLevelText expected;
    };
    const Case cases[] = {
        {"", {engine::LogLevel::Info, "m_curEndlessCfg=null"}},
        {"Endless_9|Map_None|Wave_Endless", {engine::LogLevel::Error, "no MapCfg row Map_None"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endlessRows);
        ScopedConfigTables tables;
        tables.Set("EndlessCfg", c.endlessRows);
        tables.Set("MapCfg", "Map_Forest|4|0|0|8|8|0|0|0|0||||");
        logs.Clear();
        flow.StartEndless();
        EXPECT_TRUE(logs.Contains(c.expected.level, c.expected.text));

        ChapterCfg chapter;
        chapter.id = "Chapter_X";
        chapter.mapId = "Map_Nowhere";
        flow.StartExplore(chapter);
        EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "no MapCfg row Map_Nowhere"));
        EXPECT_FALSE(logs.ContainsAny("no host"));
        EXPECT_EQ(flow.GetMode(), GameMode::Simulator);
        EXPECT_EQ(flow.GetChapter(), nullptr);
        EXPECT_EQ(flow.GetEndless(), nullptr);
        EXPECT_EQ(flow.GetMap(), nullptr);
    }
}

}  // namespace
}  // namespace quillfen::test
