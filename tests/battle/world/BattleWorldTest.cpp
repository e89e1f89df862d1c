#include <gtest/gtest.h>

#include <limits>

#include "battle/board/PathRequestQueue.h"
#include "battle/role/IRoleView.h"
#include "battle/role/LogicTransformLerp.h"
#include "battle/world/BattleData.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/IModeSaveSystem.h"
#include "battle/world/ModeSaveData.h"
#include "config/RoleCfg.h"
#include "core/EventIds.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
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
        if (telegram.message == EventIds::BattleOver) winners.push_back(telegram.extraInfo.value());
        return true;
    }
    std::vector<Camp> winners;
};

// A role's view with only a model node and its animator, which the world advances.
class AnimatedTestView : public IRoleView {
public:
    explicit AnimatedTestView(const std::shared_ptr<const engine::AnimatorController>& controller)
        : node_(engine::Node::Create("Model")), transform_(std::make_shared<LogicTransformLerp>(node_->Handle())) {
        animator_ = node_->AddComponent<engine::Animator>();
        animator_->SetController(controller);
        animator_->SetAdvancedByOwner(true);
    }
    LogicTransformLerp& GetTransform() override { return *transform_; }
    engine::NodeHandle GetNode() const override { return node_->Handle(); }
    std::shared_ptr<VCollisionShape> CreateShape() override { return nullptr; }
    void CrossFade(std::string_view, float) override {}
    void SetAnimatorFloat(std::string_view, float) override {}
    bool SetAnimEventHandler(const AnimEventHandler&) override { return false; }
    const std::vector<engine::NodeHandle>* GetEffectPoints() const override { return nullptr; }
    engine::Animator* GetAnimator() const override { return animator_; }
    void Release() override {}

private:
    engine::Node::Ptr node_;
    std::shared_ptr<LogicTransformLerp> transform_;
    engine::Animator* animator_ = nullptr;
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

// The run's streaks: each result adds to its own count and ends the other one; a damaged saved count
// starts afresh or stays at the top.
TEST_F(BattleWorldTest, FightResultsKeepTheRunsWinAndLoseStreaks) {
    BattleData& data = *mode->data;
    struct Step {
        bool win;
        int winCount;
        int loseCount;
    };
    const Step steps[] = {{true, 1, 0}, {true, 2, 0}, {true, 3, 0}, {false, 0, 1}, {false, 0, 2}, {true, 1, 0}};
    for (const Step& step : steps) {
        battleWorld->monsterRoles.clear();
        if (!step.win) Spawn(Camp::Monster, "Foe_1");
        EXPECT_EQ(battleWorld->CheckBattleOver(), step.win);
        EXPECT_EQ(data.WinCount, step.winCount);
        EXPECT_EQ(data.LoseCount, step.loseCount);
    }
    EXPECT_EQ(mode->GetRunStats().GetAllWinCount(), 4);
    EXPECT_EQ(mode->GetRunStats().GetAllLoseCount(), 2);

    battleWorld->monsterRoles.clear();
    data.WinCount = -7;
    EXPECT_TRUE(battleWorld->CheckBattleOver());
    EXPECT_EQ(data.WinCount, 1);
    data.WinCount = std::numeric_limits<std::int32_t>::max();
    EXPECT_TRUE(battleWorld->CheckBattleOver());
    EXPECT_EQ(data.WinCount, std::numeric_limits<std::int32_t>::max());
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

// The run controller reaches the world's save hooks through IModeSaveSystem, with the mode's record: the world
// works on that record's run record itself, so a new run takes it, a stored run also puts its roles back, and a
// save has nothing left to write.
TEST_F(BattleWorldTest, TheModeSaveHooksWorkOnTheRunRecordOfTheModesRecord) {
    // A mode's record as the battle layer sees it (the modes' own records live above it).
    struct RunSave final : ModeSaveData {
        std::int32_t CurVersion() const override { return 0; }
        bool DeleteWhileVersionNotCorrect() const override { return false; }
    };
    RunSave record;
    record.BattleData->PlayerRoles[1] = "Hero";
    IModeSaveSystem& hooks = *battleWorld;

    hooks.Restore(record);
    EXPECT_EQ(battleWorld->GetBattleData(), record.BattleData) << "the very record, not a copy";
    EXPECT_FALSE(board->GetPlayerCells()[1]->GetRole()) << "a new run places nothing";

    RunSave stored;
    stored.BattleData->PlayerRoles[1] = "Hero";
    stored.BattleData->Gold = 17;
    hooks.Load(stored);
    EXPECT_EQ(battleWorld->GetBattleData(), stored.BattleData);
    ASSERT_TRUE(board->GetPlayerCells()[1]->GetRole());
    EXPECT_EQ(board->GetPlayerCells()[1]->GetRole()->GetCfg().id, "Hero");

    hooks.Save(stored);
    EXPECT_EQ(battleWorld->GetBattleData(), stored.BattleData);
    EXPECT_EQ(stored.BattleData->Gold, 17);
    EXPECT_EQ(stored.BattleData->PlayerRoles[1], "Hero");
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

// The first system of a kind in the world's container, also one registered after the world
// first asked and found none; the same one at every later ask.
TEST_F(BattleWorldTest, ThePathRequestQueueIsTheContainersFirstEvenWhenRegisteredLater) {
    EXPECT_TRUE(battleWorld->GetPathRequestQueue().expired());
    auto& first = container.Register<PathRequestQueue>(std::make_shared<PathRequestQueue>(), "FirstQueue");
    container.Register<PathRequestQueue>(std::make_shared<PathRequestQueue>(), "SecondQueue");
    for (int i = 0; i < 2; ++i) {
        const auto queue = battleWorld->GetPathRequestQueue().lock();
        EXPECT_EQ(queue.get(), static_cast<IPathRequestQueue*>(&first));
    }
}

// An animation event may take a role off its list and put another on while the world walks the
// list: the walk goes on over the list as it was when it began (the role taken off still steps;
// the one put on waits for the next step), in its order.
TEST_F(BattleWorldTest, AnimationStepsWalkEachListAsItWasWhenAnEventChangesIt) {
    const auto controller = engine::AnimatorController::Parse(R"({
      "defaultState": "Stand",
      "states": [ { "name": "Stand", "length": 1.0, "loop": true },
                  { "name": "Strike", "length": 1.0, "events": [ { "name": "Hit", "time": 0.01 } ] } ]
    })", "Test.json");
    ASSERT_TRUE(controller);
    views->make = [&](RoleEntity&) { return std::make_unique<AnimatedTestView>(controller); };
    std::vector<std::shared_ptr<RoleEntity>> roles;
    for (int i = 0; i < 4; ++i) roles.push_back(Spawn(Camp::Player));
    const std::shared_ptr<RoleEntity> late = MakeRole();
    std::vector<int> hits;
    const std::weak_ptr<RoleEntity> taken = roles[2];
    for (int i = 0; i < 4; ++i) {
        engine::Animator* animator = roles[static_cast<std::size_t>(i)]->GetLogicGameObject()->GetAnimator();
        ASSERT_NE(animator, nullptr);
        animator->Play("Strike");
        animator->AddEventHandler("Hit", [&, i](const engine::AnimationEvent&) {
            hits.push_back(i);
            if (i != 1) return;
            // The second role's hit takes the third off and puts a fifth on.
            battleWorld->RemoveRole(taken.lock());
            battleWorld->SpawnRole(Camp::Player, late, {}, engine::Quaternion::Identity());
        });
    }
    roles.erase(roles.begin() + 2);

    battleWorld->LogicTick(33);
    EXPECT_EQ(hits, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(battleWorld->playerRoles.size(), 4u);
    engine::Animator* lateAnimator = late->GetLogicGameObject()->GetAnimator();
    EXPECT_FLOAT_EQ(lateAnimator->CurrentStateInfo().normalizedTime, 0.0f) << "put on during the walk: not stepped";
    EXPECT_FLOAT_EQ(roles[2]->GetLogicGameObject()->GetAnimator()->CurrentStateInfo().normalizedTime, 0.033f);

    lateAnimator->Play("Strike");
    lateAnimator->AddEventHandler("Hit", [&](const engine::AnimationEvent&) { hits.push_back(4); });
    battleWorld->LogicTick(33);
    EXPECT_EQ(hits, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_FLOAT_EQ(roles[0]->GetLogicGameObject()->GetAnimator()->CurrentStateInfo().normalizedTime, 0.066f);
}

}  // namespace
}  // namespace quillfen
