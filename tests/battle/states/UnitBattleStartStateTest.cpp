// The battle start: the stagger by order index, the blink and its timing, and
// starts cut short by a stun or a death.
#include <gtest/gtest.h>

#include "battle/pathing/RoleNavigator.h"
#include "battle/role/RoleProperties.h"
#include "battle/states/BattleStartRoutine.h"
#include "battle/states/DeathRoutine.h"
#include "battle/states/UnitBattleStartState.h"
#include "battle/states/UnitDeadState.h"
#include "battle/states/UnitIdleState.h"
#include "battle/states/UnitStunnedState.h"
#include "support/StatesFixture.h"

namespace quillfen::test {
namespace {

// Drives roles through their start by ticking them by hand, so the timings are counted in calls.
// With k as the order index, an ordinary role is idle in call 2k + 3; a blinker starts its blink
// in call 2k + 1, teleports in call 2k + 11 and is idle in call 2k + 13. What happened in which
// call is read from the lists of spawned effects and sounds, the board's cells and the role's
// state. The fixture has the same name as the state it tests, so the state itself is written
// quillfen::UnitBattleStartState.
class UnitBattleStartState : public StatesFixture {
protected:
    void SetUp() override {
        StatesFixture::SetUp();
        // The row has to exist before a test spawns a role by this name. canBlink is the one field
        // changed from what RowOf gives.
        RoleRowBuilder blinker = RowOf("Blinker");
        blinker.canBlink = true;
        AddRoleRow(blinker);
    }

    // Execute calls after the start until the role is idle.
    static int StepsUntilIdle(RoleEntity& role) {
        int steps = 0;
        // The cap turns a role that gets stuck into a wrong count of 100 instead of an endless
        // loop. A role that is idle already gives 0.
        while (!IsIn<quillfen::UnitIdleState>(role) && steps < 100) {
            role.Tick(StepMs);
            ++steps;
        }
        return steps;
    }

    int Effects(std::string_view path) const {
        // Counts from the start of the test, so a later check sees the total and not just the
        // newest effects.
        return static_cast<int>(std::count_if(effects->spawned.begin(), effects->spawned.end(),
                                              [&](const auto& e) { return e->path == path; }));
    }
};

TEST_F(UnitBattleStartState, RolesOfASideComeAliveTwoStepsPerOrderIndex) {
    for (int order : {0, 1, 2, 5}) {
        SCOPED_TRACE("order " + std::to_string(order));
        auto role = Spawn(Camp::Player, order);
        // The index is set before StartBattle so that this start runs with it. Orders 0, 1, 2 and
        // 5 then need 3, 5, 7 and 13 calls.
        role->GetNavigator()->SetOrderIndex(order);
        role->StartBattle();
        EXPECT_EQ(StepsUntilIdle(*role), 2 * order + 3);
        EXPECT_EQ(role->stateRoutine, nullptr);
    }
    EXPECT_EQ(Effects(BattleStartRoutine::BlinkStartPath), 0);
}

TEST_F(UnitBattleStartState, BlinkerStartsAfterItsWaitAndLandsBesideTheFarthestEnemyTenStepsLater) {
    auto blinker = Spawn(Camp::Player, 3, "Blinker");  // row 0
    auto near = Spawn(Camp::Monster, 35);              // row 4
    auto far = Spawn(Camp::Monster, 59);               // row 7, farthest
    // The call numbers below rest on k = 1: blink in call 3, teleport in call 13, idle in call 15.
    // Another index would shift them, so it is checked first.
    ASSERT_EQ(blinker->GetNavigator()->GetOrderIndex(), 1);
    StartFight();
    const engine::Vector3 start = blinker->GetPosition();
    const engine::Quaternion facing = blinker->GetLogicGameObject()->GetTransform().GetRotation();

    for (int call = 1; call <= 2; ++call) blinker->Tick(StepMs);
    EXPECT_EQ(Effects(BattleStartRoutine::BlinkStartPath), 0);
    blinker->Tick(StepMs);  // call 2k + 1
    EXPECT_EQ(Effects(BattleStartRoutine::BlinkStartPath), 1);
    EXPECT_EQ(sounds, std::vector<std::string>{"Battle_Blink"});
    // These calls fill the gap between the blink effect and the teleport; a move made too early
    // shows in the position check that follows.
    for (int call = 4; call <= 12; ++call) blinker->Tick(StepMs);
    EXPECT_EQ(blinker->GetPosition(), start) << "the role waits where it stands";
    blinker->Tick(StepMs);  // call 2k + 11
    EXPECT_EQ(Effects(BattleStartRoutine::BlinkEndPath), 1);
    const int landed = blinker->GetNavigator()->GetCellIndex();
    EXPECT_EQ(board->GetRoleAtCell(landed), blinker);
    EXPECT_EQ(board->GetRoleAtCell(3), nullptr) << "the cell it left is free";
    // The bound is a squared distance: a neighbour one unit away on both axes gives 1 + 1 = 2, and
    // 0.01 leaves room for rounding.
    EXPECT_LE((blinker->GetPosition() - far->GetPosition()).SqrMagnitude(), 2.01f);
    const LogicTransformLerp& transform = blinker->GetLogicGameObject()->GetTransform();
    EXPECT_EQ(transform.GetRotation(), facing);
    EXPECT_EQ(ViewOf(*blinker).GetNode().Get()->Position(), blinker->GetPosition()) << "shown there at once";
    blinker->Tick(StepMs);
    EXPECT_TRUE(IsIn<quillfen::UnitBattleStartState>(*blinker));
    blinker->Tick(StepMs);  // call 2k + 13
    EXPECT_TRUE(IsIn<quillfen::UnitIdleState>(*blinker));
    EXPECT_NE(near, nullptr);
}

TEST_F(UnitBattleStartState, TwoBlinkersLandingInTheSameStepNeverShareACell) {
    auto hero = Spawn(Camp::Player, 3, "Blinker");
    auto guard = Spawn(Camp::Player, 27);  // the two targets stand side by side,
    auto rogue = Spawn(Camp::Monster, 59, "Blinker");
    auto ogre = Spawn(Camp::Monster, 28);  // so both blinkers look for cells around them
    StartFight();
    ASSERT_EQ(hero->GetNavigator()->GetOrderIndex(), rogue->GetNavigator()->GetOrderIndex());
    for (int step = 1; step <= 13; ++step) LogicStep();  // order 1: the teleport is the 13th step
    EXPECT_EQ(Effects(BattleStartRoutine::BlinkStartPath), 2);
    EXPECT_EQ(sounds, (std::vector<std::string>{"Battle_Blink", "Battle_Blink"}))
        << "the audio manager keeps the cooldown";
    ASSERT_EQ(Effects(BattleStartRoutine::BlinkEndPath), 2);
    // Both blinkers land within one logic step, so the second search has to see the cell the first
    // has just taken. Different cells, each with its own role on the board, show that neither
    // overwrote the other.
    const int heroCell = hero->GetNavigator()->GetCellIndex();
    const int rogueCell = rogue->GetNavigator()->GetCellIndex();
    EXPECT_NE(heroCell, rogueCell);
    EXPECT_EQ(board->GetRoleAtCell(heroCell), hero);
    EXPECT_EQ(board->GetRoleAtCell(rogueCell), rogue);
    EXPECT_LE((hero->GetPosition() - ogre->GetPosition()).SqrMagnitude(), 2.01f);
    EXPECT_LE((rogue->GetPosition() - guard->GetPosition()).SqrMagnitude(), 2.01f);
}

TEST_F(UnitBattleStartState, BlinkTargetThatDiesDuringTheWaitLeavesTheRoleWhereItStood) {
    auto blinker = Spawn(Camp::Player, 3, "Blinker");
    auto target = Spawn(Camp::Monster, 59);
    StartFight();
    // StartFight has already started the role with the index it was given. Starting it again with
    // k = 0 puts the blink in call 1 and the teleport in call 11.
    blinker->GetNavigator()->SetOrderIndex(0);
    blinker->StartBattle();
    const engine::Vector3 start = blinker->GetPosition();
    blinker->Tick(StepMs);
    ASSERT_EQ(Effects(BattleStartRoutine::BlinkStartPath), 1);
    target->TakeDamage(Hit(nullptr, 5000.0f));
    // A dropped teleport does not shorten the start: one call is spent already, and 12 more reach
    // call 13, as for a blink that lands.
    EXPECT_EQ(StepsUntilIdle(*blinker), 12);  // idle in call 13
    EXPECT_EQ(blinker->GetPosition(), start);
    EXPECT_EQ(Effects(BattleStartRoutine::BlinkEndPath), 0);
}

TEST_F(UnitBattleStartState, StunDuringTheStartSkipsTheRestAndTheRoleNeverTeleports) {
    auto blinker = Spawn(Camp::Player, 3, "Blinker");
    Spawn(Camp::Monster, 59);
    StartFight();
    blinker->GetNavigator()->SetOrderIndex(0);
    blinker->StartBattle();
    const engine::Vector3 start = blinker->GetPosition();
    blinker->Tick(StepMs);  // blink started
    blinker->GetProperties().isStunned = true;
    blinker->Tick(StepMs);
    ASSERT_TRUE(IsIn<UnitStunnedState>(*blinker));
    // Brings the total to 22 calls, well past call 11 where the teleport was due.
    for (int i = 0; i < 20; ++i) blinker->Tick(StepMs);
    blinker->GetProperties().isStunned = false;
    blinker->Tick(StepMs);
    EXPECT_TRUE(IsIn<quillfen::UnitIdleState>(*blinker));
    EXPECT_EQ(blinker->GetPosition(), start);
    EXPECT_EQ(Effects(BattleStartRoutine::BlinkEndPath), 0);
}

TEST_F(UnitBattleStartState, DeathDuringTheStartReplacesTheStartRoutine) {
    auto blinker = Spawn(Camp::Player, 3, "Blinker");
    Spawn(Camp::Monster, 59);
    StartFight();
    blinker->Tick(StepMs);
    ASSERT_NE(dynamic_cast<BattleStartRoutine*>(blinker->stateRoutine.get()), nullptr);
    blinker->TakeDamage(Hit(nullptr, 5000.0f));
    // The routine is swapped inside TakeDamage, with no Tick in between.
    EXPECT_NE(dynamic_cast<DeathRoutine*>(blinker->stateRoutine.get()), nullptr);
    // With k = 1 the teleport was due in call 13; these calls run on to call 16.
    for (int i = 0; i < 15; ++i) blinker->Tick(StepMs);
    EXPECT_EQ(Effects(BattleStartRoutine::BlinkEndPath), 0);
    EXPECT_TRUE(IsIn<quillfen::UnitDeadState>(*blinker));
}

TEST_F(UnitBattleStartState, ANewStartDropsTheRoutineOfAnInterruptedOne) {
    auto role = Spawn(Camp::Player, 3);
    role->GetNavigator()->SetOrderIndex(3);
    role->StartBattle();
    // Four calls stop inside the first start, which with k = 3 would reach idle in call 9. Had the
    // old routine lived on, five more calls would be needed instead of three.
    for (int i = 0; i < 4; ++i) role->Tick(StepMs);
    role->GetNavigator()->SetOrderIndex(0);
    role->StartBattle();
    // A cast to a reference throws if the role holds another kind of routine, so a step of 0 can
    // come only from a start routine.
    EXPECT_EQ(dynamic_cast<BattleStartRoutine&>(*role->stateRoutine).GetStep(), 0);
    EXPECT_EQ(StepsUntilIdle(*role), 3);
}

}  // namespace
}  // namespace quillfen::test
