// The battle scene's joins as the game makes them (headless, no handler a test
// installed): a refused purchase shows its tip, the HUD's equipment button lists
// the bench's roles, the endless run posts its score to the local leaderboard
// and reads it back at the next run's start, the honor panel of an Explore run
// shows a gained honor, a run's end sets up the battle result screen, and every
// request the battle, the run and the explore systems make of the battle's
// screens reaches its screen: the bench's role cards, the skill and fate tip,
// the role detail panel, the round and run results, the fight rewards, the
// new-player rewards, the explore map, dialogs and the trader.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppScenes.h"
#include "app/GameModeFlow.h"
#include "app/Simulator.h"
#include "battle/board/BoardEventIds.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/GridCell.h"
#include "battle/role/RoleEntity.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/BattleMono.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/RoundWaitState.h"
#include "config/ChapterCfg.h"
#include "config/DialogInfoCfg.h"
#include "config/FateCfg.h"
#include "config/HonorCfg.h"
#include "config/NewerRewardCfg.h"
#include "config/RoleCfg.h"
#include "config/SkillCfg.h"
#include "config/TraderInfoCfg.h"
#include "core/ConfigTables.h"
#include "core/EventCenter.h"
#include "core/Localization.h"
#include "core/LocalizedText.h"
#include "engine/ui/Canvas.h"
#include "explore/dialog/ExploreDialogSystem.h"
#include "explore/trader/TraderSystem.h"
#include "meta/cloud/CloudSaveService.h"
#include "meta/save/SaveFileManager.h"
#include "run/IRunScreens.h"
#include "run/honors/HonorSystem.h"
#include "run/modes/EndlessModeSystem.h"
#include "run/modes/ExploreModeSystem.h"
#include "run/modes/SimulatorModeSystem.h"
#include "run/rewards/BattleItemEntry.h"
#include "run/uievents/BattleUiEventSystem.h"
#include "support/HeadlessGame.h"
#include "support/PointerDriver.h"
#include "ui/battle/BattleResultUI.h"
#include "ui/battle/BattleScreenJoins.h"
#include "ui/battle/FightRewardsUI.h"
#include "ui/battle/KeepGridsUI.h"
#include "ui/battle/PlayerStatusUI.h"
#include "ui/battle/RoleDetailUI.h"
#include "ui/battle/SkillDetailUI.h"
#include "ui/equipment/EquipRoleUI.h"
#include "ui/explore/DialogUI.h"
#include "ui/explore/EndlessResultUI.h"
#include "ui/explore/ExploreMapUI.h"
#include "ui/explore/ExploreResultUI.h"
#include "ui/explore/TraderUI.h"
#include "ui/framework/TipMessageUI.h"
#include "ui/framework/UIManager.h"
#include "ui/home/HonorInfoGroup.h"
#include "ui/home/HonorInfoItem.h"
#include "ui/home/NewerRewardUI.h"
#include "ui/roles/RoleCardItem.h"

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
        BattleWorld* world = BattleRuntime::GetSystem<BattleWorld>();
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
    static RunModeSystem* Mode() { return dynamic_cast<RunModeSystem*>(BattleRuntime::GetSystem<BattleModeSystem>()); }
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

    static bool IsOpen(std::string_view screen) { return UIManager::Current().IsOpen(screen); }
    static std::string TextOf(const engine::ComponentRef<engine::Text>& text) {
        return text ? text->GetText() : std::string("(none)");
    }
    // How many role cards stand under the node, at any depth.
    static int CardsUnder(const engine::Node& node) {
        int count = node.GetComponent<RoleCardItem>() ? 1 : 0;
        for (const auto& child : node.Children()) count += CardsUnder(*child);
        return count;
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
    auto* board = BattleRuntime::GetSystem<BoardSystem>();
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

// Three copies on the bench merge: a toast names the role with its stars, and the merged card's frame flashes
// and fades back to its rarity colour.
TEST_F(BattleScreenJoinsTest, AMergeOnTheBenchShowsItselfWithAToastAndAFlash) {
    GameModeFlow::Instance().StartEndless();
    ASSERT_NO_FATAL_FAILURE(AwaitChange());
    ASSERT_NO_FATAL_FAILURE(ToTheHud());
    auto* board = BattleRuntime::GetSystem<BoardSystem>();
    ASSERT_NE(board, nullptr);
    const RoleCfg* row = ConfigTables::Get<RoleCfg>("Archer_1");
    ASSERT_NE(row, nullptr);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(board->AddRoleToKeep(row->id));
        engine_->AdvanceSeconds(0.5);  // each card lands before the next is bought
    }
    const std::vector<std::string> tips = Tips();
    const RoleCfg* merged = ConfigTables::Get<RoleCfg>(row->upgradeId);
    ASSERT_NE(merged, nullptr);
    const std::string toast = LocalizedText::Format(
        "UI_Merged", {Localization::GetText(merged->name), std::to_string(merged->level)});
    EXPECT_NE(std::find(tips.begin(), tips.end(), toast), tips.end()) << logs_.Errors();
    std::shared_ptr<RoleEntity> role;
    for (GridCell* cell : board->KeepGridCells()) {
        if (cell->GetRole() && cell->GetRole()->GetCfg().id == merged->id) role = cell->GetRole();
    }
    ASSERT_NE(role, nullptr);
    engine::Node* card = role->GetCardObject().Get();
    ASSERT_NE(card, nullptr);
    auto* item = card->GetComponent<RoleCardItem>();
    ASSERT_NE(item, nullptr);
    const engine::Color lit = item->frameImg->GetColor();
    engine_->AdvanceSeconds(BattleScreenJoins::MergeFlashSeconds + 0.2);
    const engine::Color rest = item->frameImg->GetColor();
    EXPECT_NE(lit, rest) << "the frame was lit right after the merge";
    EXPECT_NE(rest, BattleScreenJoins::MergeFlashColor);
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

    auto* honors = BattleRuntime::GetSystem<HonorSystem>();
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

TEST_F(BattleScreenJoinsTest, TheEndlessRunsScreenRequestsReachTheirScreens) {
    GameModeFlow::Instance().StartEndless();
    ASSERT_NO_FATAL_FAILURE(AwaitChange());
    ASSERT_NO_FATAL_FAILURE(ToTheHud());
    auto* endless = dynamic_cast<EndlessModeSystem*>(Mode());
    ASSERT_NE(endless, nullptr);
    IRunScreens* screens = BattleRuntime::GetSystem<IRunScreens>();
    ASSERT_NE(screens, nullptr);

    // A benched role's card is made under the open bench bar.
    auto* bench = dynamic_cast<KeepGridsUI*>(UIManager::Current().Get("KeepGridsUI"));
    ASSERT_NE(bench, nullptr);
    const int cardsBefore = CardsUnder(bench->GetNode());
    auto* board = BattleRuntime::GetSystem<BoardSystem>();
    ASSERT_NE(board, nullptr);
    const RoleCfg* benched = nullptr;
    for (const RoleCfg* row : ConfigTables::GetAll<RoleCfg>()) {
        if (row->level == 1 && board->AddRoleToKeep(row->id)) {
            benched = row;
            break;
        }
    }
    ASSERT_NE(benched, nullptr);
    engine_->AdvanceSeconds(0.5);  // the card flies in
    EXPECT_EQ(CardsUnder(bench->GetNode()), cardsBefore + 1) << logs_.Errors();

    // A tap on a skill or a fate entry opens the shared tip with the row's name.
    const auto& skills = ConfigTables::GetAll<SkillCfg>();
    const auto& fates = ConfigTables::GetAll<FateCfg>();
    ASSERT_FALSE(skills.empty() || fates.empty());
    EventCenter::Instance().Publish(BattleUiEventSystem::SkillTipRequested, skills.front(), engine::Vector3{}, false);
    auto* tip = dynamic_cast<SkillDetailUI*>(UIManager::Current().Get("SkillDetailUI"));
    ASSERT_NE(tip, nullptr) << logs_.Errors();
    EXPECT_EQ(TextOf(tip->skillNameTxt), Localization::GetText(skills.front()->name));
    EventCenter::Instance().Publish(BattleUiEventSystem::SkillTipRequested, fates.front(), engine::Vector3{}, true);
    EXPECT_EQ(TextOf(tip->skillNameTxt), Localization::GetText(fates.front()->name));
    UIManager::Current().Close("SkillDetailUI");

    // A benched role's info request opens the role detail panel on it.
    GridCell* cell = nullptr;
    for (GridCell* keep : board->KeepGridCells()) {
        if (keep->GetRole() && keep->GetRole()->GetCfg().id == benched->id) cell = keep;
    }
    ASSERT_NE(cell, nullptr);
    EventCenter::Instance().Publish(BoardEventIds::RoleInfoRequested, cell->GetRole());
    auto* detail = dynamic_cast<RoleDetailUI*>(UIManager::Current().Get("RoleDetailUI"));
    ASSERT_NE(detail, nullptr) << logs_.Errors();
    EXPECT_EQ(detail->Role(), cell->GetRole());
    UIManager::Current().Close("RoleDetailUI");

    // The round's result, the fight's rewards and the new-player rewards.
    endless->ApplyRoundResult(true, 0);
    EXPECT_TRUE(IsOpen("RoundResultUI")) << logs_.Errors();
    screens->ShowFightRewards({BattleItemEntry{BattleItemType::Coin, "", 5}});
    auto* rewards = dynamic_cast<FightRewardsUI*>(UIManager::Current().Get("FightRewardsUI"));
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->ShownRewards(), 1);
    UIManager::Current().Close("FightRewardsUI");
    std::vector<const NewerRewardCfg*> rows(ConfigTables::GetAll<NewerRewardCfg>().begin(),
                                            ConfigTables::GetAll<NewerRewardCfg>().end());
    ASSERT_FALSE(rows.empty());
    screens->ShowNewerRewards(rows);
    auto* newer = dynamic_cast<NewerRewardUI*>(UIManager::Current().Get("NewerRewardUI"));
    ASSERT_NE(newer, nullptr) << logs_.Errors();
    ASSERT_NE(newer->rewardContent.Get(), nullptr);
    EXPECT_GE(newer->rewardContent->ChildCount(), rows.size());
    UIManager::Current().Close("NewerRewardUI");

    // The run's end sets up the endless result screen with its wave.
    endless->FinishRun();
    auto* result = dynamic_cast<EndlessResultUI*>(UIManager::Current().Get("EndlessResultUI"));
    ASSERT_NE(result, nullptr) << logs_.Errors();
    EXPECT_FALSE(TextOf(result->waveTxt).empty());
}

TEST_F(BattleScreenJoinsTest, TheExploreRunsScreenRequestsReachTheirScreens) {
    const ChapterCfg* chapter = ConfigTables::Get<ChapterCfg>("Chapter_1");
    ASSERT_NE(chapter, nullptr);
    GameModeFlow::Instance().StartExplore(*chapter);
    ASSERT_NO_FATAL_FAILURE(AwaitChange());
    engine_->AdvanceFrames(3);
    IRunScreens* screens = BattleRuntime::GetSystem<IRunScreens>();
    ASSERT_NE(screens, nullptr);

    // The run's start shows its map; a fight hides it and the round's end shows it again.
    auto* map = dynamic_cast<ExploreMapUI*>(UIManager::Current().Get("ExploreMapUI"));
    ASSERT_NE(map, nullptr) << logs_.Errors();
    ASSERT_NE(map->Frame(), nullptr);
    EXPECT_TRUE(map->Frame()->ActiveSelf());
    screens->HideExploreMap();
    EXPECT_FALSE(map->Frame()->ActiveSelf());
    auto* mode = dynamic_cast<ExploreModeSystem*>(Mode());
    ASSERT_NE(mode, nullptr);
    mode->CompleteRound();
    EXPECT_TRUE(map->Frame()->ActiveSelf());

    // A trader node sets up the trader screen with its row and goods.
    auto* trader = BattleRuntime::GetSystem<TraderSystem>();
    ASSERT_NE(trader, nullptr);
    const auto& traders = ConfigTables::GetAll<TraderInfoCfg>();
    ASSERT_FALSE(traders.empty());
    trader->OpenTrader(traders.front()->id, {}, 1.0f);
    auto* traderScreen = dynamic_cast<TraderUI*>(UIManager::Current().Get("TraderUI"));
    ASSERT_NE(traderScreen, nullptr) << logs_.Errors();
    EXPECT_EQ(TextOf(traderScreen->titleTxt), Localization::GetText(traders.front()->name));
    UIManager::Current().Close("TraderUI");

    // A dialog node sets up the dialog screen, and a choice the dialog result screen.
    auto* dialogs = BattleRuntime::GetSystem<ExploreDialogSystem>();
    ASSERT_NE(dialogs, nullptr);
    const auto& rows = ConfigTables::GetAll<DialogInfoCfg>();
    ASSERT_FALSE(rows.empty());
    dialogs->StartDialog(rows.front()->id);
    auto* dialog = dynamic_cast<DialogUI*>(UIManager::Current().Get("DialogUI"));
    ASSERT_NE(dialog, nullptr) << logs_.Errors();
    EXPECT_EQ(TextOf(dialog->titleTxt), Localization::GetText(rows.front()->name));
    ASSERT_FALSE(dialogs->GetOptions().empty());
    dialogs->Choose(0);
    EXPECT_TRUE(IsOpen("DialogResultUI")) << logs_.Errors();
    UIManager::Current().Close("DialogResultUI");
    UIManager::Current().Close("DialogUI");

    // A lost run sets up the explore result screen on its defeat.
    mode->GetRunStats().SetHp(0);
    ASSERT_TRUE(mode->CheckRunOver());
    auto* result = dynamic_cast<ExploreResultUI*>(UIManager::Current().Get("ExploreResultUI"));
    ASSERT_NE(result, nullptr) << logs_.Errors();
    ASSERT_NE(result->defeatGroup.Get(), nullptr);
    EXPECT_TRUE(result->defeatGroup->ActiveSelf());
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
    auto* mode = dynamic_cast<SimulatorModeSystem*>(BattleRuntime::GetSystem<BattleModeSystem>());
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
