// The stunned state: work that a stun interrupts is lost, cooldowns run on.
#include <gtest/gtest.h>

#include "battle/role/RoleAbilities.h"
#include "battle/role/RoleProperties.h"
#include "battle/role/SkillBase.h"
#include "battle/role/TargetSelector.h"
#include "battle/states/UnitActionState.h"
#include "battle/states/UnitDeadState.h"
#include "battle/states/UnitIdleState.h"
#include "battle/states/UnitStunnedState.h"
#include "support/StatesFixture.h"

namespace quillfen::test {
namespace {

// The fixture has the same name as the state it tests. Inside quillfen::test the short name finds
// this class first, so the tests must write quillfen::UnitStunnedState when they mean the state.
class UnitStunnedState : public StatesFixture {
protected:
    void SetUp() override {
        StatesFixture::SetUp();
        AddRoleRow(RowOf("Striker", "Skill_Strike"));
    }
};

TEST_F(UnitStunnedState, StunDuringAnActionLosesItAndTheRoleIsIdleWhenTheStunEnds) {
    auto hero = Spawn(Camp::Player, 27, "Striker");
    auto enemy = Spawn(Camp::Monster, 35);
    StartFight();
    hero->GetStateMachine()->ChangeState(&quillfen::UnitIdleState::Instance());
    hero->GetTargetSelector()->SetTarget(enemy);
    hero->Tick(StepMs);
    ASSERT_TRUE(IsIn<UnitActionState>(*hero));
    const int cooldown = hero->GetAbilities().GetAttackSkill()->GetCooldown();
    ASSERT_GT(cooldown, 0);

    hero->GetProperties().isStunned = true;
    hero->Tick(StepMs);
    ASSERT_TRUE(IsIn<quillfen::UnitStunnedState>(*hero));
    EXPECT_EQ(viewSource->crossFades.back(), "Striker:Diz");
    // The interrupted animation's events no longer move the role on.
    Animate(*hero, 0.7f);
    EXPECT_TRUE(IsIn<quillfen::UnitStunnedState>(*hero));

    // The division drops the remainder and the extra step covers it: a cooldown of 100 with steps
    // of 30 would give 3 + 1 = 4 steps, 120 in all, so the cooldown has run out by the end.
    const int steps = cooldown / StepMs + 1;
    for (int i = 0; i < steps; ++i) hero->Tick(StepMs);
    EXPECT_LT(hero->GetAbilities().GetAttackSkill()->GetCooldown(), 1) << "cooldowns run during the stun";
    EXPECT_TRUE(IsIn<quillfen::UnitStunnedState>(*hero));
    hero->GetProperties().isStunned = false;
    hero->Tick(StepMs);
    EXPECT_TRUE(IsIn<quillfen::UnitIdleState>(*hero));
    // The first tick after the stun only returns the role to idle. Its target is still set and the
    // cooldown has run out, so the next tick can start a strike.
    hero->Tick(StepMs);
    EXPECT_TRUE(IsIn<UnitActionState>(*hero)) << "ready to strike again at once";
}

TEST_F(UnitStunnedState, StunnedRoleWhoseHealthIsGoneGoesStraightToTheDeadState) {
    auto hero = Spawn(Camp::Player, 27);
    hero->StartBattle();
    hero->GetProperties().isStunned = true;
    hero->Tick(StepMs);
    ASSERT_TRUE(IsIn<quillfen::UnitStunnedState>(*hero));
    // isStunned stays true here, so the next tick finds both conditions and must let the lost
    // health win over the stun.
    hero->GetProperties().SubtractCurrentValue(PropertyId::Health, 5000.0f);
    // The whole list is compared below, so the fades of the spawn and of the stun have to go
    // first.
    viewSource->crossFades.clear();
    hero->Tick(StepMs);
    EXPECT_TRUE(IsIn<quillfen::UnitDeadState>(*hero));
    EXPECT_EQ(viewSource->crossFades, std::vector<std::string>{"Hero:Dead"}) << "not through the idle state";
}

}  // namespace
}  // namespace quillfen::test
