#include <gtest/gtest.h>

#include <any>

#include "battle/world/BattleData.h"
#include "battle/world/BattleWorld.h"
#include "config/RoleCfg.h"
#include "core/EventIds.h"
#include "engine/time/Time.h"
#include "support/BattleWorldFixture.h"
#include "support/ScopedRandom.h"

namespace quillfen {
namespace {

using test::BattleWorldFixture;
using test::Log;

// Records the battle-over telegrams it is sent.
class TelegramProbe : public GameEntity {
public:
    bool HandleMessage(const Telegram& telegram) override {
        if (telegram.message == EventIds::BattleOver) winners.push_back(std::any_cast<Camp>(telegram.extraInfo));
        return true;
    }
    std::vector<Camp> winners;
};

class BattleWorldTest : public BattleWorldFixture {
protected:
    std::shared_ptr<RoleEntity> Spawn(Camp camp, const std::string& row = "Hero") {
        auto role = MakeRole(row);
        battleWorld->SpawnRole(camp, role, {}, engine::Quaternion::Identity());
        return role;
    }
};

TEST_F(BattleWorldTest, LostFightCostsTheSummedStarsAndTellsEveryEntity) {
    const auto probe = std::make_shared<TelegramProbe>();
    battleWorld->RegisterEntity(probe);
    Spawn(Camp::Player);
    Spawn(Camp::Monster, "Foe_1");
    Spawn(Camp::Monster, "Foe_1");
    Spawn(Camp::Monster, "Foe_3");
    EXPECT_FALSE(battleWorld->CheckBattleOver());
    EXPECT_EQ(probe->winners, (std::vector<Camp>{Camp::Monster}));
    EXPECT_EQ(log, (Log{"sound Battle_Lose", "mode.ApplyRoundResult lost 5"}));
    EXPECT_EQ(mode->GetRunStats().GetHp(), 25);
    EXPECT_EQ(mode->GetRunStats().GetAllLoseCount(), 1);
    EXPECT_FALSE(mode->data->LastWin);
}

TEST_F(BattleWorldTest, BothSidesWipedOutCountsAsWon) {
    const auto probe = std::make_shared<TelegramProbe>();
    battleWorld->RegisterEntity(probe);
    EXPECT_TRUE(battleWorld->CheckBattleOver());
    EXPECT_EQ(probe->winners, (std::vector<Camp>{Camp::Player}));
    EXPECT_EQ(mode->GetRunStats().GetAllWinCount(), 1);
    EXPECT_EQ(mode->GetRunStats().GetHp(), 30);
    EXPECT_TRUE(mode->data->LastWin);
}

TEST_F(BattleWorldTest, RosterQueriesAndSpawns) {
    const auto hero = Spawn(Camp::Player);
    const auto ally = Spawn(Camp::Player);
    const auto foe = Spawn(Camp::Monster, "Foe_1");
    EXPECT_FALSE(battleWorld->SpawnRole(Camp::Player, hero, {}, engine::Quaternion::Identity()));
    EXPECT_EQ(battleWorld->playerRoles.size(), 2u);
    EXPECT_FALSE(battleWorld->SpawnRole(Camp::None, MakeRole(), {}, engine::Quaternion::Identity()));
    EXPECT_EQ(battleWorld->GetRoles(Camp::None), (BattleWorld::RoleList{foe}));
    EXPECT_EQ(battleWorld->GetOpponents(Camp::None), (BattleWorld::RoleList{hero, ally}));
    EXPECT_EQ(battleWorld->GetEntity(foe->GetId()), foe);

    EXPECT_EQ(battleWorld->PickRandomAllies(hero, 0), (BattleWorld::RoleList{hero}));
    EXPECT_EQ(battleWorld->PickRandomAllies(hero, 5), (BattleWorld::RoleList{hero, ally}));

    battleWorld->RemoveRole(foe);
    EXPECT_TRUE(battleWorld->monsterRoles.empty());
    EXPECT_EQ(battleWorld->GetEntity(foe->GetId()), nullptr);
}

TEST_F(BattleWorldTest, EnqueueReplacesTheQueueAndEmptiesTheLists) {
    Spawn(Camp::Player);
    battleWorld->deadRoles.push_back(MakeRole());
    battleWorld->EnqueueWave({Foe(1, 0)});
    battleWorld->EnqueueWave({Foe(2, 1), Foe(2, 2)});
    EXPECT_TRUE(battleWorld->playerRoles.empty());
    EXPECT_TRUE(battleWorld->deadRoles.empty());
    const auto wave = battleWorld->DequeueWave();
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->size(), 2u);
    EXPECT_FALSE(battleWorld->DequeueWave().has_value());
}

TEST_F(BattleWorldTest, TrimToPopulationBenchesTheLowestCellsThenSells) {
    std::vector<std::shared_ptr<RoleEntity>> roles;
    for (int cell : {1, 2, 4, 5, 0}) {
        roles.push_back(PutPlayer(cell));
        board->GetPlayerCells()[static_cast<std::size_t>(cell)]->PlaceAgain();
    }
    mode->GetRunStats().SetPopulation(1);
    mode->GetRunStats().SetTempPopulation(1);
    log.clear();
    battleWorld->PrepareFight();
    // Cells 0 and 1 go to the two bench cells; the bench is then full and cell 2's role is sold.
    EXPECT_EQ(board->GetKeepCells()[0]->GetRole(), roles[4]);
    EXPECT_EQ(board->GetKeepCells()[1]->GetRole(), roles[0]);
    EXPECT_EQ(Filter("sell"), (Log{"sell Hero at 0"}));
    EXPECT_EQ(battleWorld->playerRoles, (BattleWorld::RoleList{roles[2], roles[3]}));
    EXPECT_EQ(log.back(), "mode.PrepareFight");
}

TEST_F(BattleWorldTest, LoadRebuildsTheSavedCellsAndSkipsWhatTheRecordCannotMean) {
    auto data = std::make_shared<BattleData>();
    data->PlayerRoles[0] = "Hero";
    data->PlayerRoles[2] = "NoSuchRole";
    data->PlayerRoles[5] = "Foe_2";
    data->PlayerRoles[31] = "Hero";          // past the board's six player cells
    data->KeepRoles = {"", "Hero", "Hero"};  // the bench has two cells
    logs.Clear();
    battleWorld->Load(data);
    EXPECT_EQ(battleWorld->GetBattleData(), data);
    ASSERT_TRUE(board->GetPlayerCells()[0]->GetRole());
    EXPECT_EQ(board->GetPlayerCells()[0]->GetRole()->GetGridCell(), board->GetPlayerCells()[0]);
    EXPECT_FALSE(board->GetPlayerCells()[2]->GetRole());
    EXPECT_EQ(board->GetPlayerCells()[5]->GetRole()->GetCfg().id, "Foe_2");
    EXPECT_EQ(board->GetKeepCells()[1]->GetRole()->GetCfg().id, "Hero");
    // Nothing is spawned or listed by a load.
    EXPECT_TRUE(battleWorld->playerRoles.empty());
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "NoSuchRole"));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "index 31"));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "index 2 has no cell"));
}

TEST_F(BattleWorldTest, SetupSkipsWaveEntriesTheTablesOrTheBoardDoNotHave) {
    logs.Clear();
    battleWorld->EnqueueWave({Foe(1, 0), Foe(4, 1), Foe(1, 99), Foe(2, 3)});
    battleWorld->StartRoundSetup();
    ASSERT_EQ(battleWorld->monsterRoles.size(), 2u);
    EXPECT_EQ(battleWorld->monsterRoles[1]->GetCfg().id, "Foe_2");
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Foe_4"));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "enemy cell 99"));
}

TEST_F(BattleWorldTest, DestroyPutsTheTimeScaleBack) {
    battleWorld->SetSpeeding(true, true);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.5f);
    battleWorld->Destroy();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    battleWorld->SetSpeeding(false, false);
}

}  // namespace
}  // namespace quillfen
