// DangerCut: the hit effect, the stun before the blow, one critical roll of
// its own on the target's critical roll id, the blow and the hit sound.
#include <gtest/gtest.h>

#include "battle/role/RoleRollIds.h"
#include "battle/skills/core/SkillDataError.h"
#include "battle/skills/strike/StrikeCastFixture.h"
#include "core/PseudoRandomRegistry.h"

namespace quillfen::test {
namespace {

// Strikes one target with DangerCut and checks what happened, in which order, from the records the
// base fixture keeps: each stun notes the health, effects and sounds at the moment it landed.
// SetUp makes casters that differ in critical chance and stun time, and Pair spawns one of them
// with its target and aims it. Pair must run before Strike or CriticalFailures, since both work on
// the roles it stores. Scripted draws decide whether the critical roll succeeds.
class DangerCutTest : public StrikeCastFixture {
protected:
    void SetUp() override {
        StrikeCastFixture::SetUp();
        AddStunRow();
        RoleRowBuilder sharp;
        sharp.critical = 95.0f;  // rolls at 90
        // Adds half to a critical blow. The plain blow is 50 + 1.5 * 100 = 200, so a critical one
        // takes 300 and leaves 700 of 1000 health.
        sharp.criticalDamage = 0.5f;
        AddCaster("Caster", "DangerCut", "50;1.5;1.5", "HitSound", sharp);
        // Uses the default role row, without a critical chance, and a stun time of 0, which leaves
        // the length to the buff row.
        AddCaster("Blunt", "DangerCut", "50;1.5;0");
        RoleRowBuilder low;
        low.critical = 5.0f;  // a step small enough that the scripted 0.999 keeps missing
        AddCaster("Low", "DangerCut", "50;1.5;1", "HitSound", low);
        AddCaster("BadStun", "DangerCut", "50;1.5;long");
    }
    void Pair(const std::string& row = "Caster") {
        caster = SpawnRole(Camp::Player, {}, row);
        target = SpawnRole(Camp::Monster, {1.0f, 0.0f, 0.0f});
        Aim(caster, target);
    }
    // Reads the streak of misses kept under the target's roll id. The entry is used without a null
    // check, so a target must have been spawned first; its streak then starts at 0.
    int CriticalFailures() const {
        return PseudoRandomRegistry::Instance().Find(RoleRollIds::GetCriticalRollId(*target))->failures;
    }
    std::shared_ptr<RoleEntity> caster;
    std::shared_ptr<RoleEntity> target;
};

TEST_F(DangerCutTest, ShowsTheEffectAndStunsBeforeTheBlowThenSounds) {
    Pair();
    Strike(caster);
    ASSERT_EQ(stuns.size(), 1u);
    EXPECT_EQ(stuns[0].remainingMs, 1500);
    EXPECT_FLOAT_EQ(stuns[0].health, 1000.0f) << "stunned before the blow";
    EXPECT_EQ(stuns[0].effectsBefore, 1u) << "after the hit effect";
    EXPECT_EQ(stuns[0].soundsBefore, 0u) << "before the hit sound";
    EXPECT_FLOAT_EQ(Health(target), 800.0f) << "the scripted draws miss";
    EXPECT_EQ(HitEffectsAt(), (std::vector<engine::Vector3>{{1.0f, 0.0f, 0.0f}}));
    EXPECT_EQ(HitSounds(), 1);
}

TEST_F(DangerCutTest, ASuccessfulRollMakesTheBlowCriticalByTheCastersCriticalDamage) {
    Pair();
    // A draw of 0 makes the roll succeed, where the default draws miss.
    ScriptDraws({0.0f});
    Strike(caster);
    EXPECT_FLOAT_EQ(Health(target), 700.0f);
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups[0].kind, HudItemKind::Critical);
    EXPECT_EQ(popups[0].text, "-300");
}

TEST_F(DangerCutTest, ItsRollsShareTheTargetsFailureStreak) {
    Pair("Low");
    EXPECT_EQ(CriticalFailures(), 0);
    Strike(caster);
    Strike(caster);
    EXPECT_EQ(CriticalFailures(), 2) << "one roll per cut, on the target's own id";
    // The target's next critical roll, whoever makes it, goes on from that streak.
    PseudoRandomRegistry::Instance().Roll(RoleRollIds::GetCriticalRollId(*target), 5.0f);
    EXPECT_EQ(CriticalFailures(), 3);
    ScriptDraws({0.0f});
    Strike(caster);
    EXPECT_EQ(CriticalFailures(), 0) << "a success starts the streak again";
}

TEST_F(DangerCutTest, ACasterWithoutCriticalNeverCritsAndAZeroStunLastsTheRowsTime) {
    Pair("Blunt");
    // The same draw that gave the sharp caster a critical blow. Here the target still loses the
    // plain 200.
    ScriptDraws({0.0f});
    Strike(caster);
    EXPECT_FLOAT_EQ(Health(target), 800.0f);
    EXPECT_EQ(popups[0].kind, HudItemKind::Damage);
    ASSERT_EQ(stuns.size(), 1u);
    EXPECT_EQ(stuns[0].remainingMs, StunRowMs);
}

TEST_F(DangerCutTest, AKillingCutStunnedFirstAndStillSounds) {
    Pair();
    // Leaves 100 health against a blow of 200. The stun is still recorded because it lands while
    // the target is alive.
    Wound(target, 900.0f);
    Strike(caster);
    EXPECT_TRUE(target->IsDead());
    EXPECT_EQ(stuns.size(), 1u);
    EXPECT_EQ(HitSounds(), 1);
}

TEST_F(DangerCutTest, AMalformedStunTimeFailsAfterTheEffectBeforeTheStunRollAndBlow) {
    Pair("BadStun");
    // The stun time is read between the hit effect and the stun, so the effect is already out when
    // the error is thrown, while the steps after it never start.
    EXPECT_THROW(Strike(caster), SkillDataError);
    EXPECT_EQ(HitEffectsAt().size(), 1u);
    EXPECT_TRUE(stuns.empty());
    EXPECT_FLOAT_EQ(Health(target), 1000.0f);
    EXPECT_EQ(CriticalFailures(), 0);
    EXPECT_EQ(HitSounds(), 0);
}

}  // namespace
}  // namespace quillfen::test
