// BeastBuff and AssassinBuff: the stat-modifier buffs that also ride their
// role's basic-attack hits.
#include "battle/buffs/triggered/AssassinBuff.h"
#include "battle/buffs/triggered/BeastBuff.h"
#include "battle/buffs/triggered/TriggeredBuffFixture.h"

namespace quillfen::test {
namespace {

// Lets roles with BeastBuff or AssassinBuff strike a target and checks what is added to the hit: a
// HealDownBuff mark from the beast, stripped Armor or an extra strike from the assassin. Both
// buffs hook the attack skill's onAfterHit when given, and the hooks run in the order in which the
// buffs were added, so the order of the Give calls decides some results. The target's buff list is
// shared state between riders, since a goblin's count found there keeps the beast's mark off.
// Strikes of 0 damage are used where only the rider's own damage should show.
class BeastAndAssassinBuffTest : public TriggeredBuffFixture {
protected:
    void SetUp() override {
        TriggeredBuffFixture::SetUp();
        // The first argument of Modifier is the number of a property: 40 is read back below as
        // Attack and 45 as Critical.
        AddBuff(BuffSpec("Beast", "BeastBuff").Group("Fate_Beast").Modifier(40, 10.0f));
        AddBuff(BuffSpec("Goblin", "GoblinBuff").Group("Fate_Goblin"));
        AddBuff(BuffSpec("Assassin1", "AssassinBuff").Group("Fate_Assassin").Modifier(45, 10.0f));
        AddBuff(BuffSpec("Assassin2", "AssassinBuff").Group("Fate_Assassin").Level(2).Modifier(45, 15.0f));
        AddBuff(BuffSpec("Poison", "WeaponPoison").Group("Poison").Level(3));
    }
    // Replaces both members with newly spawned roles, so a test that loops over cases starts each
    // one without earlier damage or buffs.
    void Pair(const std::string& targetRow = "Fighter") {
        attacker = SpawnRole(Camp::Player, {}, "Fighter");
        target = SpawnRole(Camp::Monster, {1.0f, 0.0f, 0.0f}, targetRow);
    }
    // An active "HealDownBuff" on the role.
    static BuffBase* HealDownOn(const std::shared_ptr<RoleEntity>& role) {
        // A removed buff stays in the list until the role's next tick, so finding the id alone
        // does not mean that the mark is active.
        for (BuffBase* buff : role->GetAbilities().GetBuffs()) {
            if (buff->GetId() == "HealDownBuff" && !buff->IsRemoved()) return buff;
        }
        return nullptr;
    }
    static bool HealDown(const std::shared_ptr<RoleEntity>& role) { return HealDownOn(role) != nullptr; }
    float Armor(const std::shared_ptr<RoleEntity>& role) const { return Value(role, PropertyId::Armor); }

    std::shared_ptr<RoleEntity> attacker;
    std::shared_ptr<RoleEntity> target;
};

TEST_F(BeastAndAssassinBuffTest, BeastMarksTargetsOfLandedHitsThatSurvive) {
    Pair("Dodger");
    auto beast = Give(attacker, "Beast");
    EXPECT_FLOAT_EQ(Value(attacker, PropertyId::Attack), 110.0f);
    RollsSucceed();
    Strike(attacker, target);
    EXPECT_FALSE(HealDown(target)) << "dodged";
    // The rolls still succeed from here on, so the Dodge itself has to be taken away for a hit to
    // land.
    target->GetProperties().SubtractValue(PropertyId::Dodge, 90.0f);
    Strike(attacker, target);
    EXPECT_TRUE(HealDown(target));
    EXPECT_FLOAT_EQ(Value(target, HealDownMark), 1.0f);
    Strike(attacker, target);
    EXPECT_FLOAT_EQ(Value(target, HealDownMark), 1.0f) << "one mark at a time, within its group";

    auto other = SpawnRole(Camp::Monster, {1.0f, 0.0f, 0.0f});
    // This leaves 50 Health, less than the 100 of a default strike.
    other->GetProperties().SubtractCurrentValue(PropertyId::Health, 950.0f);
    Strike(attacker, other);
    EXPECT_TRUE(other->IsDead());
    beast->Remove(false);
    EXPECT_FLOAT_EQ(Value(attacker, PropertyId::Attack), 100.0f);
    // Removing the buff must also take its handler off the skill, or later hits would still call
    // it.
    EXPECT_EQ(attacker->GetAbilities().GetAttackSkill()->onAfterHit.Count(), 0u);
}

// One order of adding the two buffs, with the result expected from the first hit. If the beast
// comes first, it looks before the goblin's count exists and marks the target; if the goblin comes
// first, the count is already there.
struct BeastGoblinCase {
    bool beastFirst;
    bool markedOnTheFirstHit;
};

TEST_F(BeastAndAssassinBuffTest, TheGoblinCountKeepsTheBeastMarkOff) {
    const BeastGoblinCase cases[] = {{true, true}, {false, false}};
    for (const BeastGoblinCase& c : cases) {
        Pair();
        Give(attacker, c.beastFirst ? "Beast" : "Goblin");
        Give(attacker, c.beastFirst ? "Goblin" : "Beast");
        Strike(attacker, target);
        EXPECT_EQ(HealDown(target), c.markedOnTheFirstHit) << c.beastFirst;
        // The mark of the first hit is removed so that the second check can only see a new one.
        if (BuffBase* mark = HealDownOn(target)) mark->Remove(false);
        Strike(attacker, target);
        EXPECT_FALSE(HealDown(target)) << "the count made by the first hit keeps it off";
    }
}

// The beast looks for the count in the target's list without asking whether it has ended. A
// removed count therefore still blocks the mark until the target's tick drops it from the list.
TEST_F(BeastAndAssassinBuffTest, AnEndedCountStillInTheListKeepsTheMarkOff) {
    Pair();
    auto goblin = SpawnRole(Camp::Player, {}, "Fighter");
    Give(goblin, "Goblin");
    Give(attacker, "Beast");
    Strike(goblin, target);
    target->GetAbilities().FindBuffByClass("GoblinBuffTarget")->Remove(false);
    Strike(attacker, target);
    EXPECT_FALSE(HealDown(target));
    Step();
    Strike(attacker, target);
    EXPECT_TRUE(HealDown(target)) << "dropped at the target's tick";
}

// At level two a hit takes 5 Armor first and then compares what is left with the attacker's
// Ignore, here 0. Armor goes 12, 7, 2, -3, so the third hit both strips and strikes. Half of the
// -3 counts as defence: 150 x 100 / 98.5 is about 152.3 damage.
TEST_F(BeastAndAssassinBuffTest, AssassinOfLevelTwoStripsArmorUntilItCanStrike) {
    Pair();
    target->GetProperties().AddValue(PropertyId::Armor, 12.0f);
    Give(attacker, "Assassin2");
    EXPECT_FLOAT_EQ(Value(attacker, PropertyId::Critical), 15.0f);
    Strike(attacker, target, 0.0f);
    EXPECT_FLOAT_EQ(Armor(target), 7.0f);
    Strike(attacker, target, 0.0f);
    EXPECT_FLOAT_EQ(Armor(target), 2.0f);
    EXPECT_FLOAT_EQ(Health(target), 1000.0f);
    Strike(attacker, target, 0.0f);
    EXPECT_FLOAT_EQ(Armor(target), -3.0f);
    EXPECT_FLOAT_EQ(Health(target), 1000.0f - 150.0f * 100.0f / 98.5f) << "15% of 1000 against a defence of -1.5";
    attacker->GetAbilities().Clear();
    EXPECT_FLOAT_EQ(Armor(target), -3.0f) << "stripped Armor is not given back";
    EXPECT_FLOAT_EQ(Value(attacker, PropertyId::Critical), 0.0f);
}

// Armor and Ignore before one hit of level one, and the damage the rider should add to it.
struct AssassinCase {
    float armor;
    float ignore;
    float extra;  // after the target's full Armor
};

TEST_F(BeastAndAssassinBuffTest, AssassinOfLevelOneStrikesWhileArmorIsAtMostTheIgnore) {
    // Ignore only opens the strike and does not lower the defence: with 10 against 10 the strike
    // goes through, but the full Armor still cuts it to 150 x 100 / 110, about 136.4. One point
    // more Armor and there is no strike.
    const AssassinCase cases[] = {{10.0f, 10.0f, 150.0f * 100.0f / 110.0f}, {11.0f, 10.0f, 0.0f}, {0.0f, 0.0f, 150.0f}};
    for (const AssassinCase& c : cases) {
        Pair();
        target->GetProperties().AddValue(PropertyId::Armor, c.armor);
        attacker->GetProperties().AddValue(PropertyId::Ignore, c.ignore);
        Give(attacker, "Assassin1");
        Strike(attacker, target, 0.0f);
        EXPECT_FLOAT_EQ(Armor(target), c.armor) << c.armor;
        EXPECT_FLOAT_EQ(1000.0f - Health(target), c.extra) << c.armor << " " << c.ignore;
    }
}

TEST_F(BeastAndAssassinBuffTest, AssassinSkipsDodgesAndKillsAndItsStrikeCanKill) {
    Pair("Dodger");
    Give(attacker, "Assassin2");
    RollsSucceed();
    Strike(attacker, target);
    EXPECT_FLOAT_EQ(Armor(target), 0.0f) << "dodged";
    target->GetProperties().SubtractValue(PropertyId::Dodge, 90.0f);
    // With 100 Health left, the next hit of 100 kills by itself, so the rider meets a dead target
    // and has to leave it alone.
    target->GetProperties().SubtractCurrentValue(PropertyId::Health, 900.0f);
    Strike(attacker, target, 100.0f);
    EXPECT_TRUE(target->IsDead());
    EXPECT_FLOAT_EQ(Armor(target), 0.0f) << "the killing hit strips nothing";

    auto second = SpawnRole(Camp::Monster, {1.0f, 0.0f, 0.0f});
    // The 0 damage hit cannot kill, so the death comes from the rider, whose damage of over 150
    // exceeds the 100 Health left.
    second->GetProperties().SubtractCurrentValue(PropertyId::Health, 900.0f);
    Strike(attacker, second, 0.0f);
    EXPECT_TRUE(second->IsDead()) << "Armor -5: 15% of 1000 against a negative defence";
}

// The assassin's strike kills; the poison added after it meets a dead role.
TEST_F(BeastAndAssassinBuffTest, TheRiderAddedFirstStrikesFirst) {
    Pair();
    // This order is the point of the test: the assassin's handler is hooked before the poison's
    // and so runs first.
    Give(attacker, "Assassin1");
    Give(attacker, "Poison");
    target->GetProperties().SubtractCurrentValue(PropertyId::Health, 900.0f);
    Strike(attacker, target, 0.0f);
    EXPECT_TRUE(target->IsDead());
    // The single entry is the assassin's 150, so neither the 0 damage hit nor the poison on the
    // dead role is recorded.
    ASSERT_EQ(damageDealt.size(), 1u) << "the poison's damage met a dead role";
    EXPECT_FLOAT_EQ(damageDealt[0].second, 150.0f);
}

}  // namespace
}  // namespace quillfen::test
