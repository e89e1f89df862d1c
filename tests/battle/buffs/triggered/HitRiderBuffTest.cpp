// GhostBuff and WeaponPoison: the hit riders that put a buff on the current
// target or strike it again after the basic attack's hits.
#include "battle/buffs/triggered/GhostBuff.h"
#include "battle/buffs/triggered/TriggeredBuffFixture.h"
#include "battle/buffs/triggered/WeaponPoison.h"

namespace quillfen::test {
namespace {

// Gives an attacker a rider buff, lets its basic attack reach a target, and reads the outcome from
// the target's buff list, its Health and the recorded damage. SetUp registers the buff rows; Pair
// then fills the shared role members and selects the target, and only after that does a test add
// the rider and attack. A ghost mark shows as a buff on the selected role, poison as a second loss
// of Health. Every test calls Pair first, since the role members start out null.
class HitRiderBuffTest : public TriggeredBuffFixture {
protected:
    void SetUp() override {
        TriggeredBuffFixture::SetUp();
        AddBuff(BuffSpec("Ghost", "GhostBuff").Group("Fate_Spirit"));
        // Levels 1 to 3 deal poison; 0 and 4 are the neighbours just outside that range, for the
        // data error test.
        for (int level = 0; level <= 4; ++level) {
            AddBuff(BuffSpec("Poison" + std::to_string(level), "WeaponPoison").Group("Poison").Damage(3).Level(level));
        }
        // A group of its own lets this row stay on an attacker beside a levelled poison, which the
        // test of the riders' order needs.
        AddBuff(BuffSpec("PhysicalPoison", "WeaponPoison").Group("Poison2"));
    }
    // Overwrites both members, so a loop that calls it again gets fresh roles for each case. The
    // target is selected here because the ghost rider marks whatever role the selector holds.
    void Pair(const std::string& attackerRow = "Fighter", const std::string& targetRow = "Fighter") {
        attacker = SpawnRole(Camp::Player, {}, attackerRow);
        target = SpawnRole(Camp::Monster, {1.0f, 0.0f, 0.0f}, targetRow);
        attacker->GetTargetSelector()->SetTarget(target);
    }
    // Active "GhostHitBuff_1" buffs on the role, and all of them still in its list.
    static int ActiveGhostHits(const std::shared_ptr<RoleEntity>& role) {
        int count = 0;
        for (BuffBase* buff : role->GetAbilities().GetBuffs()) {
            // A replaced mark can stay in the list with its removed flag set, so without the flag
            // check two entries would pass for two live marks.
            count += buff->GetId() == "GhostHitBuff_1" && !buff->IsRemoved() ? 1 : 0;
        }
        return count;
    }
    static BuffBase* ActiveGhostHit(const std::shared_ptr<RoleEntity>& role) {
        for (BuffBase* buff : role->GetAbilities().GetBuffs()) {
            if (buff->GetId() == "GhostHitBuff_1" && !buff->IsRemoved()) return buff;
        }
        return nullptr;
    }
    // Counts removed marks too, which reveals how often the rider fired within a step: two firings
    // leave two entries, of which one is active.
    static int GhostHitsInList(const std::shared_ptr<RoleEntity>& role) {
        int count = 0;
        for (BuffBase* buff : role->GetAbilities().GetBuffs()) count += buff->GetId() == "GhostHitBuff_1" ? 1 : 0;
        return count;
    }

    std::shared_ptr<RoleEntity> attacker;
    std::shared_ptr<RoleEntity> target;
};

TEST_F(HitRiderBuffTest, GhostMarksTheCurrentTargetAfterEveryLandedMeleeHit) {
    Pair();
    Give(attacker, "Ghost");
    MeleeAttack(attacker, target);
    EXPECT_EQ(ActiveGhostHits(target), 1);
    EXPECT_FLOAT_EQ(Value(target, GhostMark), 1.0f);
    // 31 steps of 33 ms are 1023 ms, so a first mark that was merely kept would have less than
    // 2000 of its 3000 ms left at the check below.
    Step(31);
    attacker->GetAbilities().GetAttackSkill()->ResetCooldown();
    MeleeAttack(attacker, target);
    EXPECT_EQ(ActiveGhostHits(target), 1) << "the new one replaces the last";
    EXPECT_EQ(ActiveGhostHit(target)->GetRemainingMs(), 3000) << "with its full running time";
    // Still 1 and not 2: the replaced mark took its own share of the property away with it.
    EXPECT_FLOAT_EQ(Value(target, GhostMark), 1.0f);
}

TEST_F(HitRiderBuffTest, GhostMarksNothingOnADodgeOrAKill) {
    Pair("Fighter", "Dodger");
    Give(attacker, "Ghost");
    RollsSucceed();
    Strike(attacker, target);
    EXPECT_EQ(GhostHitsInList(target), 0);
    // With the Dodge taken off the next strike lands, and with 50 Health left its 100 kills.
    target->GetProperties().SubtractValue(PropertyId::Dodge, 90.0f);
    target->GetProperties().SubtractCurrentValue(PropertyId::Health, 950.0f);
    Strike(attacker, target);
    EXPECT_TRUE(target->IsDead());
    EXPECT_EQ(GhostHitsInList(target), 0);
}

TEST_F(HitRiderBuffTest, GhostMarksTheRoleNowTargetedNotTheRoleHit) {
    Pair("Archer");
    auto other = SpawnRole(Camp::Monster, {0.0f, 0.0f, 2.0f});
    Give(attacker, "Ghost");
    attacker->CastAttack();
    Raise(attacker, "AttackPoint");
    ASSERT_EQ(Flying().size(), 1u);
    // The switch comes while the shot is in the air. The shot still strikes the first target, but
    // the rider looks at the selector on landing and marks the other role.
    attacker->GetTargetSelector()->SetTarget(other);
    StepUntilLanded();
    EXPECT_FLOAT_EQ(Health(target), 900.0f);
    EXPECT_EQ(GhostHitsInList(target), 0);
    EXPECT_EQ(ActiveGhostHits(other), 1);
}

TEST_F(HitRiderBuffTest, GhostMarksTwiceOnALandedSplashAndOnceOnADodgedOne) {
    Pair("Splasher", "Dodger");
    Give(attacker, "Ghost");
    // Without its Dodge this target takes the splash, which calls the on-hit hook once for the hit
    // and once more to close.
    target->GetProperties().SubtractValue(PropertyId::Dodge, 90.0f);
    attacker->CastAttack();
    Raise(attacker, "AttackPoint");
    StepUntilLanded();
    EXPECT_EQ(GhostHitsInList(target), 2) << "the second replaced the first in the same step";
    EXPECT_EQ(ActiveGhostHits(target), 1);

    auto dodger = SpawnRole(Camp::Monster, {1.0f, 0.0f, 0.0f}, "Dodger");
    attacker->GetTargetSelector()->SetTarget(dodger);
    attacker->GetAbilities().GetAttackSkill()->ResetCooldown();
    RollsSucceed();
    attacker->CastAttack();
    Raise(attacker, "AttackPoint");
    StepUntilLanded();
    EXPECT_EQ(GhostHitsInList(dodger), 1) << "only the closing on-hit call of the splash";
}

TEST_F(HitRiderBuffTest, GhostLeavesNoHandlerBehind) {
    Pair();
    auto ghost = Give(attacker, "Ghost");
    SkillBase& attack = *attacker->GetAbilities().GetAttackSkill();
    // The ghost rider sits on the skill's onHit. Both ways out, removal and the holder's despawn,
    // have to bring the count back to 0.
    EXPECT_EQ(attack.onHit.Count(), 1u);
    ghost->Remove(true);
    EXPECT_EQ(attack.onHit.Count(), 0u);
    Give(attacker, "Ghost");
    attacker->Despawn();
    EXPECT_EQ(attack.onHit.Count(), 0u);
}

// The extra damage is 5 percent of the attacker's Attack per level: with Attack 200, level 2 gives
// 200 x 0.10 = 20.
struct PoisonCase {
    const char* buff;
    float extra;  // before the target's Poison defence of 0
};

TEST_F(HitRiderBuffTest, WeaponPoisonStrikesByLevelWithItsRowsDamageType) {
    const PoisonCase cases[] = {{"Poison1", 10.0f}, {"Poison2", 20.0f}, {"Poison3", 30.0f}};
    for (const PoisonCase& c : cases) {
        Pair();
        attacker->GetProperties().AddValue(PropertyId::Attack, 100.0f);    // 200
        // If this bonus counted, the Attack would double and level 1 would deal 20 instead of 10.
        attacker->GetProperties().AddValue(PropertyId::AttackPerc, 1.0f);  // not counted
        target->GetProperties().AddValue(PropertyId::Armor, 100.0f);       // halves the hit, not the poison
        Give(attacker, c.buff);
        Strike(attacker, target, 100.0f);
        EXPECT_FLOAT_EQ(Health(target), 1000.0f - 50.0f - c.extra) << c.buff;
    }
}

TEST_F(HitRiderBuffTest, WeaponPoisonOutsideItsLevelsIsADataErrorThatDealsNothing) {
    for (const char* buff : {"Poison0", "Poison4"}) {
        Pair();
        Give(attacker, buff);
        Strike(attacker, target, 100.0f);
        // Only the plain hit of 100 is missing from the 1000 Health.
        EXPECT_FLOAT_EQ(Health(target), 900.0f) << buff;
        EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, std::string("Buff ") + buff + " has level")) << buff;
    }
}

TEST_F(HitRiderBuffTest, WeaponPoisonSkipsDodgedAndFatalHits) {
    Pair("Fighter", "Dodger");
    Give(attacker, "PhysicalPoison");
    RollsSucceed();
    Strike(attacker, target);
    EXPECT_FLOAT_EQ(Health(target), 1000.0f);
    target->GetProperties().SubtractValue(PropertyId::Dodge, 90.0f);
    target->GetProperties().SubtractCurrentValue(PropertyId::Health, 950.0f);
    Strike(attacker, target);
    EXPECT_TRUE(target->IsDead());
    // Guards the call to back() below, which is undefined on an empty vector.
    ASSERT_FALSE(damageDealt.empty());
    // The hit is recorded with its full 100 although 50 Health was left; a poison strike after it
    // would have become the last entry.
    EXPECT_FLOAT_EQ(damageDealt.back().second, 100.0f) << "the killing hit, and no poison after it";
}

// The first rider's extra damage kills; the second finds the target dead and deals nothing.
TEST_F(HitRiderBuffTest, RidersReactInTheOrderTheyWereAdded) {
    Pair();
    Give(attacker, "Poison3");
    Give(attacker, "PhysicalPoison");
    // The hit leaves 10 of the 110, and the level-3 poison, 15 percent of Attack 100, takes the
    // rest. Entry 0 is the hit and entry 1 the poison.
    target->GetProperties().SubtractCurrentValue(PropertyId::Health, 890.0f);  // 110 left
    Strike(attacker, target, 100.0f);
    EXPECT_TRUE(target->IsDead());
    ASSERT_EQ(damageDealt.size(), 2u);
    EXPECT_FLOAT_EQ(damageDealt[1].second, 15.0f) << "the level-3 poison came first";
}

}  // namespace
}  // namespace quillfen::test
