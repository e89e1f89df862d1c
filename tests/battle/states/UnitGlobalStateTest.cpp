// The global state: death and stun watch, taunt and battle-over telegrams.
#include <gtest/gtest.h>

#include "battle/pathing/RoleNavigator.h"
#include "battle/role/RoleProperties.h"
#include "battle/role/TargetSelector.h"
#include "battle/states/DeathRoutine.h"
#include "battle/states/UnitActionState.h"
#include "battle/states/UnitDeadState.h"
#include "battle/states/UnitFindPathState.h"
#include "battle/states/UnitGlobalState.h"
#include "battle/states/UnitIdleState.h"
#include "battle/states/UnitMoveState.h"
#include "battle/states/UnitStandbyState.h"
#include "battle/states/UnitStunnedState.h"
#include "core/EventIds.h"
#include "support/StatesFixture.h"

namespace quillfen::test {
namespace {

// Exercises the rules that hold whatever state a role is in. Lost health and the stun flag are
// noticed when the role is ticked, while taunts and the end of the battle arrive as telegrams. A
// telegram goes to the current state first, and one consumed there goes no further. A false reply
// does not mean that nothing happened: a taunt is answered false and still changes the target.
// Outcomes are read from the state, the target, the board and the list of cross fades, whose
// entries join a row name and an animation with a colon.
struct DeathCounter {
    void Count() { ++count; }
    int count = 0;
};

class UnitGlobalState : public StatesFixture {
protected:
    int CountFades(const std::string& entry) const {
        // Compares the whole entry, so the same animation on a role of another row is not counted.
        return static_cast<int>(std::count(viewSource->crossFades.begin(), viewSource->crossFades.end(), entry));
    }
};

TEST_F(UnitGlobalState, HealthGoneWithoutAHitDiesInTheNextStepEvenWhenStunned) {
    auto role = Spawn(Camp::Player, 0);
    role->StartBattle();
    role->GetProperties().isStunned = true;
    // Taking the health away does not kill by itself, as the next check shows; the loss is noticed
    // in the next Tick. With the stun flag set as well, the test also fixes the order: death comes
    // before stun.
    role->GetProperties().SubtractCurrentValue(PropertyId::Health, 5000.0f);
    ASSERT_FALSE(role->IsDead());
    DeathCounter deaths;
    role->onDeath.Add(CallbackList<void()>::Callback(&deaths, &DeathCounter::Count));
    role->Tick(StepMs);
    EXPECT_TRUE(IsIn<quillfen::UnitDeadState>(*role));
    EXPECT_TRUE(role->IsDead());
    // The dead state's step ran in the same logic step: the routine is in its wait.
    auto* routine = dynamic_cast<DeathRoutine*>(role->stateRoutine.get());
    ASSERT_NE(routine, nullptr);
    EXPECT_EQ(routine->GetStep(), 1);
    EXPECT_EQ(deaths.count, 0) << "only a hit invokes the death hooks";
}

TEST_F(UnitGlobalState, StunEntersOnceAndEndsInIdle) {
    auto role = Spawn(Camp::Player, 0);
    Spawn(Camp::Monster, 63);
    role->StartBattle();
    role->GetProperties().isStunned = true;
    role->Tick(StepMs);
    ASSERT_TRUE(IsIn<UnitStunnedState>(*role));
    role->Tick(StepMs);
    role->Tick(StepMs);
    EXPECT_EQ(CountFades("Hero:Diz"), 1) << "a stun already running does not restart Diz";
    // Cleared and set again between two steps: only the value at the step counts.
    role->GetProperties().isStunned = false;
    role->GetProperties().isStunned = true;
    role->Tick(StepMs);
    EXPECT_TRUE(IsIn<UnitStunnedState>(*role));
    role->GetProperties().isStunned = false;
    // Leaving the stun costs no extra step: the call that finds the flag cleared already ends in
    // idle.
    role->Tick(StepMs);
    EXPECT_TRUE(IsIn<UnitIdleState>(*role));
}

TEST_F(UnitGlobalState, TauntTakesTheSenderOutOfRangeAndAGoneSenderClearsTheTarget) {
    auto role = Spawn(Camp::Player, 0);
    auto taunter = Spawn(Camp::Monster, 63);
    role->StartBattle();
    Telegram taunt{taunter->GetId(), role->GetId(), EventIds::TargetMe, {}};
    // The taunter stands in the opposite corner, seven columns and seven rows away, so a target
    // taken here comes from the telegram and not from a search in range.
    EXPECT_FALSE(role->HandleMessage(taunt));
    EXPECT_EQ(role->GetTargetSelector()->GetTarget(), taunter);
    // No role stands behind this id. The taunter set above must be dropped, not kept as a leftover
    // target.
    taunt.sender = 987654;
    EXPECT_FALSE(role->HandleMessage(taunt));
    EXPECT_EQ(role->GetTargetSelector()->GetTarget(), nullptr);
}

TEST_F(UnitGlobalState, BattleOverLeavesEveryLivingRoleIdleAndTheWinnersCheer) {
    auto hero = Spawn(Camp::Player, 9);
    auto monster = Spawn(Camp::Monster, 54);
    auto fallen = Spawn(Camp::Monster, 55);
    StartFight();
    fallen->TakeDamage(Hit(nullptr, 5000.0f));
    ASSERT_TRUE(IsIn<quillfen::UnitDeadState>(*fallen));
    // Gives the hero a velocity to lose; without it the zero check below would pass even if
    // nothing had stopped the role.
    hero->GetNavigator()->GetSteering().Seek({1.0f, 0.0f, 0.0f}, StepMs);
    // From here the list holds just the fades caused by the end of the fight: Ground and Cheer for
    // the hero, Ground for the losing monster and none for the fallen one.
    viewSource->crossFades.clear();

    EndFight(Camp::Player);

    for (const auto& role : {hero, monster}) {
        EXPECT_TRUE(IsIn<UnitIdleState>(*role));
        EXPECT_EQ(role->GetNavigator()->GetSteering().GetVelocity(), engine::Vector3::Zero());
        EXPECT_EQ(ViewOf(*role).GetAnimator()->GetFloat("Speed"), 0.0f);
    }
    EXPECT_EQ(board->GetRoleAtCell(9), nullptr) << "the winner's node is released";
    EXPECT_EQ(board->GetRoleAtCell(54), nullptr);
    EXPECT_EQ(viewSource->crossFades, (std::vector<std::string>{"Hero:Ground", "Hero:Cheer", "Hero:Ground"}));
    EXPECT_TRUE(IsIn<quillfen::UnitDeadState>(*fallen)) << "a dead role keeps its state";
}

TEST_F(UnitGlobalState, BattleOverInStandbyReleasesTheNodeAndTheStandbyExitTakesItAgain) {
    auto monster = Spawn(Camp::Monster, 54);
    ASSERT_TRUE(IsIn<UnitStandbyState>(*monster));
    // The order matters here. The release finds no cell to give back, and the change to idle then
    // runs the standby exit, which takes cell 54. Roles that left standby earlier end without a
    // cell, as in the test above.
    EndFight(Camp::Monster);
    EXPECT_TRUE(IsIn<UnitIdleState>(*monster));
    EXPECT_EQ(board->GetRoleAtCell(54), monster);
    EXPECT_EQ(viewSource->crossFades.back(), "Hero:Cheer");
}

TEST_F(UnitGlobalState, DeadRoleNeitherConsumesNorActsOnTelegrams) {
    auto role = Spawn(Camp::Player, 0);
    auto other = Spawn(Camp::Monster, 63);
    role->StartBattle();
    role->TakeDamage(Hit(nullptr, 5000.0f));
    // The winner named here is the dead role's own camp, so a living role in its place would have
    // cheered.
    const Telegram over{-1, -1, EventIds::BattleOver, Camp::Player};
    EXPECT_FALSE(role->HandleMessage(over));
    EXPECT_FALSE(role->HandleMessage(Telegram{other->GetId(), role->GetId(), EventIds::TargetMe, {}}));
    EXPECT_TRUE(IsIn<quillfen::UnitDeadState>(*role));
    EXPECT_EQ(role->GetTargetSelector()->GetTarget(), nullptr);
    EXPECT_EQ(CountFades("Hero:Cheer"), 0);
}

TEST_F(UnitGlobalState, TelegramsConsumedByTheCurrentStateNeverReachTheGlobalState) {
    auto role = Spawn(Camp::Player, 0);
    role->StartBattle();
    role->GetStateMachine()->ChangeState(&UnitActionState::Instance());
    // True means that the action state consumed the telegram and acted on it by going to idle.
    EXPECT_TRUE(role->HandleMessage(Telegram{role->GetId(), role->GetId(), EventIds::ActionDone, {}}));
    EXPECT_TRUE(IsIn<UnitIdleState>(*role));
    // Codes nobody handles are answered false and change nothing.
    EXPECT_FALSE(role->HandleMessage(Telegram{role->GetId(), role->GetId(), EventIds::AttackPoint, {}}));
    EXPECT_FALSE(role->HandleMessage(Telegram{-1, role->GetId(), EventIds::PathFound, {}}));
    EXPECT_TRUE(IsIn<UnitIdleState>(*role));
    // A moving role consumes nothing, 10004 included.
    role->GetStateMachine()->ChangeState(&UnitMoveState::Instance());
    // The event consumed above is answered false here, because what counts is the state the role
    // is in, not the code alone.
    EXPECT_FALSE(role->HandleMessage(Telegram{role->GetId(), role->GetId(), EventIds::ActionDone, {}}));
    EXPECT_TRUE(IsIn<UnitMoveState>(*role));
}

}  // namespace
}  // namespace quillfen::test
