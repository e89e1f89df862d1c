// GoblinBuff and its shared count GoblinBuffTarget: every fourth counted hit
// on a target bursts and stuns it, then the target is immune for 5000 ms.
#include "battle/buffs/RegisterBuffClasses.h"
#include "battle/buffs/triggered/GoblinBuff.h"
#include "battle/buffs/triggered/GoblinBuffTarget.h"
#include "battle/buffs/triggered/TriggeredBuffFixture.h"

namespace quillfen::test {
namespace {

// Strikes a target with goblin roles and follows the shared count that their hits keep on it. The
// goblin's buff hooks the onAfterHit of its attack skill; the first landed hit puts a
// GoblinBuffTarget on the target, and later hits, from whichever goblin, lower that same count. At
// zero the hitter deals 0.3 of the target's maximum Health, a survivor is stunned, and the count
// starts again at 4 behind an immune time that runs down with the ticks. Derived fixtures change
// the class behind a row, which has to happen before SetUp builds the rows.
class GoblinBuffTest : public TriggeredBuffFixture {
protected:
    void SetUp() override {
        TriggeredBuffFixture::SetUp();
        AddBuff(BuffSpec("Goblin", "GoblinBuff").Group("Fate_Goblin"));
        // Same buff with damage type 1, whose burst is reduced by magicFireDef.
        AddBuff(BuffSpec("FireGoblin", "GoblinBuff").Group("Fate_Goblin").Damage(1));
        AddRole("Dummy", "Melee", 100000);
    }
    void Pair(const std::string& targetRow = "Fighter") {
        goblin = SpawnRole(Camp::Player, {}, "Fighter");
        target = SpawnRole(Camp::Monster, {1.0f, 0.0f, 0.0f}, targetRow);
        Give(goblin, "Goblin");
    }
    // Returns null both when no count has been made yet and when the buff found is not a
    // GoblinBuffTarget, so tests assert on it before using it where that matters.
    GoblinBuffTarget* Count() const {
        return dynamic_cast<GoblinBuffTarget*>(target->GetAbilities().FindBuffByClass("GoblinBuffTarget"));
    }
    bool Stunned() const { return target->GetAbilities().HasBuff("StunBuff_1"); }

    std::shared_ptr<RoleEntity> goblin;
    std::shared_ptr<RoleEntity> target;
};

TEST_F(GoblinBuffTest, TheFourthCountedHitBurstsAndStunsThenTheTargetIsImmune) {
    Pair();
    // The hit that creates the count is itself counted, so the first reading is 3 and not 4.
    const int hitsLeft[] = {3, 2, 1};
    for (int left : hitsLeft) {
        Strike(goblin, target, 10.0f);
        ASSERT_NE(Count(), nullptr);
        EXPECT_EQ(Count()->GetHitsLeft(), left);
        EXPECT_FALSE(Stunned());
    }
    Strike(goblin, target, 10.0f);
    EXPECT_FLOAT_EQ(Health(target), 1000.0f - 40.0f - 300.0f) << "0.3 x 1000 after four hits of 10";
    ASSERT_TRUE(Stunned());
    // The stun row is built on TestStatBuff here, which keeps the full 1500 ms; a StunBuff would
    // shorten it.
    EXPECT_EQ(target->GetAbilities().FindBuffByClass("TestStatBuff")->GetRemainingMs(), 1500);
    EXPECT_EQ(Count()->GetHitsLeft(), 4);
    EXPECT_EQ(Count()->GetImmuneMs(), 5000);

    // Eight hits would be enough for two more bursts if they were counted.
    for (int i = 0; i < 8; ++i) Strike(goblin, target, 1.0f);
    EXPECT_EQ(Count()->GetHitsLeft(), 4) << "immune hits are not counted";
    // 151 ticks of 33 ms take 4983 of the 5000 ms. The remaining 17 still make the target immune,
    // and one more tick brings the time to -16, where it stops running down.
    Step(151);
    EXPECT_EQ(Count()->GetImmuneMs(), 17);
    Strike(goblin, target, 1.0f);
    EXPECT_EQ(Count()->GetHitsLeft(), 4);
    Step();
    EXPECT_EQ(Count()->GetImmuneMs(), -16);
    Step();
    EXPECT_EQ(Count()->GetImmuneMs(), -16) << "rests below 0";
    Strike(goblin, target, 1.0f);
    EXPECT_EQ(Count()->GetHitsLeft(), 3);
}

TEST_F(GoblinBuffTest, TheBurstFollowsTheMaximumHealthAndTheRowsDamageType) {
    goblin = SpawnRole(Camp::Player, {}, "Fighter");
    target = SpawnRole(Camp::Monster, {1.0f, 0.0f, 0.0f}, "Dummy");
    Give(goblin, "FireGoblin");
    target->GetProperties().AddValue(PropertyId::magicFireDef, 100.0f);
    // Lowering current Health to 40000 tells the two bases apart: 0.3 of the maximum is 30000,
    // halved to 15000, while 0.3 of the current value would give only 6000 after the defence.
    target->GetProperties().SubtractCurrentValue(PropertyId::Health, 60000.0f);
    for (int i = 0; i < 4; ++i) Strike(goblin, target, 0.0f);
    EXPECT_FLOAT_EQ(Health(target), 40000.0f - 15000.0f) << "0.3 x 100000, halved by a fire defence of 100";
    ASSERT_FALSE(damageDealt.empty());
    EXPECT_EQ(damageDealt.back().first, goblin);
}

TEST_F(GoblinBuffTest, DodgedAndKillingHitsAreNotCounted) {
    Pair("Dodger");
    RollsSucceed();
    Strike(goblin, target);
    EXPECT_EQ(Count(), nullptr) << "a dodge creates no count";
    target->GetProperties().SubtractValue(PropertyId::Dodge, 90.0f);
    Strike(goblin, target);
    ASSERT_NE(Count(), nullptr);
    EXPECT_EQ(Count()->GetHitsLeft(), 3);
    // The target has 900 Health after one landed hit, so this leaves 50 and the next hit kills.
    // That hit must not put a new count on the dead role.
    target->GetProperties().SubtractCurrentValue(PropertyId::Health, 850.0f);
    Strike(goblin, target, 100.0f);  // kills
    EXPECT_TRUE(target->IsDead());
    EXPECT_EQ(target->GetAbilities().GetBuffCount(), 0u) << "nothing is left on the dead";
}

TEST_F(GoblinBuffTest, ABurstThatKillsAddsNoStun) {
    Pair();
    for (int i = 0; i < 3; ++i) Strike(goblin, target, 0.0f);
    // 200 Health is left, less than the burst of 300, so the fourth hit kills through the burst
    // and the stun has to be skipped.
    target->GetProperties().SubtractCurrentValue(PropertyId::Health, 800.0f);
    Strike(goblin, target, 0.0f);
    EXPECT_TRUE(target->IsDead());
    EXPECT_FALSE(Stunned());
}

// The count belongs to the target and not to the attacker, so two hits from each goblin make four.
// The burst is credited to the one who lands the fourth, and uses the damage type of that goblin's
// row.
TEST_F(GoblinBuffTest, TwoGoblinsShareTheCountAndTheFourthHitterBursts) {
    Pair();
    auto second = SpawnRole(Camp::Player, {}, "Fighter");
    Give(second, "FireGoblin");
    Strike(goblin, target, 0.0f);
    Strike(second, target, 0.0f);
    Strike(goblin, target, 0.0f);
    EXPECT_FALSE(Stunned());
    Strike(second, target, 0.0f);
    EXPECT_TRUE(Stunned());
    ASSERT_FALSE(damageDealt.empty());
    EXPECT_EQ(damageDealt.back().first, second);
    EXPECT_FLOAT_EQ(Health(target), 700.0f) << "fire, against no fire defence";
}

TEST_F(GoblinBuffTest, RemovalLeavesTheSkillAndTheCountsInPlace) {
    Pair();
    auto buff = goblin->GetAbilities().FindBuffByClass("GoblinBuff");
    SkillBase& attack = *goblin->GetAbilities().GetAttackSkill();
    EXPECT_EQ(attack.onAfterHit.Count(), 1u);
    Strike(goblin, target);
    // Only the handler goes with the buff. The count on the target is a separate buff and stays at
    // 3, and the next strike no longer lowers it.
    buff->Remove(false);
    EXPECT_EQ(attack.onAfterHit.Count(), 0u);
    Strike(goblin, target);
    EXPECT_EQ(Count()->GetHitsLeft(), 3) << "the count stays for other goblins";
    Give(goblin, "Goblin");
    goblin->TakeDamage(Hit(nullptr, 5000.0f));
    EXPECT_EQ(attack.onAfterHit.Count(), 0u) << "a dead goblin is unhooked";
}

// The buff hooks the skill that was the attack skill when it was given and does not follow a later
// change. On removal it must unhook that same skill, not the current one.
TEST_F(GoblinBuffTest, ASwappedAttackSkillIsNotSeenAndTheOriginalIsUnhooked) {
    Pair();
    // This copy keeps the first skill alive after the swap, so that its handlers can still be
    // counted.
    const std::shared_ptr<SkillBase> original = goblin->GetAbilities().GetAttackSkill();
    std::shared_ptr<SkillBase> swapped = SkillBase::Create(goblin, "Melee");
    goblin->GetAbilities().SetAttackSkill(swapped);
    Strike(goblin, target);
    EXPECT_EQ(Count(), nullptr);
    goblin->GetAbilities().FindBuffByClass("GoblinBuff")->Remove(false);
    EXPECT_EQ(original->onAfterHit.Count(), 0u);
    EXPECT_EQ(swapped->onAfterHit.Count(), 0u);
}

// Repeats the setup with the stun row built on StunBuff, so that the goblin's stun and StateRefuse
// are tested together.
class GoblinWithTheRealStunTest : public GoblinBuffTest {
protected:
    // The class name is set in the constructor because gtest runs it before SetUp, where the rows
    // are built.
    GoblinWithTheRealStunTest() { stunClass = "StunBuff"; }
    void SetUp() override {
        GoblinBuffTest::SetUp();
        RegisterBuffClasses();
    }
};

TEST_F(GoblinWithTheRealStunTest, TheStunIsShortenedByTheTargetsStateRefuse) {
    Pair();
    target->GetProperties().AddValue(PropertyId::StateRefuse, 0.5f);
    for (int i = 0; i < 4; ++i) Strike(goblin, target, 0.0f);
    EXPECT_TRUE(target->GetProperties().isStunned);
    // The row's 1500 ms are multiplied by 1 - 0.5, which gives 750.
    EXPECT_EQ(target->GetAbilities().FindBuffByClass("StunBuff")->GetRemainingMs(), 750);
}

// Builds the row of the count on a class that is not GoblinBuffTarget, to see what the goblin does
// with it.
class GoblinWithoutItsCountTest : public GoblinBuffTest {
protected:
    GoblinWithoutItsCountTest() { goblinTargetClass = "TestStatBuff"; }
};

TEST_F(GoblinWithoutItsCountTest, ARowOfAnotherClassIsAnErrorAndNothingIsCounted) {
    Pair();
    for (int i = 0; i < 4; ++i) Strike(goblin, target, 0.0f);
    // The wrong buff must not stay on the target either; the hits end with an error in the log and
    // no burst.
    EXPECT_EQ(target->GetAbilities().GetBuffCount(), 0u);
    EXPECT_FLOAT_EQ(Health(target), 1000.0f);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "goblin hits are not counted"));
}

}  // namespace
}  // namespace quillfen::test
