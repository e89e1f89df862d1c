// GuardBuff: the modifier with its one-time Health gain, the reflection of
// every landed basic-attack hit, and what it leaves behind once it ends.
#include "battle/buffs/triggered/GuardBuff.h"
#include "battle/buffs/triggered/TriggeredBuffFixture.h"

namespace quillfen::test {
namespace {

// Puts GuardBuff on a holder, lets an attacker strike it and checks Health on both sides. Adding
// the buff applies its modifier and then raises current Health once by the same number; from then
// on it answers through the holder's onHit, which fires for landed basic attacks before their
// damage is dealt. An answer is 0.03 of the holder's maximum Health and goes around the hooks that
// could answer it in turn. Removal, replacement, expiry and death each have to take the handler
// off onHit again.
class GuardBuffTest : public TriggeredBuffFixture {
protected:
    void SetUp() override {
        TriggeredBuffFixture::SetUp();
        // Property 1 is read back as maximum Health and 41 as Armor. Guard and GuardBig share a
        // group and replace each other, while the rows of other groups can run beside them.
        AddBuff(BuffSpec("Guard", "GuardBuff").Group("Warrior").Modifier(1, 200.0f));
        AddBuff(BuffSpec("GuardBig", "GuardBuff").Group("Warrior").Modifier(1, 500.0f));
        AddBuff(BuffSpec("GuardArmor", "GuardBuff").Group("Wall").Modifier(41, 30.0f));
        AddBuff(BuffSpec("GuardPlain", "GuardBuff").Group("Plain").Duration(1.0f));
        AddRole("Big", "Melee", 2000);
    }
    void Pair(const std::string& holderRow = "Fighter") {
        holder = SpawnRole(Camp::Player, {}, holderRow);
        attacker = SpawnRole(Camp::Monster, {1.0f, 0.0f, 0.0f}, "Fighter");
    }
    std::shared_ptr<RoleEntity> holder;
    std::shared_ptr<RoleEntity> attacker;
};

// Current Health before one guard is added, and the maximum and current Health expected after it.
struct GainCase {
    const char* buff;
    float healthBefore;
    float maxAfter;
    float currentAfter;
};

TEST_F(GuardBuffTest, AddingRaisesTheModifierAndCurrentHealthOnce) {
    // The maximum is raised before the current value: otherwise the first case would stay capped
    // at 1000 instead of reaching 1200. The gain follows the modifier's number whatever its
    // property is, so 30 Armor also gives 30 Health, and 990 + 30 is cut to 1000.
    const GainCase cases[] = {
        {"Guard", 1000.0f, 1200.0f, 1200.0f},    {"Guard", 500.0f, 1200.0f, 700.0f},
        {"GuardArmor", 500.0f, 1000.0f, 530.0f}, {"GuardArmor", 990.0f, 1000.0f, 1000.0f},  // capped at the maximum
        {"GuardPlain", 500.0f, 1000.0f, 500.0f},
    };
    for (const GainCase& c : cases) {
        auto role = SpawnRole(Camp::Player);
        role->GetProperties().SubtractCurrentValue(PropertyId::Health, 1000.0f - c.healthBefore);
        Give(role, c.buff);
        EXPECT_FLOAT_EQ(Value(role, PropertyId::Health), c.maxAfter) << c.buff << " " << c.healthBefore;
        EXPECT_FLOAT_EQ(Health(role), c.currentAfter) << c.buff << " " << c.healthBefore;
    }
}

TEST_F(GuardBuffTest, RemovalTakesTheModifierBackButNotTheHealth) {
    Pair();
    auto armorGuard = Give(holder, "GuardArmor");
    auto guard = Give(holder, "Guard");
    armorGuard->Remove(false);
    guard->Remove(false);
    EXPECT_FLOAT_EQ(Value(holder, PropertyId::Armor), 0.0f);
    EXPECT_FLOAT_EQ(Value(holder, PropertyId::Health), 1000.0f);
    // The 200 gained with Guard stay, although the maximum has dropped back to 1000.
    EXPECT_FLOAT_EQ(Health(holder), 1200.0f) << "above the maximum until the next raise caps it";
    EXPECT_EQ(holder->onHit.Count(), 0u);
    Strike(attacker, holder);
    EXPECT_FLOAT_EQ(Health(attacker), 1000.0f) << "no answer once removed";
}

TEST_F(GuardBuffTest, EveryLandedHitIsAnsweredWithThreePercentOfMaximumHealthBeforeTheHit) {
    Pair("Big");
    Give(holder, "GuardPlain");
    // A negative start value cannot be a Health reading, so a callback that never ran would show.
    float attackerHealthWhenHolderHurt = -1.0f;
    struct Probe {
        std::shared_ptr<RoleEntity> attacker;
        float* seen;
        void OnDamaged(const std::shared_ptr<DamageInfo>&) { *seen = attacker->GetCurrentValue(PropertyId::Health); }
    } probe{attacker, &attackerHealthWhenHolderHurt};
    // The hook keeps a pointer to this local probe, which is why it is taken off again at the end
    // of the test.
    holder->onDamaged.Add(DamageHook::Callback(&probe, &Probe::OnDamaged));
    int attackerDamaged = 0;
    struct Counter {
        int* count;
        void OnDamaged(const std::shared_ptr<DamageInfo>&) { ++*count; }
    } counter{&attackerDamaged};
    attacker->onDamaged.Add(DamageHook::Callback(&counter, &Counter::OnDamaged));

    Strike(attacker, holder, 1.0f);
    EXPECT_FLOAT_EQ(Health(attacker), 940.0f) << "0.03 x 2000 whatever the hit dealt";
    EXPECT_FLOAT_EQ(attackerHealthWhenHolderHurt, 940.0f) << "the reflection lands before the hit";
    // The hit is a thousand times larger than the last one, yet the answer is again 60.
    Strike(attacker, holder, 1000.0f);
    EXPECT_FLOAT_EQ(Health(attacker), 880.0f);
    EXPECT_EQ(attackerDamaged, 0) << "a reflection reaches no damaged callback (thorns)";
    ASSERT_FALSE(damageDealt.empty());
    // The first entry belongs to the holder because its answer is dealt before the attacker's own
    // hit.
    EXPECT_EQ(damageDealt.front().first, holder) << "credited to the holder";
    holder->onDamaged.Remove(DamageHook::Callback(&probe, &Probe::OnDamaged));
}

TEST_F(GuardBuffTest, CriticalHitsAreAnsweredAlikeAndTheMaximumIsReadAtEachHit) {
    Pair();
    Give(holder, "GuardPlain");
    RollsSucceed();
    auto hit = Hit(attacker, 100.0f);
    // With successful rolls this makes the hit critical, and the answer still has to be the plain
    // 0.03 x 1000 = 30.
    hit->critical = 50.0f;
    AttackOf<AttackSkill>(attacker)->ResolveHit(hit, holder);
    ASSERT_TRUE(hit->isCritical);
    EXPECT_FLOAT_EQ(Health(attacker), 970.0f);
    // The first guard was given at a maximum of 1000 but answers with 36 as well, so the value is
    // not stored when the buff is added.
    Give(holder, "Guard");  // a second guard, of another group, raising the maximum to 1200
    Strike(attacker, holder);
    EXPECT_FLOAT_EQ(Health(attacker), 970.0f - 2.0f * 36.0f) << "two guards, each 0.03 x 1200";
}

TEST_F(GuardBuffTest, OnlyLandedBasicAttackHitsAreAnswered) {
    holder = SpawnRole(Camp::Player, {}, "Dodger");
    attacker = SpawnRole(Camp::Monster, {1.0f, 0.0f, 0.0f}, "Fighter");
    Give(holder, "GuardPlain");
    RollsSucceed();
    auto dodged = Strike(attacker, holder);
    EXPECT_TRUE(dodged->isDodged);
    // Damage given straight to TakeDamage does not pass through the attack skill's hit and so
    // never reaches onHit.
    holder->TakeDamage(Hit(attacker, 100.0f));  // a skill's damage, a splash spread, a damage over time
    EXPECT_FLOAT_EQ(Health(attacker), 1000.0f);
    holder->TakeDamage(Hit(attacker, 5000.0f));
    Strike(attacker, holder);  // on a dead holder
    EXPECT_FLOAT_EQ(Health(attacker), 1000.0f);
}

// If an answer counted as a hit, the two guards would go on answering each other. Each role loses
// Health only once: 30 by the reflection and 100 by the strike.
TEST_F(GuardBuffTest, TwoGuardedRolesStrikingEachOtherReflectOnceAHit) {
    Pair();
    Give(holder, "GuardPlain");
    Give(attacker, "GuardPlain");
    Strike(attacker, holder);
    EXPECT_FLOAT_EQ(Health(attacker), 970.0f);
    EXPECT_FLOAT_EQ(Health(holder), 900.0f) << "the reflection is not answered by the attacker's guard";
}

TEST_F(GuardBuffTest, AReflectionThatKillsTheAttackerLeavesItsHitWhole) {
    Pair("Big");
    Give(holder, "GuardPlain");
    // 50 Health is left, less than the reflection of 0.03 x 2000 = 60. The attacker dies before
    // its hit lands, and the full 100 still reaches the holder.
    attacker->GetProperties().SubtractCurrentValue(PropertyId::Health, 950.0f);
    Strike(attacker, holder, 100.0f);
    EXPECT_TRUE(attacker->IsDead());
    EXPECT_FLOAT_EQ(Health(holder), 1900.0f);
}

TEST_F(GuardBuffTest, ReplacementSwapsModifierAndHandlerAndRaisesHealthAgain) {
    Pair();
    Give(holder, "Guard");
    holder->GetProperties().SubtractCurrentValue(PropertyId::Health, 700.0f);  // 500 of 1200
    // The old 200 are taken back and 500 added, so the maximum becomes 1500. Current Health keeps
    // the first gain and rises from 500 to 1000.
    Give(holder, "GuardBig");
    EXPECT_FLOAT_EQ(Value(holder, PropertyId::Health), 1500.0f);
    EXPECT_FLOAT_EQ(Health(holder), 1000.0f);
    EXPECT_EQ(holder->onHit.Count(), 1u);
    Strike(attacker, holder, 1.0f);
    EXPECT_FLOAT_EQ(Health(attacker), 955.0f) << "one answer of 0.03 x 1500";
}

TEST_F(GuardBuffTest, ExpiryAndDeathLeaveNoHandlerBehind) {
    Pair();
    Give(holder, "GuardPlain");
    // After 30 ticks 10 ms are left, so it takes the 31st to end the buff.
    Step(31);  // 1000 ms
    EXPECT_EQ(holder->onHit.Count(), 0u);
    // The buff is given anew so that death, the other way to end it, is checked with a handler in
    // place.
    Give(holder, "GuardPlain");
    holder->TakeDamage(Hit(attacker, 5000.0f));
    EXPECT_EQ(holder->onHit.Count(), 0u);
    EXPECT_EQ(holder->GetAbilities().GetBuffCount(), 0u);
}

TEST_F(GuardBuffTest, AHitWithoutAnAttackerIsIgnored) {
    Pair();
    auto guard = Give<GuardBuff>(holder, "GuardPlain");
    // The handler is called directly to reach both empty cases, no damage info and info without an
    // attacker; it must return without reading through either.
    guard->HandleHit(nullptr);
    guard->HandleHit(Hit(nullptr, 100.0f));
    EXPECT_FLOAT_EQ(Health(holder), 1000.0f);
}

}  // namespace
}  // namespace quillfen::test
