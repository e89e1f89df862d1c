// What every test that stands up a whole endless battle root keeps beside the
// role fixture: the catalog and board-size guards, the frame and wall clocks, the save
// folder and manager, the root's systems once it has started, and the stepping
// helpers. A test fixture derives from the role fixture and from this; it says
// how one frame steps (the root alone, or the whole engine with its screens).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "battle/board/BoardSystem.h"
#include "battle/board/GridCell.h"
#include "battle/board/ModelGridHandler.h"
#include "battle/world/BattleMono.h"
#include "battle/world/BattleWorld.h"
#include "engine/scene/Node.h"
#include "meta/save/SaveFileManager.h"
#include "run/modes/EndlessModeSystem.h"
#include "run/shop/BattleShopSystem.h"
#include "run/shop/DeckRolePools.h"
#include "support/RecordingBattleSounds.h"
#include "support/ConfigFixture.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingBattleScreens.h"
#include "support/RecordingLeaderboard.h"
#include "support/ScopedBattleCatalog.h"
#include "support/ScopedFrameClock.h"
#include "support/ScopedValue.h"
#include "support/ScopedWallClock.h"
#include "support/UiTestScene.h"

namespace quillfen::test {

class EndlessBattleRoot {
public:
    virtual ~EndlessBattleRoot() = default;

protected:
    static constexpr const char* kSaveKey = "31415926535897932384626433832795";
    // The wall clock held still in 2021: its low 32 bits seed a new run's enemies, its millisecond the shop.
    static constexpr std::int64_t kRunTicks = 0x08D9A67E12344321LL;

    // The endless row "E1": one wave of one group of the role fixture's "Foe" rows.
    // Set before the fixture commits its tables.
    static void AddOneFoeWave(ScopedConfigTables& tables) {
        tables.Set("EndlessCfg", "E1|M1|W1");
        tables.Set("WaveCfg", "W1|||1|1|1|0|1|0|1|99|0|99|99|0||1|FG1|2|0|0|0");
        tables.Set("FightGroupCfg", "FG1|0|0|0|||famFoe");
        tables.Set("FightEnemyInfoCfg", "Foe|1|0|1|famFoe");
    }

    // A fresh, empty save folder named for the test (and its seed, so parallel runs never share one).
    void MakeSaveFolder(const std::string& prefix) {
        const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
        saveDir_ =
            std::filesystem::temp_directory_path() /
            ("quillfen-" + prefix + "-" + std::to_string(unit.random_seed()) + "-" + unit.current_test_info()->name());
        std::filesystem::remove_all(saveDir_);
    }
    // A save manager over the test's folder, as a new process would open it.
    void OpenSaves(const std::string& device) {
        saves = std::make_unique<SaveFileManager>(SaveFileCodec(kSaveKey));
        saves->Init(saveDir_, device);
    }
    // The globals the run's set-up installed go back, and the save folder goes.
    void ClearRunGlobals() {
        std::error_code ec;
        std::filesystem::remove_all(saveDir_, ec);
    }

    // The root woken and started as the app makes it, on a scene of its own whose
    // canvas holds the board's cells in a row (the player's first).
    void StartOnTestScene(int playerCellCount, int enemyCellCount) {
        scene = std::make_unique<UiTestScene>();
        engine::Node* canvas = scene->AddCanvas("Board", 0);
        BattleMono::Settings settings;
        settings.groupNodes.resize(2);
        for (int i = 0; i < playerCellCount + enemyCellCount; ++i) {
            engine::Node& cell = scene->AddImage(canvas, "C" + std::to_string(i), {60.0f * (i + 1), 300})->GetNode();
            cell.AddComponent<ModelGridHandler>();
            settings.groupNodes[i < playerCellCount ? 0 : 1].Nodes.push_back(cell.Handle());
        }
        settings.unitParent = unitParent->Handle();
        battleScreens.GiveTo(settings);
        settings.runStart = runStart;
        settings.analytics = analytics;
        settings.leaderboard = leaderboard;
        settings.sounds = std::make_shared<RecordingBattleSounds>();
        root = engine::Node::Create("Battle");
        mono = root->AddComponent<BattleMono>(std::move(settings));
        UseEndlessMode();
        mono->Start();
        FindSystems();
    }
    // The test scene and everything of the run in memory go, as at a process's end.
    void DropTestScene() {
        if (mono) mono->OnDestroy();
        mono = nullptr;
        mode = nullptr;
        root.reset();
        scene.reset();
        saves.reset();
    }

    // The endless controller of the woken root, told to store into the test's saves.
    void UseEndlessMode() {
        mode = dynamic_cast<EndlessModeSystem*>(BattleRuntime::GetSystem<BattleModeSystem>());
        ASSERT_NE(mode, nullptr);
        mode->UseSaveFiles(*saves);
    }
    // The started root's world, board and shop.
    void FindSystems() {
        world = BattleRuntime::GetSystem<BattleWorld>();
        board = BattleRuntime::GetSystem<BoardSystem>();
        shop = BattleRuntime::GetSystem<BattleShopSystem>();
        ASSERT_TRUE(world && board && shop);
    }

    // One frame of the test's battle.
    virtual void StepFrame() = 0;
    template <class State>
    bool StepUntil(int limit = 400) {
        for (int i = 0; i < limit; ++i) {
            if (world->GetStateMachine().IsInState<State>()) return true;
            StepFrame();
        }
        return world->GetStateMachine().IsInState<State>();
    }
    GridCell& Keep(int i) { return *board->KeepGridCells()[static_cast<std::size_t>(i)]; }
    GridCell& Field(int i) { return *board->PlayerGridCells()[static_cast<std::size_t>(i)]; }

    ScopedBattleCatalog catalog;
    ScopedFrameClock clock;
    ScopedWallClock wallClock{DateTime::FromTicks(kRunTicks)};
    std::unique_ptr<SaveFileManager> saves;
    engine::Node::Ptr unitParent = engine::Node::Create("Units");
    // The battle's screens the root registers: a recording one, unless the test gives the game's own.
    std::shared_ptr<RecordingBattleScreens> recordingScreens = std::make_shared<RecordingBattleScreens>();
    ScreenPorts battleScreens = recordingScreens;
    // What the run starts from (EndlessRunStart for the tests of an endless run).
    RunStart runStart;
    // The analytics and the leaderboard the root registers, recording.
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<RecordingLeaderboard> leaderboard = std::make_shared<RecordingLeaderboard>();
    std::unique_ptr<UiTestScene> scene;  // the test scene's, when the test made one
    engine::Node::Ptr root;
    BattleMono* mono = nullptr;
    EndlessModeSystem* mode = nullptr;
    BattleWorld* world = nullptr;
    BoardSystem* board = nullptr;
    BattleShopSystem* shop = nullptr;

private:
    std::filesystem::path saveDir_;
};

}  // namespace quillfen::test
