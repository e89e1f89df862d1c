// Find-path, path-step and move: the search answers through the real path
// planner on the test board, the wait after a failed search, the walk from
// cell to cell and the reservation of the next cell.
#include <gtest/gtest.h>

#include "battle/pathing/RoleNavigator.h"
#include "battle/pathing/Steering.h"
#include "battle/role/PropertyId.h"
#include "battle/role/RoleProperties.h"
#include "battle/role/TargetSelector.h"
#include "battle/states/UnitFindPathState.h"
#include "battle/states/UnitIdleState.h"
#include "battle/states/UnitMoveState.h"
#include "battle/states/UnitPathStepState.h"
#include "core/EventIds.h"
#include "support/StatesFixture.h"

namespace quillfen::test {
namespace {

class UnitPathStates : public StatesFixture {
protected:
    // A role on the cell, in a running fight, already idle.
    std::shared_ptr<RoleEntity> IdleAt(Camp camp, int cell) {
        auto role = Spawn(camp, cell);
        role->StartBattle();
        role->GetStateMachine()->ChangeState(&quillfen::UnitIdleState::Instance());
        return role;
    }
    float Speed(RoleEntity& role) { return ViewOf(role).GetAnimator()->GetFloat("Speed"); }
    // A role on cell 3 that has found its path to an enemy on cell 59 and set off on its first step.
    std::shared_ptr<RoleEntity> SetOffTowardAFarEnemy() {
        auto hero = IdleAt(Camp::Player, 3);
        Spawn(Camp::Monster, 59)->StartBattle();
        hero->Tick(StepMs);
        fight.queue->LogicTick(0);
        hero->Tick(StepMs);
        return hero;
    }
};

TEST_F(UnitPathStates, NoPathMakesTheRoleStandFor1000MsThenGoIdle) {
    auto role = IdleAt(Camp::Player, 3);
    role->Tick(StepMs);
    ASSERT_TRUE(IsIn<UnitFindPathState>(*role));
    EXPECT_EQ(role->GetNavigator()->GetWaitTime(), 0) << "the first visit waits for the answer at once";
    role->GetNavigator()->GetSteering().Seek({1.0f, 0.0f, 0.0f}, StepMs);
    fight.queue->LogicTick(0);  // no enemy anywhere: 10002
    EXPECT_EQ(role->GetNavigator()->GetWaitTime(), UnitFindPathState::NoPathWaitMs);
    EXPECT_EQ(role->GetNavigator()->GetSteering().GetVelocity(), engine::Vector3::Zero());
    EXPECT_EQ(Speed(*role), 0.0f);
    const engine::Vector3 standing = role->GetPosition();
    for (int step = 1; step <= 30; ++step) {
        role->Tick(StepMs);
        ASSERT_TRUE(IsIn<UnitFindPathState>(*role)) << "step " << step;
    }
    EXPECT_EQ(role->GetPosition(), standing);
    role->Tick(StepMs);
    EXPECT_TRUE(IsIn<quillfen::UnitIdleState>(*role)) << "the 31st step after the answer ends the pause";
    EXPECT_EQ(role->GetNavigator()->GetWaitTime(), -23);
}

TEST_F(UnitPathStates, PathFoundWalksCellByCellAndStopsWhenTheEnemyIsInRange) {
    auto hero = IdleAt(Camp::Player, 3);      // column 3, row 0
    auto monster = Spawn(Camp::Monster, 59);  // column 3, row 7
    monster->StartBattle();
    hero->Tick(StepMs);  // idle: nobody in range, look for a path
    ASSERT_TRUE(IsIn<UnitFindPathState>(*hero));
    fight.queue->LogicTick(0);  // 10001
    ASSERT_TRUE(IsIn<UnitPathStepState>(*hero));

    hero->Tick(StepMs);  // the next cell is reserved before the walk
    ASSERT_TRUE(IsIn<UnitMoveState>(*hero));
    EXPECT_TRUE(hero->IsMoving());
    const int next = hero->GetNavigator()->GetCellIndex();
    EXPECT_NE(next, 3);
    EXPECT_EQ(board->GetRoleAtCell(next), hero);
    EXPECT_EQ(board->GetRoleAtCell(3), nullptr);

    hero->Tick(StepMs);
    EXPECT_FLOAT_EQ(Speed(*hero), 1.0f) << "from rest a move step adds one unit per second";
    hero->Tick(StepMs);
    EXPECT_FLOAT_EQ(Speed(*hero), 4.0f) << "squared speed, capped at MoveSpeed 2";

    int steps = 0;
    while (!IsIn<quillfen::UnitIdleState>(*hero) && steps < 200) {
        hero->Tick(StepMs);
        fight.queue->LogicTick(0);
        ++steps;
        if (!IsIn<UnitMoveState>(*hero)) {
            EXPECT_FALSE(hero->IsMoving());
        }
    }
    ASSERT_TRUE(IsIn<quillfen::UnitIdleState>(*hero));
    EXPECT_EQ(hero->GetTargetSelector()->GetTarget(), monster);
    const float range = hero->GetPropertyValue(PropertyId::AttackRange);
    EXPECT_LT((monster->GetPosition() - hero->GetPosition()).SqrMagnitude(), range * range);
}

TEST_F(UnitPathStates, StunWhileMovingClearsTheMovingFlagAndEndsInIdle) {
    auto hero = SetOffTowardAFarEnemy();
    ASSERT_TRUE(IsIn<UnitMoveState>(*hero));
    ASSERT_TRUE(hero->IsMoving());
    hero->GetProperties().isStunned = true;
    hero->Tick(StepMs);
    EXPECT_FALSE(hero->IsMoving());
    hero->GetProperties().isStunned = false;
    hero->Tick(StepMs);
    EXPECT_TRUE(IsIn<quillfen::UnitIdleState>(*hero));
    EXPECT_EQ(hero->GetNavigator()->GetSteering().GetVelocity(), engine::Vector3::Zero());
}

TEST_F(UnitPathStates, HeldNextCellIsNeverEnteredAndIsAvoidedByTheNextSearch) {
    auto hero = IdleAt(Camp::Player, 3);
    auto ally = Spawn(Camp::Player, 0);
    auto monster = Spawn(Camp::Monster, 59);
    ally->StartBattle();
    monster->StartBattle();
    hero->Tick(StepMs);
    fight.queue->LogicTick(0);
    ASSERT_TRUE(IsIn<UnitPathStepState>(*hero));
    const engine::Vector3 next = (*hero->GetNavigator()->GetPathEdge())->GetDestination();
    const int held = board->PositionToIndex(next);
    board->OccupyNode(*ally, next);

    hero->Tick(StepMs);
    EXPECT_TRUE(IsIn<UnitFindPathState>(*hero));
    EXPECT_EQ(hero->GetNavigator()->GetTargetNode(), -1) << "passed to the request, then forgotten";
    EXPECT_FALSE(hero->GetNavigator()->GetPathEdge().has_value());
    EXPECT_EQ(board->GetRoleAtCell(held), ally);
    EXPECT_EQ(hero->GetNavigator()->GetCellIndex(), 3);

    fight.queue->LogicTick(0);
    ASSERT_TRUE(IsIn<UnitPathStepState>(*hero));
    EXPECT_NE(board->PositionToIndex((*hero->GetNavigator()->GetPathEdge())->GetDestination()), held);
}

TEST_F(UnitPathStates, PathWithoutAnEnemyLeftOnItIsPlannedAgain) {
    auto hero = IdleAt(Camp::Player, 3);
    auto monster = Spawn(Camp::Monster, 59);
    monster->StartBattle();
    hero->Tick(StepMs);
    fight.queue->LogicTick(0);
    ASSERT_TRUE(IsIn<UnitPathStepState>(*hero));
    board->ReleaseRoleNode(*monster);  // the enemy has left its cell
    hero->Tick(StepMs);
    EXPECT_TRUE(IsIn<UnitFindPathState>(*hero));
    EXPECT_EQ(hero->GetNavigator()->GetCellIndex(), 3);
}

// A fast role that comes at its next cell from the side, 0.15 off the centre at full speed across it: a step turns
// its velocity by one unit at most, so it would circle the centre without ever coming within 0.1 of it (seen in a
// fight: a bat circled its cell for the whole round). Once it heads away from the centre it has passed, it has
// arrived, and it goes on with its path.
TEST_F(UnitPathStates, AFastRoleThatPassesItsCellBesideTheCentreArrivesInsteadOfCirclingIt) {
    auto hero = SetOffTowardAFarEnemy();
    ASSERT_TRUE(IsIn<UnitMoveState>(*hero));
    const engine::Vector3 centre = board->ToWorld((*hero->GetNavigator()->GetPathEdge())->GetDestination());
    const engine::Vector3 across = centre - hero->GetPosition();
    const engine::Vector3 side = engine::Vector3{-across.z, 0.0f, across.x}.Normalized();
    ViewOf(*hero).GetTransform().MoveTo(centre - across.Normalized() * 0.15f, 0.0f);
    Steering& steering = hero->GetNavigator()->GetSteering();
    steering.Stop();
    steering.maxSpeed = 3.3f;  // the fastest shipped roles
    for (int push = 0; push < 4; ++push) steering.Seek(side, 0);  // full speed across the approach, not moving yet
    hero->GetProperties().AddValue(PropertyId::MoveSpeed, 3.3f - hero->GetPropertyValue(PropertyId::MoveSpeed));

    int steps = 0;
    while (IsIn<UnitMoveState>(*hero) && steps < 90) {
        hero->Tick(StepMs);
        ++steps;
    }
    EXPECT_LT(steps, 90) << "the role circled its cell";
    EXPECT_LT((hero->GetPosition() - centre).SqrMagnitude(), UnitMoveState::PassedCellSqr);
}

TEST_F(UnitPathStates, MoveWithoutAPathEdgeReplansWithoutMoving) {
    auto hero = IdleAt(Camp::Player, 3);
    hero->GetStateMachine()->ChangeState(&UnitMoveState::Instance());
    const engine::Vector3 before = hero->GetPosition();
    hero->Tick(StepMs);
    EXPECT_TRUE(IsIn<UnitFindPathState>(*hero));
    EXPECT_FALSE(hero->IsMoving());
    EXPECT_EQ(hero->GetPosition(), before);
}

TEST_F(UnitPathStates, AnswersReachingAnotherStateChangeNothing) {
    auto hero = IdleAt(Camp::Player, 3);
    EXPECT_FALSE(hero->HandleMessage(Telegram{-1, hero->GetId(), EventIds::PathFound, {}}));
    EXPECT_FALSE(hero->HandleMessage(Telegram{-1, hero->GetId(), EventIds::PathNotFound, {}}));
    EXPECT_TRUE(IsIn<quillfen::UnitIdleState>(*hero));
    EXPECT_EQ(hero->GetNavigator()->GetWaitTime(), 0);
}

}  // namespace
}  // namespace quillfen::test
