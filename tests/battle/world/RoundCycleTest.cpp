/*
 * Walks a battle world through setup, wait, countdown, fight, settle and round over, checking the
 * current state, the timer and the order of logged calls around the changes. The fixture supplies
 * the world, a mode whose flags steer the branches, and one log shared by events, mode calls, UI
 * and sounds. Time moves in fixed steps of 33 ms, and a timed state is left in the step that
 * brings its timer to 0 or below. Step counts such as 37 and then 1 pin that boundary, so a
 * changed duration or step length shifts them.
 */
#include <gtest/gtest.h>

#include "battle/pathing/RoleNavigator.h"
#include "battle/world/RoundCountdownState.h"
#include "battle/world/RoundFightState.h"
#include "battle/world/RoundOverState.h"
#include "battle/world/RoundSettleState.h"
#include "battle/world/RoundSetupState.h"
#include "battle/world/RoundWaitState.h"
#include "config/RoleCfg.h"
#include "engine/time/Time.h"
#include "support/BattleWorldFixture.h"

namespace quillfen {
namespace {

using test::BattleWorldFixture;
using test::Log;

int OrderIndex(const std::shared_ptr<RoleEntity>& role) {
    return role->GetNavigator()->GetOrderIndex();
}

class RoundCycle : public BattleWorldFixture {
protected:
    // Two player roles on cells 0 and 3, a wave of two foes queued and the setup entered.
    void StartRound() {
        hero0 = PutPlayer(0);
        hero3 = PutPlayer(3);
        // Only this foe carries equipment, so the single equip line in the setup log belongs to
        // it. Its 4 is an index into the board's enemy cells, not a grid cell.
        MonsterSpawn armed = Foe(2, 4, 1.5f, 5);
        armed.equipmentIds = std::vector<std::string>{"Sword", ""};
        battleWorld->EnqueueWave({Foe(1, 1), armed});
        battleWorld->StartRoundSetup();
    }
    std::shared_ptr<RoleEntity> hero0, hero3;
};

TEST_F(RoundCycle, SetupRespawnsThePlayersSpawnsTheWaveAndNumbersBothCamps) {
    StartRound();
    EXPECT_EQ(log, (Log{"event.RoundSetupStarted", "mode.PrepareRound", "equip Foe_2 Sword -1", "event.IncomeChanged",
                        "event.WaveChanged"}));
    EXPECT_EQ(battleWorld->stateTimerMs, 1250);
    EXPECT_EQ(battleWorld->GetPhase(), BattlePhase::Preparing);
    ASSERT_EQ(battleWorld->playerRoles.size(), 2u);
    // Order indices start at 1 and are counted per camp, so the foes below get 1 and 2 again.
    EXPECT_EQ(OrderIndex(hero0), 1);
    EXPECT_EQ(OrderIndex(hero3), 2);
    ASSERT_EQ(battleWorld->monsterRoles.size(), 2u);
    const auto& foe = battleWorld->monsterRoles[1];
    EXPECT_EQ(foe->GetCfg().id, "Foe_2");
    EXPECT_EQ(foe->GetLevel(), 5);
    EXPECT_FLOAT_EQ(foe->GetProperties().GetStatScale(), 1.5f);
    EXPECT_EQ(foe->GetGridCell(), board->GetEnemyCells()[4]);
    EXPECT_EQ(OrderIndex(battleWorld->monsterRoles[0]), 1);
    EXPECT_EQ(OrderIndex(foe), 2);
    EXPECT_EQ(foe->GetCamp(), Camp::Monster);
}

TEST_F(RoundCycle, FullRoundFromSetupToRoundOverWithNestedChanges) {
    StartRound();
    log.clear();
    // 37 steps take 1221 ms off the 1250, leaving 29; the 38th passes zero and changes state.
    Steps(37);
    EXPECT_TRUE(battleWorld->GetStateMachine().IsInState<RoundSetupState>());
    Steps(1);
    EXPECT_EQ(log, (Log{"event.RoundSetupEnded", "event.RoundWaitStarted", "open ShopUI"}));
    // The wait has no limit outside the simulator.
    Steps(200);
    EXPECT_TRUE(battleWorld->GetStateMachine().IsInState<RoundWaitState>());

    log.clear();
    battleWorld->StartBattle();
    EXPECT_EQ(log, (Log{"event.RoundWaitEnded", "event.CountdownStarted", "mode.PrepareFight", "close RoleDetailUI",
                        "close ShopUI"}));
    EXPECT_EQ(battleWorld->GetPhase(), BattlePhase::Fighting);
    log.clear();
    Steps(37);
    EXPECT_TRUE(log.empty());
    Steps(1);
    EXPECT_EQ(log, (Log{"event.CountdownEnded", "event.FightStarted", "event.FightEntered"}));
    EXPECT_EQ(battleWorld->stateTimerMs, 45000);

    // The scripted fight: the first step ticks everybody and fires the clock; then the foes fall.
    log.clear();
    Steps(1);
    EXPECT_EQ(log, (Log{"event.FightClockTick"}));
    KillAll(battleWorld->monsterRoles);
    // Cleared after the kills, so the expected list holds just what the next step logs.
    log.clear();
    Steps(1);
    EXPECT_EQ(log,
              (Log{"event.FightEnded", "event.RoundSettleStarted", "sound Battle_Win", "mode.ApplyRoundResult won 0"}));
    // The step that ends the fight has also moved both fallen foes out of their camp list.
    EXPECT_EQ(battleWorld->deadRoles.size(), 2u);
    EXPECT_TRUE(mode->data->LastWin);
    EXPECT_EQ(mode->GetRunStats().GetAllWinCount(), 1);
    EXPECT_EQ(battleWorld->GetPhase(), BattlePhase::Clearing);

    log.clear();
    // The settle timer starts at 2500: 75 steps use 2475 ms, and the 76th ends it.
    Steps(75);
    EXPECT_TRUE(log.empty());
    Steps(1);
    // The mode is asked to finish the round before rewards are settled; with finishRun set, the
    // rewards call does not happen at all.
    EXPECT_EQ(log, (Log{"event.RoundSettleEnded", "event.RoundOverStarted", "mode.OnRoundOver", "mode.TryFinishRound",
                        "mode.SettleFightRewards won"}));
    EXPECT_TRUE(battleWorld->playerRoles.empty());
    EXPECT_TRUE(battleWorld->deadRoles.empty());

    // The mode completes the round and queues the next wave: round over is left for a new setup.
    log.clear();
    battleWorld->EnqueueWave({Foe(1, 0)});
    battleWorld->StartRoundSetup();
    EXPECT_EQ(Filter("event."),
              (Log{"event.RoundOverEnded", "event.RoundSetupStarted", "event.IncomeChanged", "event.WaveChanged"}));
    // The foes of the last wave were taken off their cells before the new one came.
    EXPECT_EQ(battleWorld->monsterRoles.size(), 1u);
    // Round over had emptied this list, so the two players come from the new setup.
    EXPECT_EQ(battleWorld->playerRoles.size(), 2u);
}

// With no player on the board the fight is over as it begins, so its entry changes state again
// before it has returned. That is why FightEntered is logged last, after the settle has already
// started.
TEST_F(RoundCycle, FightWithoutPlayersSettlesInsideItsOwnEntry) {
    battleWorld->EnqueueWave({Foe(1, 0), Foe(1, 1), Foe(3, 2)});
    battleWorld->StartRoundSetup();
    battleWorld->StartBattle();
    log.clear();
    // Enters the fight directly instead of stepping through the countdown, so the nested change
    // happens within this one call.
    battleWorld->GetStateMachine().ChangeState(&RoundFightState::Instance());
    EXPECT_EQ(Filter("event."), (Log{"event.CountdownEnded", "event.FightStarted", "event.FightEnded",
                                     "event.RoundSettleStarted", "event.FightEntered"}));
    // The loss matches the sum of the foes' first arguments: 1 + 1 + 3 = 5. The time-out test fits
    // the same sum with 1 + 2 = 3.
    EXPECT_EQ(Filter("mode.ApplyRoundResult"), (Log{"mode.ApplyRoundResult lost 5"}));
    EXPECT_EQ(mode->GetRunStats().GetHp(), 25);
    EXPECT_EQ(mode->GetRunStats().GetAllLoseCount(), 1);
    // This is the settle's own duration. The outer fight entry must not write its 45000 after the
    // nested change, or the settle would last as long as a fight.
    EXPECT_EQ(battleWorld->stateTimerMs, 2500);
    EXPECT_TRUE(battleWorld->GetStateMachine().IsInState<RoundSettleState>());
}

TEST_F(RoundCycle, TimeOutSettlesOnceEvenWhenACampEmptiesInThatStep) {
    StartRound();
    battleWorld->StartBattle();
    // StartBattle is called straight from setup here, without passing through the wait; the
    // countdown still takes its 38 steps.
    Steps(38);
    ASSERT_TRUE(battleWorld->GetStateMachine().IsInState<RoundFightState>());
    // One step brings the timer to exactly 0, which already counts as run out. With the players
    // killed as well, both reasons to end the fight meet in the same step.
    battleWorld->stateTimerMs = 33;
    KillAll(battleWorld->playerRoles);
    log.clear();
    Steps(1);
    // Lost on time (the monsters stand), settled once, and the settle goes on at its next step.
    EXPECT_EQ(Filter("mode.ApplyRoundResult"), (Log{"mode.ApplyRoundResult lost 3"}));
    EXPECT_EQ(Filter("event.RoundSettleStarted").size(), 1u);
    // The timer reads 0 here, not the 2500 seen after a settle entered from the fight's entry, so
    // a single further step reaches round over instead of 76.
    EXPECT_EQ(battleWorld->stateTimerMs, 0);
    EXPECT_EQ(battleWorld->deadRoles.size(), 2u);
    log.clear();
    Steps(1);
    EXPECT_TRUE(battleWorld->GetStateMachine().IsInState<RoundOverState>());
}

TEST_F(RoundCycle, FightRunsOutOfTimeInItsStep1364) {
    StartRound();
    battleWorld->StartBattle();
    Steps(38);
    // 1363 steps use 44979 of the 45000 ms and leave 21; one more step goes below zero.
    Steps(1363);
    EXPECT_TRUE(battleWorld->GetStateMachine().IsInState<RoundFightState>());
    EXPECT_EQ(battleWorld->stateTimerMs, 21);
    Steps(1);
    EXPECT_TRUE(battleWorld->GetStateMachine().IsInState<RoundSettleState>());
}

TEST_F(RoundCycle, DeadRolesMoveOutOfTheirCampAndAreDespawnedWhenTheirDeathHasPlayed) {
    hero0 = PutPlayer(0);
    const auto b = PutPlayer(1);
    const auto c = PutPlayer(2);
    const auto d = PutPlayer(3);
    battleWorld->EnqueueWave({Foe(1, 0)});
    battleWorld->StartRoundSetup();
    battleWorld->StartBattle();
    Steps(38);
    b->SetDead(true);
    Steps(1);
    // The last role takes the freed place: {hero0, b, c, d} becomes {hero0, d, c}. Code that walks
    // the list while removing must look at the same index again, and list order is not spawn
    // order.
    EXPECT_EQ(battleWorld->playerRoles, (BattleWorld::RoleList{hero0, d, c}));
    EXPECT_EQ(battleWorld->deadRoles, (BattleWorld::RoleList{b}));
    // Being dead only moves a role to deadRoles; it stays there until this flag is set, and the
    // next step despawns it.
    b->SetDeathDone(true);
    const int releasedBefore = views->log.released;
    Steps(1);
    EXPECT_TRUE(battleWorld->deadRoles.empty());
    EXPECT_EQ(views->log.released, releasedBefore + 1);
}

TEST_F(RoundCycle, SimulatorStartsOnItsOwnAndGoesStraightToTheNextSetup) {
    // Both settings must precede StartRound, because entering setup already loads the simulator's
    // roles.
    mode->simulator = true;
    mode->nextWave = {Foe(1, 2)};
    StartRound();
    Steps(38);
    // 30 steps are 990 ms of waiting and the 31st makes 1023, so the simulator's wait has a limit
    // between the two.
    Steps(30);
    EXPECT_TRUE(battleWorld->GetStateMachine().IsInState<RoundWaitState>());
    Steps(1);
    EXPECT_TRUE(battleWorld->GetStateMachine().IsInState<RoundCountdownState>());
    EXPECT_EQ(mode->autoWave, 1);
    Steps(38);
    KillAll(battleWorld->playerRoles);
    Steps(1);
    // The step that ends the settle runs through round over into the next setup, so round over is
    // never seen between steps.
    Steps(76);
    EXPECT_TRUE(battleWorld->GetStateMachine().IsInState<RoundSetupState>());
    EXPECT_TRUE(Filter("mode.SettleFightRewards").empty());
    // The log has not been cleared since StartRound, so the calls of both setups are counted.
    EXPECT_EQ(Filter("mode.LoadSimulatorRoles").size(), 2u);
}

TEST_F(RoundCycle, NewbieHelpHoldsTheSettleStateUntilItsClaim) {
    StartRound();
    battleWorld->StartBattle();
    Steps(38);
    KillAll(battleWorld->monsterRoles);
    run->help = true;
    // One step ends the fight, then 200 steps take 6600 ms off the 2500. The timer keeps running
    // below zero while help holds the state.
    Steps(1 + 200);
    EXPECT_TRUE(battleWorld->GetStateMachine().IsInState<RoundSettleState>());
    EXPECT_LT(battleWorld->stateTimerMs, 0);
    // Changing state by hand is the way out here; the rewards still follow from entering round
    // over.
    battleWorld->GetStateMachine().ChangeState(&RoundOverState::Instance());
    EXPECT_EQ(Filter("mode.SettleFightRewards"), (Log{"mode.SettleFightRewards won"}));
}

TEST_F(RoundCycle, FinishedRunKeepsRoundOverAndTheRoleLists) {
    mode->finishRun = true;
    StartRound();
    battleWorld->StartBattle();
    Steps(38);
    KillAll(battleWorld->playerRoles);
    Steps(1 + 76);
    EXPECT_TRUE(battleWorld->GetStateMachine().IsInState<RoundOverState>());
    // An unfinished run has its lists emptied at round over; a finished one keeps the standing
    // foes.
    EXPECT_FALSE(battleWorld->monsterRoles.empty());
    EXPECT_TRUE(Filter("mode.SettleFightRewards").empty());
}

TEST_F(RoundCycle, SpeedToggleHoldsForTheFightOnly) {
    // Asked for outside a fight, the speed is only remembered: the scale stays 1 until the fight
    // starts and returns to 1 when it ends.
    battleWorld->SetSpeeding(true, false);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    StartRound();
    battleWorld->StartBattle();
    Steps(38);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.5f);
    KillAll(battleWorld->monsterRoles);
    Steps(1);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    battleWorld->SetSpeeding(false, true);
    EXPECT_FALSE(battleWorld->IsSpeeding());
}

}  // namespace
}  // namespace quillfen
