// State changes made while another state change is running: inside a dying
// role's dead-state entry (its buffs are removed there), and inside the
// animation event that ends an action.
#include <gtest/gtest.h>

#include <functional>

#include "battle/role/BuffBase.h"
#include "battle/role/RoleAbilities.h"
#include "battle/role/TargetSelector.h"
#include "battle/states/DeathRoutine.h"
#include "battle/states/UnitActionState.h"
#include "battle/states/UnitDeadState.h"
#include "battle/states/UnitIdleState.h"
#include "support/StatesFixture.h"

namespace quillfen::test {
namespace {

// A buff that runs a scripted action when it is taken off its role.
class PartingBuff : public BuffBase {
public:
    static constexpr std::string_view ClassName = "PartingBuff";
    static inline std::function<void()> onRemove;

protected:
    void OnRemove(bool /*replaced*/) override {
        if (onRemove) onRemove();
    }
};

class StateNesting : public StatesFixture {
protected:
    void SetUp() override {
        StatesFixture::SetUp();
        if (!BuffBase::Factory().IsRegistered(PartingBuff::ClassName)) BuffBase::Factory().Register<PartingBuff>();
        AddBuffRow(BuffRow("Buff_Parting", "Parting", "PartingBuff", 0.0f));
        AddRoleRow(RowOf("Striker", "Skill_Strike"));
    }
    void TearDown() override {
        PartingBuff::onRemove = nullptr;
        StatesFixture::TearDown();
    }
};

TEST_F(StateNesting, DeathEntryThatKillsAnotherRoleFinishesAfterTheInnerDeath) {
    auto first = Spawn(Camp::Player, 20);
    auto second = Spawn(Camp::Player, 21);
    StartFight();
    first->AddBuff(BuffBase::Create("Buff_Parting"));
    bool firstWasMidEntry = false;
    PartingBuff::onRemove = [&] {
        // The first role is dead already but its entry has not spawned its effect yet.
        firstWasMidEntry = first->IsDead() && effects->spawned.empty();
        second->TakeDamage(Hit(nullptr, 5000.0f));
    };

    first->TakeDamage(Hit(nullptr, 5000.0f));

    EXPECT_TRUE(firstWasMidEntry);
    for (const auto& role : {first, second}) {
        EXPECT_TRUE(IsIn<quillfen::UnitDeadState>(*role));
        EXPECT_NE(dynamic_cast<DeathRoutine*>(role->stateRoutine.get()), nullptr);
    }
    ASSERT_EQ(effects->spawned.size(), 2u);
    EXPECT_EQ(effects->spawned[0]->position, second->GetPosition()) << "the inner death spawns first";
    EXPECT_EQ(effects->spawned[1]->position, first->GetPosition());
    EXPECT_EQ(board->GetRoleAtCell(20), nullptr);
    EXPECT_EQ(board->GetRoleAtCell(21), nullptr);
}

TEST_F(StateNesting, FightDecidedInsideADeathEntrySkipsTheDyingRoleOnly) {
    auto hero = Spawn(Camp::Player, 20);
    auto last = Spawn(Camp::Monster, 44);
    StartFight();
    last->AddBuff(BuffBase::Create("Buff_Parting"));
    PartingBuff::onRemove = [&] { EndFight(Camp::Player); };

    last->TakeDamage(Hit(nullptr, 5000.0f));

    EXPECT_TRUE(IsIn<quillfen::UnitDeadState>(*last)) << "already dead when the telegram arrives";
    EXPECT_TRUE(IsIn<quillfen::UnitIdleState>(*hero));
    // "Dead" comes before the buffs are removed; the winner goes idle and cheers inside that removal.
    const std::vector<std::string> tail(viewSource->crossFades.end() - 3, viewSource->crossFades.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"Hero:Dead", "Hero:Ground", "Hero:Cheer"}));
    // The dying role's entry went on after the telegram: its node is free and its routine set.
    EXPECT_EQ(board->GetRoleAtCell(44), nullptr);
    EXPECT_NE(dynamic_cast<DeathRoutine*>(last->stateRoutine.get()), nullptr);
}

TEST_F(StateNesting, ActionDoneInsideTheAnimationEventEntersIdleAtOnceAndTheNextStepActs) {
    auto hero = Spawn(Camp::Player, 27, "Striker");
    auto enemy = Spawn(Camp::Monster, 35);
    StartFight();
    hero->GetStateMachine()->ChangeState(&quillfen::UnitIdleState::Instance());
    hero->GetTargetSelector()->SetTarget(enemy);
    hero->Tick(StepMs);
    ASSERT_TRUE(IsIn<UnitActionState>(*hero));
    Animate(*hero, 0.6f);  // both events in one long frame, in clip order
    EXPECT_TRUE(IsIn<quillfen::UnitIdleState>(*hero)) << "between logic steps";
    EXPECT_EQ(enemy->GetCurrentValue(PropertyId::Health), 900.0f);
    hero->GetAbilities().GetAttackSkill()->SetCooldown(0);
    hero->Tick(StepMs);
    EXPECT_TRUE(IsIn<UnitActionState>(*hero));
}

}  // namespace
}  // namespace quillfen::test
