// The dead state: the entry inside the killing hit, the 60 + 120 step death
// routine with its frame-time sink, and the fight taking the body away.
#include <gtest/gtest.h>

#include "battle/role/BuffBase.h"
#include "battle/role/RoleAbilities.h"
#include "battle/role/StateRoutine.h"
#include "battle/states/DeathRoutine.h"
#include "battle/states/UnitDeadState.h"
#include "battle/fx/collision/VCollisionShape.h"
#include "support/StatesFixture.h"

namespace quillfen::test {
namespace {

// Checks what a killing hit leaves behind and how the body is then counted down. TakeDamage enters
// the dead state and runs the death hooks before it returns. After that each Tick is one step of
// the routine: calls 1 to 60 leave the body lying, 61 to 180 sink it and 181 marks the death as
// done. The victim is a fixture member because the hook takes no arguments and still has to
// inspect it.
class UnitDeadState : public StatesFixture {
protected:
    void SetUp() override {
        StatesFixture::SetUp();
        AddBuffRow(BuffRow("Buff_Guard", "Guard", "TestStatBuff", 0.0f));
    }

public:
    // What the death hooks find when they run.
    void OnDeath() {
        ASSERT_TRUE(victim->IsDead());
        seen.push_back(!victim->GetCollisionShape()->enable);
        seen.push_back(victim->GetAbilities().GetBuffCount() == 0);
        // Step 0 means that the routine is in place but has not been ticked yet.
        auto* routine = dynamic_cast<DeathRoutine*>(victim->stateRoutine.get());
        seen.push_back(routine && routine->GetStep() == 0);
        // The size is tested first, which keeps the index off an empty list and also rejects a
        // second effect.
        seen.push_back(effects->spawned.size() == 1 && effects->spawned[0]->path == "Prefab/VFX/VFX_Death");
        seen.push_back(board->GetRoleAtCell(20) == nullptr);
    }

protected:
    std::shared_ptr<RoleEntity> victim;
    std::vector<bool> seen;
};

TEST_F(UnitDeadState, KillingHitRunsTheWholeEntryBeforeTheDeathHooks) {
    victim = Spawn(Camp::Player, 20);
    victim->StartBattle();
    victim->AddBuff(BuffBase::Create("Buff_Guard"));
    ASSERT_EQ(victim->GetAbilities().GetBuffCount(), 1u);
    // This line needs OnDeath to be public: a test body is a class derived from the fixture, and
    // C++ does not let it form a pointer to a protected member through the base class name.
    victim->onDeath.Add(CallbackList<void()>::Callback(this, &UnitDeadState::OnDeath));
    victim->TakeDamage(Hit(nullptr, 5000.0f));
    // Five entries also show that the hook ran exactly once: no run would leave the list empty,
    // and two would leave ten.
    EXPECT_EQ(seen, std::vector<bool>(5, true));
    EXPECT_TRUE(IsIn<quillfen::UnitDeadState>(*victim));
    EXPECT_EQ(viewSource->crossFades.back(), "Hero:Dead");
}

TEST_F(UnitDeadState, BodyLiesSixtyStepsSinksOneHundredTwentyByTheLogicStepAndIsDoneAtTheNext) {
    victim = Spawn(Camp::Player, 20);
    victim->StartBattle();
    victim->TakeDamage(Hit(nullptr, 5000.0f));
    const LogicTransformLerp& transform = victim->GetLogicGameObject()->GetTransform();
    const engine::Vector3 lying = transform.GetPosition();
    const engine::Quaternion rotation = transform.GetRotation();
    // The sink is the same at every frame rate: 0.5 a second on the 33 ms step.
    frameTime = 1.0f / 144.0f;

    for (int call = 1; call <= 60; ++call) victim->Tick(1);  // counted in steps, not milliseconds
    EXPECT_EQ(transform.GetPosition(), lying);
    // Each call lowers the body by 0.5 * 0.033 = 0.0165, about 1.98 in total. Measured by the
    // 1/144 s frame it would be about 0.0035 a call.
    for (int call = 61; call <= 180; ++call) {
        victim->Tick(StepMs);
        if (call == 61) {
            EXPECT_FLOAT_EQ(transform.GetPosition().y, lying.y - 0.5f * 0.033f);
        }
    }
    EXPECT_FALSE(victim->IsDeathDone());
    const engine::Vector3 sunk = transform.GetPosition();
    EXPECT_EQ(sunk.x, lying.x);
    EXPECT_EQ(sunk.z, lying.z);
    float expected = lying.y;
    // Repeated addition rounds the way a step-by-step sink does, so the check can ask for exact
    // equality; a single multiplication could differ in the last bits.
    for (int step = 0; step < 120; ++step) expected += -1.0f * (0.5f * 0.033f);
    EXPECT_EQ(sunk.y, expected);
    EXPECT_EQ(transform.GetRotation(), rotation);
    victim->Tick(StepMs);
    EXPECT_TRUE(victim->IsDeathDone());
    EXPECT_EQ(victim->stateRoutine, nullptr);
    EXPECT_EQ(transform.GetPosition(), sunk);
}

TEST_F(UnitDeadState, FightMovesTheBodyToTheDeadListAndDespawnsItWhenDone) {
    victim = Spawn(Camp::Player, 20);
    Spawn(Camp::Player, 21);
    Spawn(Camp::Monster, 60);
    StartFight();
    victim->TakeDamage(Hit(nullptr, 5000.0f));
    LogicStep();  // moved to the dead list and, in the same pass, its first death step
    ASSERT_EQ(fight.deadRoles.size(), 1u);
    for (int step = 2; step <= 180; ++step) LogicStep();
    EXPECT_FALSE(victim->IsDeathDone());
    LogicStep();
    EXPECT_TRUE(victim->IsDeathDone());
    EXPECT_NE(victim->GetLogicGameObject(), nullptr);
    const int released = viewSource->releases;
    // The step that completes the routine leaves the view in place. This next one, the 182nd after
    // the hit, releases it and empties the dead list.
    LogicStep();
    EXPECT_EQ(victim->GetLogicGameObject(), nullptr);
    EXPECT_EQ(viewSource->releases, released + 1);
    EXPECT_TRUE(fight.deadRoles.empty());
}

TEST_F(UnitDeadState, RoutineOfARoleThatLostItsViewStillCountsDown) {
    victim = Spawn(Camp::Player, 20);
    victim->StartBattle();
    victim->TakeDamage(Hit(nullptr, 5000.0f));
    // The routine began while the view existed and loses it here, so the sinking calls have
    // nothing to lower but must still be counted.
    victim->Despawn();
    for (int call = 1; call <= 180; ++call) victim->Tick(StepMs);
    EXPECT_FALSE(victim->IsDeathDone());
    victim->Tick(StepMs);
    EXPECT_TRUE(victim->IsDeathDone());
}

}  // namespace
}  // namespace quillfen::test
