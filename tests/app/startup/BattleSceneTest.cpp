// The game's own battle scene (headless): an Endless run started from the
// lobby through the game mode flow lands in a battle scene whose root holds the
// real battle and run systems on a board of the run's map, with the HUD, the
// bench, the battle info, the damage and fate panels open through the UI manager and the battleground
// info on the UI canvas; the start button plays the round into its fight, and
// leaving returns to the lobby with the battle's screens, the battleground
// info and the screen joins gone.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AppScenes.h"
#include "app/BattleScene.h"
#include "app/GameModeFlow.h"
#include "app/MetaSystemHub.h"
#include "meta/progression/LobbySystems.h"
#include "app/SceneLoader.h"
#include "battle/board/BoardEventIds.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/GridCell.h"
#include "battle/role/RoleEntity.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/BattleMono.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/BoardCellCounts.h"
#include "battle/world/RoundCountdownState.h"
#include "battle/world/RoundEventKeys.h"
#include "battle/world/RoundWaitState.h"
#include "battle/world/RunStart.h"
#include "config/EndlessCfg.h"
#include "config/MapCfg.h"
#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "core/EventCenter.h"
#include "core/IAnalytics.h"
#include "core/ILeaderboard.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "meta/cloud/CloudLeaderboard.h"
#include "run/equipment/EquipmentShopSystem.h"
#include "run/equipment/EquipmentSystem.h"
#include "run/fates/FateSystem.h"
#include "run/modes/EndlessModeSystem.h"
#include "run/shop/BattleShopSystem.h"
#include "services/FacadeAnalytics.h"
#include "support/AppStart.h"
#include "support/EventRecorder.h"
#include "support/HeadlessEngine.h"
#include "support/HeadlessGame.h"
#include "support/LogCapture.h"
#include "support/PointerDriver.h"
#include "support/ScopedBattleCatalog.h"
#include "ui/battle/BattleScreenJoins.h"
#include "ui/battle/PlayerStatusUI.h"
#include "ui/battle/RoleDetailUI.h"
#include "ui/battle/ShopUI.h"
#include "ui/framework/CommonDialogUI.h"
#include "ui/framework/UIManager.h"
#include "ui/roles/RoleCardItem.h"
#include "ui/shop/ShopItem.h"

namespace quillfen::test {
namespace {

class BattleSceneTest : public HeadlessGameTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartGame()); }
};

TEST_F(BattleSceneTest, AnEndlessRunPlaysOnTheGamesBattleSceneAndLeavesForTheLobby) {
    GameModeFlow& flow = GameModeFlow::Instance();
    flow.StartEndless();
    ASSERT_NO_FATAL_FAILURE(AwaitChange());
    ASSERT_EQ(Active(), "Battle");

    // The root with the real systems, on the run map's board.
    BattleMono* mono = BattleMono::Instance();
    ASSERT_NE(mono, nullptr);
    EXPECT_NE(dynamic_cast<EndlessModeSystem*>(BattleRuntime::GetSystem<BattleModeSystem>()), nullptr);
    BattleWorld* world = BattleRuntime::GetSystem<BattleWorld>();
    ASSERT_NE(world, nullptr);
    EXPECT_NE(BattleRuntime::GetSystem<BoardSystem>(), nullptr);
    EXPECT_NE(BattleRuntime::GetSystem<BattleShopSystem>(), nullptr);
    EXPECT_NE(BattleRuntime::GetSystem<EquipmentSystem>(), nullptr);
    EXPECT_NE(BattleRuntime::GetSystem<EquipmentShopSystem>(), nullptr);
    EXPECT_NE(BattleRuntime::GetSystem<FateSystem>(), nullptr);
    const MapCfg* map = flow.GetMap();
    ASSERT_NE(map, nullptr);
    // The run start the game mode flow made, and the app's analytics and leaderboard, in the container.
    const RunStartSystem* start = BattleRuntime::GetSystem<RunStartSystem>();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->Value().mode, GameMode::Endless);
    EXPECT_EQ(start->Value().map, map);
    ASSERT_NE(flow.GetEndless(), nullptr);
    EXPECT_EQ(start->Value().endlessCfgId, flow.GetEndless()->id);
    EXPECT_TRUE(start->Value().progress);
    EXPECT_NE(dynamic_cast<FacadeAnalytics*>(BattleRuntime::GetSystem<IAnalytics>()), nullptr);
    EXPECT_EQ(BattleRuntime::GetSystem<IAnalytics>(), LobbySystems::Get<IAnalytics>())
        << "one analytics for the lobby and the battle";
    EXPECT_NE(dynamic_cast<CloudLeaderboard*>(BattleRuntime::GetSystem<ILeaderboard>()), nullptr);
    const ISystemContainer* battle = BattleRuntime::GetSystems();
    EXPECT_EQ(BoardSystem::PlayerCellCount(battle), map->boardWidth * map->boardHeight / 2);
    EXPECT_EQ(BoardSystem::EnemyCellCount(battle), BoardSystem::PlayerCellCount(battle));
    engine::Node* root = engine_->Scenes().ActiveScene()->Find("BattleScene");
    ASSERT_NE(root, nullptr);
    auto* scene = root->GetComponent<BattleScene>();
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(scene->View(), nullptr);
    const engine::NodeHandle info = scene->GroundInfo();

    // The screens the root asked for are open, the ground info is on the canvas
    // and the battle's screen joins are in.
    engine_->AdvanceFrames(3);
    UIManager& ui = UIManager::Current();
    for (const char* screen :
         {"PlayerStatusUI", "KeepGridsUI", "BattleInfoUI", "DamageStatisticUI", "PlayerFateUI", "EnemyFateUI"}) {
        EXPECT_TRUE(ui.IsOpen(screen)) << screen;
    }
    ASSERT_NE(info.Get(), nullptr);
    EXPECT_EQ(info.Get()->Parent(), ui.CanvasRoot());
    EXPECT_NE(dynamic_cast<BattleScreenJoins*>(BattleRuntime::GetSystem<IBattleScreens>()), nullptr)
        << "the battle's screens are the scene's joins";
    // The round's setup hands over to the wait, where the shop opens.
    for (int i = 0; i < 200 && !world->GetStateMachine().IsInState<RoundWaitState>(); ++i) {
        engine_->AdvanceFrames(1, 0.034);
    }
    ASSERT_TRUE(world->GetStateMachine().IsInState<RoundWaitState>()) << logs_.Errors();
    EXPECT_TRUE(ui.IsOpen("ShopUI"));

    // The detail button of an offer opens the role detail panel on the offer's role, which can be called up
    // but, standing on no cell, not sold.
    PointerDriver pointer;
    auto* shop = dynamic_cast<ShopUI*>(ui.Get("ShopUI"));
    ASSERT_NE(shop, nullptr);
    engine::Canvas::UpdateCanvases();
    auto* offer = dynamic_cast<ShopItem*>(shop->Slot(0));
    ASSERT_TRUE(offer && offer->GetRoleEntity());
    pointer.ClickOn(offer->nodeBtn->GetNode());
    auto* detail = dynamic_cast<RoleDetailUI*>(ui.Get("RoleDetailUI"));
    ASSERT_NE(detail, nullptr) << logs_.Errors();
    EXPECT_EQ(detail->Role(), offer->GetRoleEntity());
    EXPECT_TRUE(detail->callupBtn->GetNode().ActiveSelf());
    EXPECT_FALSE(detail->sellBtn->GetNode().ActiveSelf());
    ui.Close("RoleDetailUI");
    engine_->AdvanceSeconds(0.5);  // its backdrop fades out with it

    // The player starts the round from the HUD; a few frames take it into the fight.
    auto* status = dynamic_cast<PlayerStatusUI*>(ui.Get("PlayerStatusUI"));
    ASSERT_NE(status, nullptr);
    ASSERT_NE(status->startFightBtn.Get(), nullptr);
    ui.Close("ShopUI");  // the player closes the shop to reach the HUD's button
    engine_->AdvanceFrames(1);
    engine::Canvas::UpdateCanvases();  // laid out as the next rendered frame would be
    ASSERT_TRUE(status->startFightBtn->GetNode().ActiveInHierarchy());
    pointer.ClickOn(status->startFightBtn->GetNode());
    // Nothing bought: Fight asks first, and the player fights anyway.
    auto* question = dynamic_cast<CommonDialogUI*>(ui.Get("CommonDialogUI"));
    ASSERT_NE(question, nullptr) << logs_.Errors();
    engine_->AdvanceFrames(1);
    engine::Canvas::UpdateCanvases();
    pointer.ClickOn(question->onBtn->GetNode());
    EXPECT_TRUE(world->GetStateMachine().IsInState<RoundCountdownState>()) << logs_.Errors();
    // An empty board's fight is over within a step: its start is heard, not seen.
    EventRecorder fights{RoundEventKeys::FightStarted};
    for (int i = 0; i < 200 && fights.Empty(); ++i) engine_->AdvanceFrames(1, 0.034);
    fights.Stop();
    EXPECT_EQ(fights.Count(), 1u) << logs_.Errors();

    flow.ReturnToLobby();
    ASSERT_NO_FATAL_FAILURE(AwaitChange());
    EXPECT_EQ(Active(), "Lobby");
    EXPECT_EQ(BattleMono::Instance(), nullptr);
    engine_->AdvanceFrames(1);
    for (const char* screen :
         {"PlayerStatusUI", "KeepGridsUI", "BattleInfoUI", "ShopUI", "PlayerFateUI", "EnemyFateUI", "RoleDetailUI"}) {
        EXPECT_FALSE(ui.IsOpen(screen)) << screen;
    }
    EXPECT_EQ(info.Get(), nullptr);
    EXPECT_FALSE(logs_.ContainsAny("battleground info"));
}

// A bench card of each rarity tier, and the detail card of its role, take the tier's frame colour.
TEST_F(BattleSceneTest, BenchAndDetailCardsAreTintedByTheRolesRarity) {
    GameModeFlow::Instance().StartEndless();
    ASSERT_NO_FATAL_FAILURE(AwaitChange());
    BattleWorld* world = BattleRuntime::GetSystem<BattleWorld>();
    ASSERT_NE(world, nullptr);
    for (int i = 0; i < 200 && !world->GetStateMachine().IsInState<RoundWaitState>(); ++i) {
        engine_->AdvanceFrames(1, 0.034);
    }
    ASSERT_TRUE(world->GetStateMachine().IsInState<RoundWaitState>()) << logs_.Errors();
    UIManager::Current().Close("ShopUI");
    logs_.Clear();

    // One one-star role of every tier the shipped rows have, onto the bench.
    auto* board = BattleRuntime::GetSystem<BoardSystem>();
    ASSERT_NE(board, nullptr);
    std::array<std::string, BattleScene::kRarityColors.size()> ids;
    for (const RoleCfg* row : ConfigTables::GetAll<RoleCfg>()) {
        const auto tier = static_cast<std::size_t>(row->cost);
        if (row->level == 1 && tier >= 1 && tier <= ids.size() && ids[tier - 1].empty()) ids[tier - 1] = row->id;
    }
    for (const std::string& id : ids) {
        ASSERT_FALSE(id.empty()) << "a tier without a role row";
        ASSERT_TRUE(board->AddRoleToKeep(id)) << id;
    }
    engine_->AdvanceSeconds(0.5);  // the cards fly in

    UIManager& ui = UIManager::Current();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const std::shared_ptr<RoleEntity> role = board->KeepGridCells()[i]->GetRole();
        ASSERT_NE(role, nullptr) << ids[i];
        const engine::Color tint = BattleScene::kRarityColors[static_cast<std::size_t>(role->GetCfg().cost - 1)];
        engine::Node* card = role->GetCardObject().Get();
        ASSERT_NE(card, nullptr) << ids[i];
        auto* item = card->GetComponent<RoleCardItem>();
        ASSERT_TRUE(item && item->frameImg.Get()) << ids[i];
        EXPECT_EQ(item->frameImg->GetColor(), tint) << ids[i];

        EventCenter::Instance().Publish(BoardEventIds::RoleInfoRequested, role);
        auto* detail = dynamic_cast<RoleDetailUI*>(ui.Get("RoleDetailUI"));
        ASSERT_TRUE(detail && detail->frameImg.Get()) << ids[i];
        EXPECT_EQ(detail->frameImg->GetColor(), tint) << ids[i];
    }
    EXPECT_EQ(logs_.Count(engine::LogLevel::Error), 0u) << logs_.Errors();
    EXPECT_FALSE(logs_.ContainsAny("rarity")) << "every tier has its colour";
}

}  // namespace
}  // namespace quillfen::test
