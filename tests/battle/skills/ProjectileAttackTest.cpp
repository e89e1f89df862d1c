// The homing and the splash basic attacks: the launch at the attack point, the
// flight on the 33 ms step, the hit at the arrival with the values of the
// launch, and the splash around the attacker.
#include "battle/skills/SkillHookLog.h"
#include "battle/skills/core/HomingLaunch.h"
#include "battle/skills/core/ProjectileAttack.h"
#include "battle/skills/core/SkillDataError.h"
#include "battle/skills/core/SputteringAttack.h"
#include "support/SkillFixture.h"

namespace quillfen::test {
namespace {

// Fixture for attacks whose hit comes later than their attack point. Each test has two moments to
// check: right after Shoot, when only the launch has happened, and after StepUntilLanded, when the
// hit is resolved. Changes made between the two show which values were fixed at the launch.
class ProjectileAttackTest : public SkillFixture {
protected:
    void SetUp() override {
        SkillFixture::SetUp();
        AddPrefab("Prefab/Projectile/Arrow");
        AddSkillRow(SkillRow("Arrow", "ProjectileAttack", 1, 0, "Prefab/Projectile/Arrow"));
        // A fire skill. The last two parameters are the splash damage as a share of the attack and
        // the splash radius; BadShell below has text in place of that share.
        AddSkillRow(SkillRow("Shell", "SputteringAttack", 1, 1, "Prefab/Projectile/Arrow;0;0.35;1.5"));
        AddSkillRow(SkillRow("BadShell", "SputteringAttack", 1, 0, "Prefab/Projectile/Arrow;0;x"));
        for (const char* id : {"Archer", "Gunner", "BadGunner"}) {
            RoleRowBuilder spec;
            spec.id = id;
            spec.attackRange = 6.0f;
            // The id is turned into a string for the comparison, because == on two character
            // pointers would compare addresses and not the text.
            spec.attackSkillId = std::string(id) == "Archer"   ? "Arrow"
                                 : std::string(id) == "Gunner" ? "Shell"
                                                               : "BadShell";
            AddRoleRow(spec);
        }
        RoleRowBuilder dummy;
        dummy.id = "Dummy";
        dummy.dodge = 90.0f;
        AddRoleRow(dummy);
    }

    void Pair(const std::string& row, engine::Vector3 targetAt = {4.0f, 0.0f, 0.0f},
              const std::string& targetRow = "Hero") {
        attacker = SpawnRole(Camp::Player, {}, row);
        target = SpawnRole(Camp::Monster, targetAt, targetRow);
        attacker->GetTargetSelector()->SetTarget(target);
        // The log is connected here for each test, with the target's own hooks included.
        hooks.Watch(*attacker->GetAbilities().GetAttackSkill(), target.get());
    }
    void Shoot() {
        attacker->CastAttack();
        Raise(attacker, "AttackPoint");
    }

    std::shared_ptr<RoleEntity> attacker;
    std::shared_ptr<RoleEntity> target;
    SkillHookLog hooks;
};

TEST_F(ProjectileAttackTest, LaunchesAtTheAttackPointAndHitsAtTheArrival) {
    Pair("Archer");
    Shoot();
    ASSERT_EQ(Flying().size(), 1u);
    const auto shot = Flying()[0];
    const auto view = shot->logicTransform.lock();
    ASSERT_TRUE(view);
    // The shot starts half a unit above the attacker's position, not at the ground.
    EXPECT_EQ(view->GetPosition(), (engine::Vector3{0.0f, 0.5f, 0.0f}));
    // For unit quaternions a dot product of 1 means the same rotation, which allows for rounding
    // better than comparing the four parts.
    EXPECT_FLOAT_EQ(engine::Quaternion::Dot(view->GetRotation(), HomingLaunch::Pitch()), 1.0f)
        << "the attacker's facing pitched 45 degrees up";
    EXPECT_EQ(shot->speed, 9.0f);
    EXPECT_EQ(shot->endEffectPath, "Prefab/VFX/Hit");
    EXPECT_EQ(hooks.order, (std::vector<std::string>{"attack"})) << "nothing of the hit at the launch";
    // The interval runs from the launch. Started at the arrival, it would make an attack on a
    // distant target slower than one on a near target.
    EXPECT_EQ(AttackOf<ProjectileAttack>(attacker)->GetCooldown(), 1000) << "the closing step ran at the launch";
    EXPECT_EQ(attacker->GetAnimEventHandlers()["AttackPoint"].Count(), 1u);

    // Raising the attack during the flight changes nothing: the record was made at the launch.
    attacker->GetProperties().AddValue(PropertyId::Attack, 500.0f);
    Step();
    EXPECT_FLOAT_EQ(Health(target), 1000.0f) << "the flight starts in the next logic step";
    EXPECT_GT(StepUntilLanded(), 0);
    // The record keeps the attack of 100 from the launch. Reading it now would give 600 and leave
    // 400.
    EXPECT_FLOAT_EQ(Health(target), 900.0f);
    EXPECT_EQ(hooks.order, (std::vector<std::string>{"attack", "before", "targetHit", "damaged", "hit", "after"}));
    EXPECT_EQ(SpawnCount("Prefab/VFX/Hit"), 1) << "at the target; the end effect comes from the projectile";
    EXPECT_FLOAT_EQ(Power(attacker), 10.0f);
}

TEST_F(ProjectileAttackTest, NothingIsLaunchedWithoutALivingTargetInTheScene) {
    Pair("Archer");
    // Two ways to have nobody to shoot at: no target at all, then one that is alive but out of the
    // scene. Each still raises onAttack and pays the interval.
    attacker->GetTargetSelector()->SetTarget(nullptr);
    Shoot();
    target->Despawn();  // alive but off the board: nothing to home on
    attacker->GetTargetSelector()->SetTarget(target);
    attacker->CastAttack();
    Raise(attacker, "AttackPoint");
    EXPECT_TRUE(Flying().empty());
    EXPECT_EQ(hooks.Count("attack"), 2);
    EXPECT_EQ(AttackOf<ProjectileAttack>(attacker)->GetCooldown(), 1000);
}

TEST_F(ProjectileAttackTest, ATargetThatDiesInFlightTakesNothing) {
    Pair("Archer");
    Shoot();
    target->SetDead(true);
    StepUntilLanded();
    // The projectile finishes its flight, but the dead target ends the hit before "before" runs.
    // Health stays at 1000 because SetDead does not touch it.
    EXPECT_EQ(hooks.order, (std::vector<std::string>{"attack"}));
    EXPECT_FLOAT_EQ(Health(target), 1000.0f);
}

TEST_F(ProjectileAttackTest, TheShotOfAnAttackerThatDiedStillLands) {
    Pair("Archer");
    Shoot();
    // The hit has no attacker, so nothing answers it. The shot must not depend on its shooter
    // being alive when it lands.
    attacker->TakeDamage(Hit(nullptr, 5000.0f));
    ASSERT_TRUE(attacker->IsDead());
    StepUntilLanded();
    EXPECT_FLOAT_EQ(Health(target), 900.0f);
}

TEST_F(ProjectileAttackTest, ShotsInFlightAreIndependent) {
    Pair("Archer");
    auto second = SpawnRole(Camp::Monster, {0.0f, 0.0f, 3.0f});
    Shoot();
    // The selector changes while the first shot is in the air. Each shot keeps the target of its
    // own launch, so both roles lose 100, not one of them 200.
    attacker->GetTargetSelector()->SetTarget(second);
    Shoot();
    EXPECT_EQ(Flying().size(), 2u);
    StepUntilLanded();
    EXPECT_FLOAT_EQ(Health(target), 900.0f);
    EXPECT_FLOAT_EQ(Health(second), 900.0f);
}

TEST_F(ProjectileAttackTest, SplashHitsEnemiesAroundTheAttackerOnly) {
    Pair("Gunner", {4.0f, 0.0f, 0.0f});
    attacker->GetProperties().AddValue(PropertyId::magicFirePerc, 0.5f);
    // The splash is centred on the attacker, not on the target. An enemy exactly 1.5 away is still
    // hit, while nearTarget, half a unit from the main target, is 4.5 from the attacker and takes
    // nothing.
    auto atRadius = SpawnRole(Camp::Monster, {1.5f, 0.0f, 0.0f});
    auto nearTarget = SpawnRole(Camp::Monster, {4.5f, 0.0f, 0.0f});
    auto above = SpawnRole(Camp::Monster, {1.0f, 1.2f, 0.0f});  // 1.56 away: height counts
    auto dead = SpawnRole(Camp::Monster, {0.5f, 0.0f, 0.0f});
    dead->SetDead(true);
    auto ally = SpawnRole(Camp::Player, {0.5f, 0.0f, 0.0f});
    Shoot();
    StepUntilLanded();
    EXPECT_FLOAT_EQ(Health(target), 850.0f) << "the main hit in fire with its bonus";
    // The splash is 100 x 0.35 = 35. It leaves out the skill's fire type and its bonus, which
    // would make it 52.5.
    EXPECT_FLOAT_EQ(Health(atRadius), 965.0f) << "35 plain physical, no bonus";
    EXPECT_FLOAT_EQ(Health(nearTarget), 1000.0f);
    EXPECT_FLOAT_EQ(Health(above), 1000.0f);
    EXPECT_FLOAT_EQ(Health(dead), 1000.0f);
    EXPECT_FLOAT_EQ(Health(ally), 1000.0f);
    EXPECT_FLOAT_EQ(Health(attacker), 1000.0f);
    EXPECT_EQ(hooks.Count("hit"), 2) << "once for the landed hit, once after the splash";
    EXPECT_EQ(hooks.Count("targetHit"), 1) << "a splash hit has no hit check";
}

TEST_F(ProjectileAttackTest, SplashFollowsADodgedOrKillingMainHit) {
    Pair("Gunner", {4.0f, 0.0f, 0.0f}, "Dummy");
    auto bystander = SpawnRole(Camp::Monster, {1.0f, 0.0f, 0.0f});
    // The draw of 0 makes the Dummy dodge the main hit, and the splash still follows.
    ScriptRaw({ForValue(0.0f)});
    Shoot();
    StepUntilLanded();
    EXPECT_FLOAT_EQ(Health(target), 1000.0f);
    EXPECT_FLOAT_EQ(Health(bystander), 965.0f);
    // The dodged hit itself raises no onHit. The one counted here is the closing call after the
    // splash, so handlers of onHit also run for an attack whose target dodged.
    EXPECT_EQ(hooks.Count("hit"), 1);
}

TEST_F(ProjectileAttackTest, SplashIsSkippedWhenTheAttackerLeftTheScene) {
    Pair("Gunner");
    auto bystander = SpawnRole(Camp::Monster, {1.0f, 0.0f, 0.0f});
    Shoot();
    // The attacker is taken off the board while the shot flies, so its position is no longer there
    // when the splash looks for a centre.
    attacker->Despawn();
    StepUntilLanded();
    EXPECT_FLOAT_EQ(Health(target), 900.0f) << "the main hit is still resolved";
    EXPECT_FLOAT_EQ(Health(bystander), 1000.0f) << "no centre to splash around";
    EXPECT_EQ(hooks.Count("hit"), 2) << "the closing onHit still runs";
}

TEST_F(ProjectileAttackTest, SplashOfATargetDeadInFlightIsNothing) {
    Pair("Gunner");
    auto bystander = SpawnRole(Camp::Monster, {1.0f, 0.0f, 0.0f});
    Shoot();
    // Unlike a dodge, a target that died in flight ends the whole arrival: no splash and no
    // closing onHit, although the bystander is within the radius.
    target->SetDead(true);
    StepUntilLanded();
    EXPECT_FLOAT_EQ(Health(bystander), 1000.0f);
    EXPECT_EQ(hooks.Count("hit"), 0);
}

TEST_F(ProjectileAttackTest, BadSplashParametersStopTheAttackPoint) {
    Pair("BadGunner");
    attacker->CastAttack();
    // The error is thrown through the raised event to its caller, unlike in the passives, which
    // log a bad parameter and stay off. It comes before the launch, so no shot is left in the air.
    EXPECT_THROW(Raise(attacker, "AttackPoint"), SkillDataError);
    EXPECT_TRUE(Flying().empty());
    EXPECT_EQ(hooks.Count("attack"), 1) << "the parameters are read after onAttack";
}

}  // namespace
}  // namespace quillfen::test
