// A whole explore run in logic, headless and seeded, with the systems the
// explore battle registers from the catalog: the run starts, walks from the
// first layer through a fight, a dialog and a trader to the map's end, is
// settled once, and the chapter's result lands in the player's profile. A run
// left in the middle resumes on the same map and node.
#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "battle/world/BattleMono.h"
#include "battle/world/BattleSystemCatalog.h"
#include "config/BattleItemCfg.h"
#include "config/BattleItemType.h"
#include "config/DialogInfoCfg.h"
#include "config/DialogResultCfg.h"
#include "config/EquipmentCfg.h"
#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "core/IInitSystem.h"
#include "core/SystemContainer.h"
#include "explore/ExploreFixture.h"
#include "explore/RegisterExploreSystems.h"
#include "explore/dialog/ExploreDialogSystem.h"
#include "explore/map/ExploreMapSystem.h"
#include "explore/map/ExploreRecordSystem.h"
#include "explore/trader/TraderSystem.h"
#include "meta/player/ChapterProgressSystem.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/player/PlayerDataSystem.h"
#include "meta/progression/LobbyContainer.h"
#include "meta/progression/RoleCollectionSystem.h"
#include "run/honors/HonorSystem.h"
#include "run/modes/ExploreData.h"
#include "run/modes/ExploreModeSystem.h"
#include "run/modes/RegisterRunModeSystems.h"
#include "run/rewards/BattleRewardSystem.h"
#include "run/rewards/RegisterRewardSystems.h"
#include "support/ExploreBattle.h"
#include "support/ExploreMapPaths.h"
#include "support/RunRewardsFixture.h"
#include "support/ScopedBattleCatalog.h"

namespace quillfen::test {
namespace {

constexpr const char* ChapterId = "Chapter_1";

class ExploreRunTest : public ExploreFixture {
protected:
    void SetUp() override {
        ExploreFixture::SetUp();
        if (IsSkipped()) return;
        SaveFileManager::Instance().Init(folder, "device-test");
        RegisterRunModeSystems();
        RegisterRewardSystems();
        RegisterExploreSystems();

        lobby.Register<PlayerDataSystem>(std::make_shared<PlayerDataSystem>(&saves));
        lobby.Register<ChapterProgressSystem>();
        lobby.Register<PlayerCurrencySystem>();
        lobby.Register<RoleCollectionSystem>();
        lobbyContainer.Open();
        // Each settlement pays the account's experience once.
        EventCenter::Instance().AddListener(PlayerDataSystem::ExpAddedEvent, this, &ExploreRunTest::OnExp);
        for (const auto& system : lobby.GetAll()) {
            if (auto* init = dynamic_cast<IInitSystem*>(system.get())) init->Init();
        }
    }
    void OnExp(std::int32_t) { ++settlements; }
    void TearDown() override {
        EventCenter::Instance().RemoveListener(PlayerDataSystem::ExpAddedEvent, this, &ExploreRunTest::OnExp);
        lobbyContainer.Close();
        battle.reset();
        ExploreFixture::TearDown();
    }

    // The explore battle's systems, as its root registers them.
    void Wake() {
        // The battle's screens log their requests.
        auto recording = std::make_shared<RecordingBattleScreens>();
        recording->journal = [this](const std::string& line) { screens.push_back(line); };
        ASSERT_NO_FATAL_FAILURE(test::MakeExploreBattle(battle, test::ExploreRunStart(ChapterId), recording));
        mode = dynamic_cast<ExploreModeSystem*>(battle->Get<BattleModeSystem>());
        ASSERT_NE(mode, nullptr);
        map = battle->Get<ExploreMapSystem>();
        dialogs = battle->Get<ExploreDialogSystem>();
        trader = battle->Get<TraderSystem>();
        record = battle->Get<ExploreRecordSystem>();
        ASSERT_TRUE(map && dialogs && trader && record && battle->Get<HonorSystem>());
    }

    // A path from the first layer to the end that passes a dialog and a trader.
    std::vector<int> FindPath() const {
        const ExploreMapGraph& g = map->GetMap().GetGraph();
        std::vector<int> best;
        ForEachMapPath(g, [&](const std::vector<int>& path) {
            if (!PathHas(g, path, ExploreEventTypes::Dialog) || !PathHas(g, path, ExploreEventTypes::Trader))
                return false;
            best = path;
            return true;
        });
        return best;
    }

    // Plays the node just entered as the screens and the battle world would.
    void Play(int index) {
        const std::shared_ptr<ExploreMapNode> node = map->GetMap().GetGraph().GetNode(index);
        switch (node->GetEventType()) {
            case ExploreEventTypes::Fight: {
                EXPECT_EQ(mode->BuildEnemyWave().size(), node->GetMonsterGroup().size());
                mode->ApplyRoundResult(true, 0);
                if (mode->TryFinishRound()) return;
                mode->SettleFightRewards(true);
                mode->CompleteRound();  // the fight rewards screen closes
                ++fights;
                break;
            }
            case ExploreEventTypes::Dialog: {
                ASSERT_EQ(dialogs->GetDialogCfg()->id, node->GetEventId());
                dialogs->Choose(0);
                const DialogResultInfo* info = dialogs->GetPendingResult()->GetResultInfo();
                std::vector<int> pick;
                const std::size_t offered = info->CandidateCount();
                for (int i = 0; i < std::min<int>(info->value, static_cast<int>(offered)); ++i) pick.push_back(i);
                dialogs->ApplyChoice(pick);
                EXPECT_EQ(dialogs->GetPendingResult(), nullptr);
                ++talks;
                break;
            }
            case ExploreEventTypes::Trader:
                EXPECT_EQ(trader->GetGoods(), node->GetParams());
                mode->GetRunStats().SetGold(60);
                {
                    // This battle has no board, so a role good has nowhere to go: the first other good is
                    // bought (a trader of roles only is left without a purchase).
                    const std::vector<std::string>& goods = trader->GetGoods();
                    for (std::size_t slot = 0; slot < goods.size(); ++slot) {
                        const BattleItemCfg* good = ConfigTables::Get<BattleItemCfg>(goods[slot]);
                        if (!good || good->type == BattleItemType::Role) continue;
                        trader->Buy(static_cast<int>(slot));
                        EXPECT_EQ(trader->GetGoods()[slot], "");
                        break;
                    }
                }
                trader->FinishTrade();
                ++trades;
                break;
        }
        // Every completed node is in the stored run.
        const std::optional<ExploreData> stored = SaveFileManager::Instance().Load<ExploreData>();
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->curNode, index);
        EXPECT_EQ(stored->exploredNodes, map->GetVisitedPath());
    }

    ScopedBattleCatalog catalog;
    LobbyContainer lobbyContainer;
    SystemContainer& lobby = lobbyContainer.Systems();
    std::unique_ptr<SystemContainer> battle;
    ExploreModeSystem* mode = nullptr;
    ExploreMapSystem* map = nullptr;
    ExploreDialogSystem* dialogs = nullptr;
    TraderSystem* trader = nullptr;
    ExploreRecordSystem* record = nullptr;
    std::vector<std::string> screens;
    int settlements = 0;
    int fights = 0;
    int talks = 0;
    int trades = 0;
};

TEST_F(ExploreRunTest, ARunGoesFromTheFirstLayerToTheEndAndIsSettledOnce) {
    std::vector<int> path;
    for (int attempt = 0; attempt < 20 && path.empty(); ++attempt) {
        ticks += 104729;  // another seed
        std::filesystem::remove(SaveFileManager::Instance().PathOf<ExploreData>());
        ASSERT_NO_FATAL_FAILURE(Wake());
        mode->StartMode();
        path = FindPath();
    }
    ASSERT_FALSE(path.empty()) << "no seed gave a path through a dialog and a trader";
    EXPECT_EQ(std::count(screens.begin(), screens.end(), "open ExploreMapUI"), 1);
    const std::int32_t gems = lobby.Get<PlayerDataSystem>()->GetProfile().gem;

    for (const int index : path) {
        SCOPED_TRACE("node " + std::to_string(index));
        ASSERT_TRUE(map->MoveToNode(index));
        ASSERT_NO_FATAL_FAILURE(Play(index));
    }
    EXPECT_GE(fights, 1);
    EXPECT_GE(talks, 1);
    EXPECT_GE(trades, 1);
    EXPECT_TRUE(map->IsAtMapEnd());

    // Won at the end: settled once, the stored run gone, the result screen open.
    EXPECT_EQ(settlements, 1);
    EXPECT_FALSE(SaveFileManager::Instance().Load<ExploreData>());
    EXPECT_EQ(std::count(screens.begin(), screens.end(), "open ExploreResultUI"), 1);
    EXPECT_GE(record->GetRewardLevel(), 0) << "at the end with every hit point";
    EXPECT_GT(record->GetGemReward(), 0);
    const PlayerProfile& profile = lobby.Get<PlayerDataSystem>()->GetProfile();
    EXPECT_EQ(profile.gem, gems + record->GetGemReward());
    EXPECT_EQ(
        lobby.Get<ChapterProgressSystem>()->GetState(ChapterId),
        static_cast<ChapterState>(static_cast<int>(ChapterState::FinishedWith0Star) + record->GetRewardLevel() + 1));
    EXPECT_EQ(profile.chapterProgress, 1);
}

TEST_F(ExploreRunTest, ARunEndedBeforeItsFirstNodeHasNotReachedTheMapsEnd) {
    ASSERT_NO_FATAL_FAILURE(Wake());
    mode->StartMode();
    ASSERT_EQ(map->GetCurrentIndex(), -1);
    // Every hit point kept, so only the final-node condition (the chapter's first) can hold the level back.
    mode->FinishRun();
    EXPECT_EQ(settlements, 1);
    EXPECT_EQ(record->GetRewardLevel(), -1);
    EXPECT_EQ(record->GetGemReward(), 0);
}

TEST_F(ExploreRunTest, ARunLeftInTheMiddleResumesOnTheSameMapAndNode) {
    ASSERT_NO_FATAL_FAILURE(Wake());
    mode->StartMode();
    const ExploreMapData before = map->GetMap().MakeMapData(ChapterId, 0);
    int at = -1;
    for (const auto& n : map->GetMap().GetGraph().GetNodes()) {
        if (n->GetDepth() == 0) at = n->GetIndex();
    }
    ASSERT_TRUE(map->MoveToNode(at));
    // Two honors gained on the way: a gem bonus and an extra enemy in every fight.
    battle->Get<HonorSystem>()->AddHonor("Honor_Arms");
    battle->Get<HonorSystem>()->AddHonor("Honor_Horde");
    const ExploreMapGraph& graph = map->GetMap().GetGraph();
    const std::size_t finalEnemies = graph.GetNode(graph.GetNodeCount() - 1)->GetMonsterGroup().size();
    ASSERT_NO_FATAL_FAILURE(Play(at));
    const std::vector<std::int32_t> walked = map->GetVisitedPath();

    ticks += 1;  // a new map now would be another one
    ASSERT_NO_FATAL_FAILURE(Wake());
    mode->StartMode();
    EXPECT_EQ(map->GetCurrentIndex(), at);
    EXPECT_EQ(map->GetVisitedPath(), walked);
    // The same map (its fights hold the honor's enemy again, so the edges tell).
    EXPECT_TRUE(map->GetMap().MakeMapData(ChapterId, 0).edges == before.edges);
    EXPECT_EQ(mode->GetCurrentStage(), 1);
    EXPECT_EQ(settlements, 0);
    // The honors came back with the run: the record was reset before they were applied again.
    EXPECT_FLOAT_EQ(record->GetGemBonus(), 0.25f);
    const ExploreMapGraph& resumed = map->GetMap().GetGraph();
    EXPECT_EQ(resumed.GetNode(resumed.GetNodeCount() - 1)->GetMonsterGroup().size(), finalEnemies);
}

}  // namespace
}  // namespace quillfen::test
