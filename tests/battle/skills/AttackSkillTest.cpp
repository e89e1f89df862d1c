// The basic attack: its interval, the cast, the melee strike on the 33 ms step
// with scripted animation events, and one hit's dodge, critical, Power, life
// steal and hooks.
#include <limits>

#include "battle/skills/SkillHookLog.h"
#include "battle/skills/core/AttackSkill.h"
#include "battle/skills/core/MeleeAttack.h"
#include "core/EventIds.h"
#include "support/SkillFixture.h"

namespace quillfen::test {
namespace {

// One row of the table: the base value, the bonus added to 1, and the interval in milliseconds.
// attackSpeed counts seconds per attack, so a larger value means slower attacks.
struct IntervalCase {
    float attackSpeed;
    float perc;
    int expected;
};

TEST(AttackInterval, FollowsAttackSpeedWithItsFloorAndEvenHalves) {
    constexpr int Max = std::numeric_limits<int>::max();
    // The expected values follow 1000 x attackSpeed / (1 + perc), rounded: 0.9 with 0.3 gives 900
    // / 1.3 = 692.3, so 692. A bonus of 2.0 would give 333 and is lifted to the floor of 400.
    // 812.5 goes to the even neighbour 812, where ordinary rounding would give 813. With
    // -0.9999999 the quotient is far beyond an int and must end at Max, not overflow. The last row
    // shows that a zero base gives 0 even with a bonus of -1, under the floor.
    const IntervalCase cases[] = {
        {1.0f, 0.0f, 1000},
        {1.0f, 0.2f, 833},
        {1.0f, 1.5f, 400},
        {1.0f, 2.0f, 400},
        {1.0f, -0.5f, 2000},
        {1.2f, 0.5f, 800},
        {0.9f, 0.3f, 692},
        {0.8125f, 0.0f, 812},
        // A bonus at or below -1 stops the attacks instead of giving a nonsense interval.
        {1.0f, -1.0f, Max},
        {1.0f, -3.0f, Max},
        {1.0f, -0.9999999f, Max},
        {0.0f, -1.0f, 0},
    };
    for (const IntervalCase& c : cases) {
        // EXPECT lets the remaining rows run after a mismatch, and the printed inputs tell which
        // row failed, since each one reports the same source line.
        EXPECT_EQ(AttackSkill::AttackInterval(c.attackSpeed, c.perc), c.expected) << c.attackSpeed << " " << c.perc;
    }
}

// Fixture for one attacker and one target that fight with the melee skill. Nothing here plays a
// real animation: a test casts and then raises the animation events itself, so it decides when,
// and whether, the strike happens.
class AttackSkillTest : public SkillFixture {
protected:
    // Both roles use the same skill row and differ in their defence. The Dummy's dodge of 90 lets
    // a scripted draw turn the hit into a dodge.
    void SetUp() override {
        SkillFixture::SetUp();
        AddSkillRow(SkillRow("Melee", "MeleeAttack"));
        RoleRowBuilder fighter;
        fighter.id = "Fighter";
        fighter.attackSkillId = "Melee";
        AddRoleRow(fighter);
        RoleRowBuilder dummy;
        dummy.id = "Dummy";
        dummy.health = 100000;
        dummy.dodge = 90.0f;
        dummy.attackSkillId = "Melee";
        AddRoleRow(dummy);
    }

    // Call this first in a test: it fills attacker, target and skill, and the skill finds its
    // victim through the selector set here. The attacker stands at the origin, one unit from the
    // default target.
    void Pair(engine::Vector3 targetAt = {1.0f, 0.0f, 0.0f}, const std::string& targetRow = "Fighter") {
        attacker = SpawnRole(Camp::Player, {}, "Fighter");
        target = SpawnRole(Camp::Monster, targetAt, targetRow);
        attacker->GetTargetSelector()->SetTarget(target);
        skill = AttackOf<MeleeAttack>(attacker);
        ASSERT_NE(skill, nullptr);
    }
    // A whole attack: cast, then the animation's two events.
    void Attack() {
        // The strike happens inside the AttackPoint event, so health, Power and hooks can be read
        // as soon as this returns, without a logic step.
        attacker->CastAttack();
        Raise(attacker, "AttackPoint");
        Raise(attacker, "ActionDone");
    }

    std::shared_ptr<RoleEntity> attacker;
    std::shared_ptr<RoleEntity> target;
    MeleeAttack* skill = nullptr;
    // Pair does not connect the log. A test that reads the order or the counts must call Watch
    // itself, and only what happens after that call is recorded.
    SkillHookLog hooks;
};

TEST_F(AttackSkillTest, CastPlaysTheAttackAnimationAndLeavesTheCooldownToTheAttackPoint) {
    Pair();
    // The bonus of 2.0 separates two values that come from the same property: the animation speed
    // is 1 + 2 = 3, while the interval of 1000 / 3 = 333 is held at 400.
    attacker->GetProperties().AddValue(PropertyId::AttackSpeedPerc, 2.0f);
    attacker->CastAttack();
    EXPECT_EQ(skillViews->log.crossFades.back(), "Attack");
    ASSERT_FALSE(skillViews->animator.floats.empty());
    EXPECT_EQ(skillViews->animator.floats.back(), (std::pair<std::string, float>{"AttackSpeed", 3.0f}));
    // The cast must not start the cooldown. A swing cut before its attack point would otherwise
    // cost a whole interval without having struck.
    EXPECT_EQ(skill->GetCooldown(), 0);
    EXPECT_EQ(attacker->GetAnimEventHandlers()["AttackPoint"].Count(), 2u) << "the empty handler and the cast's";
    Raise(attacker, "AttackPoint");
    EXPECT_EQ(skill->GetCooldown(), 400) << "the interval keeps its floor while the animation runs at 3";
    // The handler of the cast removes itself when it has run. If it stayed, the next swing's event
    // would strike once for each earlier cast.
    EXPECT_EQ(attacker->GetAnimEventHandlers()["AttackPoint"].Count(), 1u);
}

TEST_F(AttackSkillTest, LandedMeleeHitOnTheLogicStep) {
    Pair();
    hooks.Watch(*skill, target.get());
    EXPECT_TRUE(attacker->IsAttackReady()) << "the first attack of a fight waits for nothing";
    Step();
    Attack();
    EXPECT_FLOAT_EQ(Health(target), 900.0f);
    EXPECT_FLOAT_EQ(Power(attacker), 10.0f);
    EXPECT_FLOAT_EQ(Power(target), 8.0f) << "the target's own gain inside its hit check";
    // Comparing the whole list fixes the order and also catches a hook that runs twice. The
    // target's own hooks come between "before" and "hit", so a handler on the skill's onHit
    // already sees the damage done.
    EXPECT_EQ(hooks.order, (std::vector<std::string>{"attack", "before", "targetHit", "damaged", "hit", "after"}));
    EXPECT_EQ(SpawnCount("Prefab/VFX/Hit"), 1);
    EXPECT_EQ(sounds, (std::vector<std::string>{"HitSound"}));
    EXPECT_EQ(skill->GetCooldown(), 1000);

    // 1000 ms at 33 per step: ready once the cooldown has gone below 1.
    Step(30);
    // 30 x 33 = 990, which leaves 10 and is not yet ready. The next step takes it to -23: the
    // cooldown is not clamped at zero, so code that reads it must accept negative values.
    EXPECT_EQ(skill->GetCooldown(), 10);
    EXPECT_FALSE(attacker->IsAttackReady());
    Step();
    EXPECT_EQ(skill->GetCooldown(), -23);
    EXPECT_TRUE(attacker->IsAttackReady());
}

TEST_F(AttackSkillTest, DodgedHitPaysTheAttackerPartOfItsPowerAndNothingElse) {
    Pair({1.0f, 0.0f, 0.0f}, "Dummy");
    attacker->GetProperties().AddValue(PropertyId::PowerRegPerc, 0.5f);
    attacker->GetProperties().AddValue(PropertyId::Draw, 0.5f);
    hooks.Watch(*skill, target.get());
    world.dispatcher.AddHandler(EntityEventHandler(&hooks, &SkillHookLog::Dodged), EventIds::Dodge);
    // The scripted draws are used up in order, and the first one decides the dodge. A draw of 0
    // falls under the Dummy's 90.
    ScriptRaw({ForValue(0.0f)});
    Attack();
    EXPECT_FLOAT_EQ(Power(attacker), 12.0f);
    EXPECT_FLOAT_EQ(Health(target), 100000.0f);
    EXPECT_FLOAT_EQ(Power(target), 0.0f);
    EXPECT_EQ(SpawnCount("Prefab/VFX/Hit"), 0);
    EXPECT_EQ(sounds, (std::vector<std::string>{"Battle_Dodge"}));
    // "before" and "after" frame the strike even when it is dodged. "targetHit", "damaged" and
    // "hit" are missing, so effects hooked on a landed hit do not fire here.
    EXPECT_EQ(hooks.order, (std::vector<std::string>{"attack", "before", "after"}));
    ASSERT_TRUE(hooks.lastAfter);
    EXPECT_TRUE(hooks.lastAfter->isDodged);
    ASSERT_EQ(hooks.dodges.size(), 1u);
    // The dodge event names both sides: first the id of the role that attacked, then the role that
    // dodged.
    EXPECT_EQ(hooks.dodges[0].first, attacker->GetId());
    EXPECT_EQ(hooks.dodges[0].second, target);
    EXPECT_EQ(skill->GetCooldown(), 1000) << "a dodged attack still waits its interval";
}

TEST_F(AttackSkillTest, CriticalRollRaisesTheHit) {
    Pair();
    attacker->GetProperties().AddValue(PropertyId::Critical, 50.0f);
    // Two draws in the order the strike takes them: 0.999 fails the dodge, then 0 passes the
    // critical chance of 50. Swapped, the hit would not be critical.
    ScriptRaw({ForValue(0.999f), ForValue(0.0f)});
    Attack();
    EXPECT_FLOAT_EQ(Health(target), 850.0f) << "100 x (1 + 0.5)";
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups.back().kind, HudItemKind::Critical);
}

TEST_F(AttackSkillTest, LifeStealHealsByTheAmountLeftAfterDefence) {
    Pair();
    attacker->GetProperties().AddValue(PropertyId::Attack, 50.0f);
    // Draw is the share of the damage that comes back as health. The attacker is lowered to 500
    // next, so the heal has room to show.
    attacker->GetProperties().AddValue(PropertyId::Draw, 0.2f);
    attacker->GetProperties().SubtractCurrentValue(PropertyId::Health, 500.0f);
    // This leaves the target 50 health against a hit of 150. Healing from the health really lost
    // would give 10 and end at 510; the expected 530 rules that out.
    target->GetProperties().SubtractCurrentValue(PropertyId::Health, 950.0f);
    Attack();
    EXPECT_TRUE(target->IsDead());
    EXPECT_FLOAT_EQ(Health(attacker), 530.0f) << "150 x 0.2, also the part beyond the 50 the target had";
}

TEST_F(AttackSkillTest, KillingHitStillGivesEffectPowerAndOnHit) {
    Pair();
    hooks.Watch(*skill);
    // With 50 health left the basic hit of 100 kills. The record is marked targetDead by the
    // strike itself, yet the rewards of a landed hit are still paid, unlike for a target that was
    // dead before the strike.
    target->GetProperties().SubtractCurrentValue(PropertyId::Health, 950.0f);
    Attack();
    EXPECT_TRUE(target->IsDead());
    ASSERT_TRUE(hooks.lastAfter);
    EXPECT_TRUE(hooks.lastAfter->targetDead);
    EXPECT_EQ(hooks.Count("hit"), 1);
    EXPECT_EQ(SpawnCount("Prefab/VFX/Hit"), 1);
    EXPECT_FLOAT_EQ(Power(attacker), 10.0f);
}

TEST_F(AttackSkillTest, ResolveHitOnANullOrDeadTargetOnlyMarksTheRecord) {
    Pair();
    hooks.Watch(*skill);
    auto info = std::make_shared<DamageInfo>(attacker);
    // ResolveHit is called directly, without a cast, because projectiles can reach it after their
    // target is gone. The null case must return before the target is used.
    skill->ResolveHit(info, nullptr);
    EXPECT_TRUE(info->targetDead);
    target->SetDead(true);
    auto second = std::make_shared<DamageInfo>(attacker);
    skill->ResolveHit(second, target);
    EXPECT_TRUE(second->targetDead);
    // Not even "before" and "after" run, so a handler of these hooks never gets a record whose
    // target was missing or dead from the start.
    EXPECT_TRUE(hooks.order.empty());
    EXPECT_FLOAT_EQ(Power(attacker), 0.0f);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(AttackSkillTest, AttackPointWithoutATargetStillEndsTheAttack) {
    Pair();
    hooks.Watch(*skill);
    // The target is taken away before the cast, so the attack point finds nobody. onAttack and the
    // cooldown do not depend on a target; without the cooldown the role could attack again at
    // once.
    attacker->GetTargetSelector()->SetTarget(nullptr);
    attacker->CastAttack();
    Raise(attacker, "AttackPoint");
    Raise(attacker, "AttackPoint");
    EXPECT_EQ(hooks.order, (std::vector<std::string>{"attack"})) << "the second event finds no handler of the skill";
    EXPECT_EQ(skill->GetCooldown(), 1000);
    EXPECT_EQ(SpawnCount("Prefab/VFX/Hit"), 0);
}

TEST_F(AttackSkillTest, TwoCastsBeforeAnAttackPointGiveTwoWholeStrikes) {
    Pair();
    hooks.Watch(*skill);
    target->GetProperties().SubtractCurrentValue(PropertyId::Health, 950.0f);
    // Each cast adds its own handler, and a single event then runs both. The first strike takes
    // the last 50 health; the second still raises onAttack but finds a dead target.
    attacker->CastAttack();
    attacker->CastAttack();  // the first swing was cut before its attack point
    Raise(attacker, "AttackPoint");
    EXPECT_EQ(hooks.Count("attack"), 2);
    EXPECT_EQ(hooks.Count("hit"), 1) << "the target the first strike killed is not struck again";
    // Both handlers are gone after the one event, leaving the empty one, so the event raised below
    // adds no third attack.
    EXPECT_EQ(attacker->GetAnimEventHandlers()["AttackPoint"].Count(), 1u);
    Raise(attacker, "AttackPoint");
    EXPECT_EQ(hooks.Count("attack"), 2);
}

// Changes the fight from inside onAttack, with methods that fit its void() delegate. It is filled
// by position, so victim must stay the first field and attacker the second.
class Slayer {
public:
    void Kill() { victim->SetDead(true); }
    void RaiseAttack() { attacker->GetProperties().AddValue(PropertyId::Attack, 100.0f); }
    RoleEntity* victim = nullptr;
    RoleEntity* attacker = nullptr;
};

TEST_F(AttackSkillTest, OnAttackRunsBeforeTheStrikeWithTheRecordAlreadyMade) {
    Pair();
    Slayer slayer{target.get(), attacker.get()};
    skill->onAttack.Add(Delegate<void()>(&slayer, &Slayer::RaiseAttack));
    Attack();
    EXPECT_FLOAT_EQ(Health(target), 900.0f) << "the raise counts from the next attack point";
    // The record of this strike is made with the 200 left by the first raise, and then the attack
    // goes up to 300. The target loses 200, from 900 to 700.
    Attack();
    EXPECT_FLOAT_EQ(Health(target), 700.0f);

    skill->onAttack.Add(Delegate<void()>(&slayer, &Slayer::Kill));
    hooks.Watch(*skill);
    Attack();
    // The target was alive when the attack point began. Zero here means that its state is checked
    // again after the onAttack handlers, not only before them.
    EXPECT_EQ(hooks.Count("before"), 0) << "a target the handlers left dead is not struck";
}

TEST_F(AttackSkillTest, DamageRecordScalesByAttackAndTheTypeBonus) {
    // The last argument makes this a fire skill, and the test builds its own pair because Pair
    // knows only the physical melee skill. Both bonuses multiply: added together they would give
    // 175 instead of 187.5.
    AddSkillRow(SkillRow("FireMelee", "MeleeAttack", 1, 1));
    RoleRowBuilder mage;
    mage.id = "Mage";
    mage.attackSkillId = "FireMelee";
    AddRoleRow(mage);
    auto owner = SpawnRole(Camp::Player, {}, "Mage");
    auto victim = SpawnRole(Camp::Monster, {1.0f, 0.0f, 0.0f}, "Fighter");
    owner->GetTargetSelector()->SetTarget(victim);
    owner->GetProperties().AddValue(PropertyId::AttackPerc, 0.5f);
    owner->GetProperties().AddValue(PropertyId::magicFirePerc, 0.25f);
    auto* fire = AttackOf<MeleeAttack>(owner);
    hooks.Watch(*fire);
    owner->CastAttack();
    Raise(owner, "AttackPoint");
    ASSERT_TRUE(hooks.lastAfter);
    EXPECT_FLOAT_EQ(hooks.lastAfter->amount, 187.5f) << "100 x 1.5 x 1.25, no fire defence";
    EXPECT_EQ(hooks.lastAfter->damageType, DamageType::Fire);
}

TEST_F(AttackSkillTest, DeactivationDropsTheHandlerOfACutSwing) {
    Pair();
    hooks.Watch(*skill);
    attacker->CastAttack();
    // Clearing the abilities must also take away the handler still waiting for its attack point;
    // otherwise the event raised below would strike with a skill that is switched off.
    attacker->GetAbilities().Clear();
    EXPECT_EQ(attacker->GetAnimEventHandlers()["AttackPoint"].Count(), 1u);
    Raise(attacker, "AttackPoint");
    EXPECT_TRUE(hooks.order.empty());
}

}  // namespace
}  // namespace quillfen::test
