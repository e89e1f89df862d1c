// Standby and idle: nodes at the fight's start, facing, the choice of skill,
// and one basic attack carried through by the model's animation events.
#include <gtest/gtest.h>

#include "battle/pathing/RoleNavigator.h"
#include "battle/role/DamageInfo.h"
#include "battle/role/RoleAbilities.h"
#include "battle/role/RoleProperties.h"
#include "battle/role/TargetSelector.h"
#include "battle/states/UnitActionState.h"
#include "battle/states/UnitDeadState.h"
#include "battle/states/UnitFindPathState.h"
#include "battle/states/UnitIdleState.h"
#include "battle/states/UnitStandbyState.h"
#include "battle/fx/collision/VCollisionShape.h"
#include "support/StatesFixture.h"

namespace quillfen::test {
namespace {

// A cast that costs the caster its life, inside the idle state's step.
class SelfDestructSkill : public SkillBase {
public:
    // The skill row added in SetUp refers to the class by this same text, so the two have to
    // change together.
    static constexpr std::string_view ClassName = "SelfDestructSkill";
    SelfDestructSkill() { SetKind(SkillKind::active); }
    void Cast() override {
        // Without an owner there is nobody to damage, and the cast does nothing.
        auto owner = GetOwner();
        if (!owner) return;
        // The hit names no attacker. Its amount is far above the 5000 that kills in the other
        // tests, so the caster dies while Cast is still running.
        auto info = std::make_shared<DamageInfo>(nullptr);
        info->amount = 99999.0f;
        owner->TakeDamage(info);
    }
};

// Shares its name with the state under test, which is therefore written quillfen::UnitIdleState
// here. The member enemy holds the opponent from the latest IdleRole call, and the looping tests
// replace it in each round.
class UnitIdleState : public StatesFixture {
protected:
    void SetUp() override {
        StatesFixture::SetUp();
        // SetUp runs before each test, but the factory is shared by the whole process, so the
        // class is registered once and found there afterwards.
        if (!SkillBase::Factory().IsRegistered(SelfDestructSkill::ClassName)) {
            SkillBase::Factory().Register<SelfDestructSkill>();
        }
        AddSkillRow(SkillRow("Skill_SelfDestruct", "SelfDestructSkill"));
        // The arguments are the row name, the basic attack and, where given, the special skill.
        // Doomed has its fatal skill in the basic attack's place, so an ordinary attack sets it
        // off.
        AddRoleRow(RowOf("Striker", "Skill_Strike"));
        AddRoleRow(RowOf("Caster", "Skill_Attack", "Skill_Special"));
        AddRoleRow(RowOf("Passive", "Skill_Attack", "Skill_Passive"));
        AddRoleRow(RowOf("Doomed", "Skill_SelfDestruct"));
    }

    // A role of the row on cell 27 (column 3, row 3) facing +z, already idle in a running fight.
    std::shared_ptr<RoleEntity> IdleRole(const std::string& row, int enemyCell) {
        auto role = Spawn(Camp::Player, 27, row);
        enemy = Spawn(Camp::Monster, enemyCell);
        StartFight();
        // Goes straight to idle and skips the wait of the battle start, so the caller's first Tick
        // is an idle step. The target is set last, which leaves the role with this enemy whatever
        // the steps before it chose.
        role->GetStateMachine()->ChangeState(&quillfen::UnitIdleState::Instance());
        role->GetTargetSelector()->SetTarget(enemy);
        return role;
    }

    static int Casts(const std::shared_ptr<SkillBase>& skill) {
        // A result of -1 means that the skill is missing or is not a TestAttackSkill, which keeps
        // it apart from 0, a test skill that was not cast.
        auto* test = dynamic_cast<TestAttackSkill*>(skill.get());
        return test ? test->casts : -1;
    }

    std::shared_ptr<RoleEntity> enemy;
};

TEST_F(UnitIdleState, StandbyHoldsNoNodeUntilTheFightStarts) {
    auto role = Spawn(Camp::Player, 10);
    EXPECT_TRUE(IsIn<UnitStandbyState>(*role));
    EXPECT_EQ(board->GetRoleAtCell(10), nullptr);
    role->StartBattle();
    // Leaving standby is what takes the cell, so the role is found on the board without a single
    // Tick.
    EXPECT_EQ(board->GetRoleAtCell(10), role);
    EXPECT_EQ(role->GetNavigator()->GetCellIndex(), 10);
}

TEST_F(UnitIdleState, RespawnAfterDeathSwitchesTheCollisionShapeBackOn) {
    auto role = Spawn(Camp::Player, 10);
    role->StartBattle();
    role->TakeDamage(Hit(nullptr, 5000.0f));
    ASSERT_FALSE(role->GetCollisionShape()->enable);
    // Spawns the same object again after its death, so whatever the dead state switched off has to
    // be set back by Spawn itself.
    role->Spawn(fight, board->CellToWorld(10), engine::Quaternion::Identity());
    EXPECT_TRUE(IsIn<UnitStandbyState>(*role));
    EXPECT_TRUE(role->GetCollisionShape()->enable);
    EXPECT_FALSE(role->IsDead());
}

TEST_F(UnitIdleState, FacedTargetIsStruckOnlyAtTheAttackPointAndTheActionEndsAtActionDone) {
    auto role = IdleRole("Striker", 35);  // straight ahead, one cell
    const float health = enemy->GetCurrentValue(PropertyId::Health);
    role->Tick(StepMs);
    ASSERT_TRUE(IsIn<UnitActionState>(*role)) << "a target straight ahead is acted on in the same step";
    EXPECT_EQ(viewSource->crossFades.back(), "Striker:Attack");

    // The four pieces add up to 0.29, 0.31, 0.59 and 0.61 s, so each event is checked just before
    // and just after its time.
    Animate(*role, 0.29f);
    EXPECT_EQ(enemy->GetCurrentValue(PropertyId::Health), health);
    Animate(*role, 0.02f);
    EXPECT_EQ(enemy->GetCurrentValue(PropertyId::Health), health - 100.0f) << "the hit lands at 0.3 s";
    EXPECT_TRUE(IsIn<UnitActionState>(*role));
    Animate(*role, 0.28f);
    EXPECT_TRUE(IsIn<UnitActionState>(*role));
    Animate(*role, 0.02f);
    EXPECT_TRUE(IsIn<quillfen::UnitIdleState>(*role)) << "ActionDone at 0.6 s hands the role back";
    EXPECT_EQ(viewSource->crossFades.back(), "Striker:Ground");
}

TEST_F(UnitIdleState, ActionEntrySnapsOntoTheCellOnlyBeyondATenthOfAUnitAndFacesTheTarget) {
    struct Case {
        float offset;
        bool snapped;
    };
    for (const Case c : {Case{0.05f, false}, Case{0.5f, true}}) {
        SCOPED_TRACE(c.offset);
        // Takes the roles of the previous round out of the fight, so they are neither started
        // again nor picked as targets.
        fight.playerRoles.clear();
        fight.monsterRoles.clear();
        auto role = IdleRole("Hero", 35);
        LogicTransformLerp& transform = role->GetLogicGameObject()->GetTransform();
        const engine::Vector3 cell = board->CellToWorld(27);
        const engine::Vector3 off = cell + engine::Vector3{c.offset, 0.0f, 0.0f};
        transform.SetPosition(off);
        // The change of state runs the entry alone, with no Tick, so the position and facing
        // checked next are its work. An offset of 0.05 stays as it is, and one of 0.5 is pulled
        // back to the centre of the cell.
        role->GetStateMachine()->ChangeState(&UnitActionState::Instance());
        EXPECT_EQ(transform.GetPosition(), c.snapped ? cell : off);
        // Measured from where the role stands after the entry, because the direction to the enemy
        // differs slightly when it was not snapped.
        const engine::Vector3 toTarget = (enemy->GetPosition() - transform.GetPosition()).Normalized();
        EXPECT_NEAR(engine::Vector3::Dot(transform.GetForward(), toTarget), 1.0f, 1e-5f);
        // Both cells must be free again before the next round spawns on them.
        board->ReleaseRoleNode(*role);
        board->ReleaseRoleNode(*enemy);
    }
}

TEST_F(UnitIdleState, TargetBesideCostsExactlyOneStepOfTurning) {
    auto role = IdleRole("Hero", 28);  // to the right
    // The enemy is at a right angle, dot 0, so this step goes into turning and no skill is cast.
    // The whole quarter turn is done at once, which lets the next step attack.
    role->Tick(StepMs);
    EXPECT_TRUE(IsIn<quillfen::UnitIdleState>(*role));
    EXPECT_EQ(Casts(role->GetAbilities().GetAttackSkill()), 0);
    const engine::Vector3 forward = role->GetLogicGameObject()->GetTransform().GetForward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-5f);
    role->Tick(StepMs);
    EXPECT_TRUE(IsIn<UnitActionState>(*role));
    EXPECT_EQ(Casts(role->GetAbilities().GetAttackSkill()), 1);
}

TEST_F(UnitIdleState, TargetWithinTheDotThresholdIsFacedAlready) {
    struct Case {
        engine::Vector3 offset;  // from the role, which faces +z
        bool acts;
    };
    // dot 0.949 (about 18 degrees off) is faced; dot 0.894 (about 27 degrees) costs a turn first.
    for (const Case c : {Case{{0.5f, 0.0f, 1.5f}, true}, Case{{0.5f, 0.0f, 1.0f}, false}}) {
        SCOPED_TRACE(c.offset.x / c.offset.z);
        fight.playerRoles.clear();
        fight.monsterRoles.clear();
        auto role = IdleRole("Hero", 63);
        // Moves the enemy's transform alone; its cell on the board stays 63. The case that must
        // turn is also the nearer one, about 1.12 units against 1.58, so its missing cast is due
        // to the angle and not to the range.
        enemy->GetLogicGameObject()->GetTransform().SetPosition(role->GetPosition() + c.offset);
        role->Tick(StepMs);
        EXPECT_EQ(IsIn<UnitActionState>(*role), c.acts);
        EXPECT_EQ(Casts(role->GetAbilities().GetAttackSkill()), c.acts ? 1 : 0);
        board->ReleaseRoleNode(*role);
        board->ReleaseRoleNode(*enemy);
    }
}

// One line of the table below: the state of both skills before a single idle step, and the casts
// expected after it. The cast fields use the values of Casts, so -1 stands for a special that is
// no test skill.
struct SkillChoice {
    const char* row;
    float power;
    int specialCooldown;
    int attackCooldown;
    int specialCasts;
    int attackCasts;
};

TEST_F(UnitIdleState, SpecialSkillGoesFirstWhenItIsReady) {
    const SkillChoice cases[] = {
        {"Caster", 100.0f, 0, 0, 1, 0},    // ready: special, not the basic attack
        {"Caster", 99.9f, 0, 0, 0, 1},     // Power short
        {"Caster", 100.0f, 1, 0, 0, 1},    // 1 ms of cooldown left
        {"Passive", 100.0f, 0, 0, -1, 1},  // a passive special is never cast here
        {"Caster", 100.0f, 1, 1, 0, 0},    // both cooling down: stays idle
    };
    for (const SkillChoice& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " power " + std::to_string(c.power));
        fight.playerRoles.clear();
        fight.monsterRoles.clear();
        // Each case gets a new role, so Power, cooldowns and cast counts do not carry over from
        // the one before.
        auto role = IdleRole(c.row, 35);
        role->GetProperties().AddCurrentValue(PropertyId::Power, c.power);
        role->GetAbilities().GetActiveSkill()->SetCooldown(c.specialCooldown);
        role->GetAbilities().GetAttackSkill()->SetCooldown(c.attackCooldown);
        role->Tick(StepMs);
        EXPECT_EQ(Casts(role->GetAbilities().GetActiveSkill()), c.specialCasts);
        EXPECT_EQ(Casts(role->GetAbilities().GetAttackSkill()), c.attackCasts);
        // Compared with > 0 because the passive special reports -1, which must not count as a
        // cast.
        const bool cast = c.specialCasts > 0 || c.attackCasts > 0;
        EXPECT_EQ(IsIn<UnitActionState>(*role), cast);
        EXPECT_EQ(IsIn<quillfen::UnitIdleState>(*role), !cast);
        // Takes both roles down before the next case, which spawns on cells 27 and 35 again.
        role->Despawn();
        role->UnregisterRandomRolls();
        enemy->Despawn();
        enemy->UnregisterRandomRolls();
        board->ReleaseRoleNode(*role);
        board->ReleaseRoleNode(*enemy);
    }
}

TEST_F(UnitIdleState, DeadTargetIsReplacedByAnEnemyInRangeElseTheRoleLooksForAPath) {
    auto role = IdleRole("Hero", 35);
    auto second = Spawn(Camp::Monster, 36);
    // Cell 36 is diagonal to the role on 27, one column and one row away, so this enemy is in
    // range once the first is dead.
    second->StartBattle();
    enemy->TakeDamage(Hit(nullptr, 5000.0f));
    // The fight's pass takes the dead out of their camp list.
    std::erase(fight.monsterRoles, enemy);
    // The role is ticked on its own, without the fight's pass, which is why the dead enemy had to
    // be erased by hand above.
    role->Tick(StepMs);
    EXPECT_EQ(role->GetTargetSelector()->GetTarget(), second);
    EXPECT_TRUE(IsIn<quillfen::UnitIdleState>(*role)) << "the new target is acted on from the next step";
    second->TakeDamage(Hit(nullptr, 5000.0f));
    std::erase(fight.monsterRoles, second);
    // No living enemy is left to take over, so this step ends in the search for a path.
    role->Tick(StepMs);
    EXPECT_TRUE(IsIn<UnitFindPathState>(*role));
}

// The cast runs inside the idle step; when it kills the caster, the dead state
// entered inside it stands and the role is not put into the action state.
TEST_F(UnitIdleState, CastThatKillsItsOwnCasterLeavesItInTheDeadState) {
    auto role = IdleRole("Doomed", 35);
    // The first step already casts, since the enemy stands straight ahead. The caster is dead when
    // Cast returns, and a change to the action state after that would overwrite the dead state.
    role->Tick(StepMs);
    EXPECT_TRUE(role->IsDead());
    EXPECT_TRUE(IsIn<quillfen::UnitDeadState>(*role));
    // A routine must still be present, since a dead role needs it to count down to the end of its
    // death.
    ASSERT_NE(role->stateRoutine, nullptr);
}

}  // namespace
}  // namespace quillfen::test
