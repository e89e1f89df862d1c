// The battle scene's joins as the game makes them (headless, no handler a test
// installed): a refused purchase shows its tip, the HUD's equipment button lists
// the bench's roles, the endless run posts its score to the local leaderboard
// and reads it back at the next run's start, the honor panel of an Explore run
// shows a gained honor, and a run's end sets up the battle result screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppScenes.h"
#include "app/GameModeFlow.h"
#include "app/Simulator.h"
#include "battle/board/BoardSystem.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/BattleMono.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/RoundWaitState.h"
#include "config/ChapterCfg.h"
#include "config/HonorCfg.h"
#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "core/Localization.h"
#include "engine/ui/Canvas.h"
#include "meta/cloud/CloudSaveService.h"
#include "meta/save/SaveFileManager.h"
#include "run/honors/HonorSystem.h"
#include "run/modes/EndlessModeSystem.h"
#include "run/modes/SimulatorModeSystem.h"
#include "support/HeadlessGame.h"
#include "support/PointerDriver.h"
#include "ui/battle/BattleResultUI.h"
#include "ui/battle/PlayerStatusUI.h"
#include "ui/equipment/EquipRoleUI.h"
#include "ui/framework/TipMessageUI.h"
#include "ui/framework/UIManager.h"
#include "ui/home/HonorInfoGroup.h"
#include "ui/home/HonorInfoItem.h"

namespace quillfen::test {
namespace {

class BattleScreenJoinsTest : public HeadlessGameTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartGame());
        pointer_ = std::make_unique<PointerDriver>();  // on the running engine's input
    }

    // Into the round's shop phase (an Explore run waits on its map instead), then the
    // shop or the map closed so that the HUD's buttons can be reached.
    void ToTheHud(bool shopPhase = true) {
        BattleWorld* world = BattleMono::GetSystem<BattleWorld>();
        ASSERT_NE(world, nullptr);
        for (int i = 0; i < 200 && !world->GetStateMachine().IsInState<RoundWaitState>(); ++i) {
            engine_->AdvanceFrames(1, 0.034);
        }
        if (shopPhase) {
            ASSERT_TRUE(world->GetStateMachine().IsInState<RoundWaitState>()) << logs_.Errors();
        }
        for (const char* screen : {"ShopUI", "ExploreMapUI"}) UIManager::Current().Close(screen);
        engine_->AdvanceSeconds(0.5);
        engine::Canvas::UpdateCanvases();
    }
    static PlayerStatusUI* Hud() { return dynamic_cast<PlayerStatusUI*>(UIManager::Current().Get("PlayerStatusUI")); }
    static RunModeSystem* Mode() { return dynamic_cast<RunModeSystem*>(BattleMono::GetSystem<BattleModeSystem>()); }
    // The texts of the tips on the UI canvas.
    static std::vector<std::string> Tips() {
        std::vector<std::string> out;
        engine::Node* canvas = UIManager::Current().CanvasRoot();
        if (!canvas) return out;
        for (const auto& child : canvas->Children()) {
            if (auto* tip = child->GetComponent<TipMessageUI>(); tip && tip->msgTxt) out.push_back(tip->msgTxt->GetText());
        }
        return out;
    }

    std::unique_ptr<PointerDriver> pointer_;
};

TEST_F(BattleScreenJoinsTest, TheEndlessHudShowsRefusalsListsTheBenchAndTheRunPostsItsScore) {
    GameModeFlow::Instance().StartEndless();
    ASSERT_NO_FATAL_FAILURE(AwaitChange());
    ASSERT_NO_FATAL_FAILURE(ToTheHud());
    PlayerStatusUI* hud = Hud();
    ASSERT_NE(hud, nullptr);
    RunModeSystem* mode = Mode();
    ASSERT_NE(mode, nullptr);

    // No coins: buying experience is refused with the no-gold tip.
    mode->GetRunStats().SetGold(0);
    ASSERT_TRUE(hud->addExpBtn && hud->addExpBtn->GetNode().ActiveInHierarchy());
    pointer_->ClickOn(hud->addExpBtn->GetNode());
    const std::vector<std::string> tips = Tips();
    EXPECT_NE(std::find(tips.begin(), tips.end(), Localization::GetText("UI_NoGold")), tips.end()) << logs_.Errors();

    // Three roles on the bench: the equipment button lists them in the role list.
    auto* board = BattleMono::GetSystem<BoardSystem>();
    ASSERT_NE(board, nullptr);
    int added = 0;
    for (const RoleCfg* row : ConfigTables::GetAll<RoleCfg>()) {
        if (added == 3) break;
        if (row->level == 1 && board->AddRoleToKeep(row->id)) ++added;
    }
    ASSERT_EQ(added, 3);
    engine_->AdvanceSeconds(0.5);  // the cards fly in
    engine::Canvas::UpdateCanvases();
    pointer_->ClickOn(hud->equipmentsBtn->GetNode());
    auto* roles = dynamic_cast<EquipRoleUI*>(UIManager::Current().Get("EquipRoleUI"));
    ASSERT_NE(roles, nullptr);
    EXPECT_EQ(roles->UsedRows(), 3);
    UIManager::Current().Close("EquipRoleUI");
    UIManager::Current().Close("EquipmentBagUI");

    // A release build posts the fights of the run after each round; the local stand-in keeps the best.
    auto* endless = dynamic_cast<EndlessModeSystem*>(mode);
    ASSERT_NE(endless, nullptr);
    endless->SetScoreReports(true);
    mode->GetRunStats().SetWave(31);
    endless->CompleteRound();
    EXPECT_EQ(CloudSaveService::Instance().GetLeaderboardScore(), 30);

    // The next endless scene raises the device's furthest wave to that score.
    GameModeFlow::Instance().ReturnToLobby();
    ASSERT_NO_FATAL_FAILURE(AwaitChange());
    ASSERT_LT(SaveFileManager::Instance().GetGameData().endlessMaxLevel, 30);
    GameModeFlow::Instance().StartEndless();
    ASSERT_NO_FATAL_FAILURE(AwaitChange());
    EXPECT_EQ(SaveFileManager::Instance().GetGameData().endlessMaxLevel, 30);
}

TEST_F(BattleScreenJoinsTest, TheHonorPanelOfAnExploreRunShowsAGainedHonor) {
    const ChapterCfg* chapter = ConfigTables::Get<ChapterCfg>("Chapter_1");
    ASSERT_NE(chapter, nullptr);
    GameModeFlow::Instance().StartExplore(*chapter);
    ASSERT_NO_FATAL_FAILURE(AwaitChange());
    ASSERT_NO_FATAL_FAILURE(ToTheHud(false));
    PlayerStatusUI* hud = Hud();
    ASSERT_NE(hud, nullptr);
    engine::Node* node = hud->honorInfoGroup.Get();
    ASSERT_NE(node, nullptr);
    auto* panel = node->GetComponent<HonorInfoGroup>();
    ASSERT_NE(panel, nullptr) << "the shipped HUD carries the honor panel";
    ASSERT_TRUE(node->ActiveInHierarchy());

    auto* honors = BattleMono::GetSystem<HonorSystem>();
    ASSERT_NE(honors, nullptr);
    const auto rows = ConfigTables::GetAll<HonorCfg>();
    ASSERT_FALSE(rows.empty());
    honors->AddHonor(rows.front()->id);
    EXPECT_TRUE(panel->newAlert->ActiveSelf());

    pointer_->ClickOn(panel->honorBtn->GetNode());
    EXPECT_TRUE(panel->honorList->ActiveSelf());
    EXPECT_FALSE(panel->newAlert->ActiveSelf());
    ASSERT_EQ(panel->honorInfoContent->ChildCount(), 1u);
    const auto* entry = panel->honorInfoContent->Child(0)->GetComponent<HonorInfoItem>();
    ASSERT_TRUE(entry && entry->desc);
    EXPECT_EQ(entry->desc->GetText(), rows.front()->desc);
}

TEST_F(BattleScreenJoinsTest, AnEndlessHudHasNoHonorPanel) {
    GameModeFlow::Instance().StartEndless();
    ASSERT_NO_FATAL_FAILURE(AwaitChange());
    engine_->AdvanceFrames(3);
    PlayerStatusUI* hud = Hud();
    ASSERT_TRUE(hud && hud->honorInfoGroup.Get());
    EXPECT_FALSE(hud->honorInfoGroup->ActiveSelf());
}

// The simulator's battle scene ends its run through the base run end: the result screen is set up.
TEST(BattleResultJoinTest, TheRunsEndSetsUpTheBattleResultScreen) {
    ScopedBattleCatalog catalog;
    LogCapture logs;
    AppStart app;
    auto engine = std::make_unique<HeadlessEngine>();
    ASSERT_NO_FATAL_FAILURE(app.Register(engine->Scenes(), {}));
    ASSERT_TRUE(engine->Scenes().LoadScene("Simulator"));
    engine->AdvanceFrames(2);
    auto* mode = dynamic_cast<SimulatorModeSystem*>(BattleMono::GetSystem<BattleModeSystem>());
    ASSERT_NE(mode, nullptr) << logs.Errors();
    mode->FinishRun();
    auto* result = dynamic_cast<BattleResultUI*>(UIManager::Current().Get("BattleResultUI"));
    ASSERT_NE(result, nullptr) << logs.Errors();
    EXPECT_TRUE(result->loseGroup->ActiveSelf());
    EXPECT_FALSE(result->winGroup->ActiveSelf());
    mode->CompleteRun();
    EXPECT_TRUE(result->winGroup->ActiveSelf());
    EXPECT_FALSE(result->loseGroup->ActiveSelf());
    engine.reset();
}

}  // namespace
}  // namespace quillfen::test
