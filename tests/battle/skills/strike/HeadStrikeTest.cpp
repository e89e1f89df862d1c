// HeadStrike: the blow, then the hit sound and effect, then the stun of
// parameter 2 seconds; a killing blow stuns nobody.
#include <gtest/gtest.h>

#include "battle/skills/core/SkillDataError.h"
#include "battle/skills/strike/StrikeCastFixture.h"

namespace quillfen::test {
namespace {

// Strikes one foe and checks the order of blow, sound, effect and stun through records that note
// the state at the moment of stunning. The blow is 50 + 1.5 x 100 = 200. The base entry is read
// before the blow and the stun time after the effect, so a bad base leaves the target unhurt while
// a missing stun time throws with the blow already landed. Pair must run before Strike, as it
// makes both roles and, unless told not to, the stun's row.
class HeadStrikeTest : public StrikeCastFixture {
protected:
    void SetUp() override {
        StrikeCastFixture::SetUp();
        AddCaster("Caster", "HeadStrike", "50;1.5;1.5");
        // 0.0004 seconds is 0.4 ms, less than one whole millisecond, so no override remains and
        // the row's own time applies.
        AddCaster("NoOverride", "HeadStrike", "50;1.5;0.0004");
        AddCaster("TwoEntries", "HeadStrike", "50;1.5");
        AddCaster("BadBase", "HeadStrike", "x;1.5;1");
    }
    void Pair(const std::string& row = "Caster", bool withStunRow = true) {
        if (withStunRow) AddStunRow();
        caster = SpawnRole(Camp::Player, {}, row);
        target = SpawnRole(Camp::Monster, {1.0f, 0.0f, 2.0f});
        Aim(caster, target);
    }
    std::shared_ptr<RoleEntity> caster;
    std::shared_ptr<RoleEntity> target;
};

TEST_F(HeadStrikeTest, StunsForItsSecondsAfterTheBlowTheSoundAndTheEffect) {
    Pair();
    Strike(caster);
    EXPECT_FLOAT_EQ(Health(target), 1000.0f - 200.0f);
    EXPECT_EQ(HitEffectsAt(), (std::vector<engine::Vector3>{{1.0f, 0.0f, 2.0f}}));
    EXPECT_EQ(HitSounds(), 1);
    // Stops the test here if nothing was recorded, since the lines below index the first entry.
    ASSERT_EQ(stuns.size(), 1u);
    EXPECT_EQ(stuns[0].role, target.get());
    EXPECT_EQ(stuns[0].remainingMs, 1500);
    EXPECT_FLOAT_EQ(stuns[0].health, 800.0f) << "stunned after the blow";
    EXPECT_EQ(stuns[0].effectsBefore, 1u) << "after the hit effect";
    EXPECT_EQ(stuns[0].soundsBefore, 1u) << "after the hit sound";
}

TEST_F(HeadStrikeTest, AStunTooShortForAnOverrideLastsTheRowsTime) {
    Pair("NoOverride");
    Strike(caster);
    ASSERT_EQ(stuns.size(), 1u);
    EXPECT_EQ(stuns[0].remainingMs, StunRowMs);
}

TEST_F(HeadStrikeTest, ANewStunReplacesTheOneTheTargetCarries) {
    Pair();
    // The shared pointer keeps the old stun alive after the target drops it, so its flags can
    // still be read.
    const std::shared_ptr<BuffBase> earlier = BuffBase::Create("StunBuff_1", 9000);
    target->AddBuff(earlier);
    Step(10);
    Strike(caster);
    EXPECT_TRUE(earlier->IsRemoved());
    EXPECT_EQ(dynamic_cast<StrikeTestStun&>(*earlier).removedAsReplaced, true);
    ASSERT_NE(Running(target, "Stun"), nullptr);
    // 1500 shows that the times are neither added nor compared: the longer 9000 of the earlier
    // stun gives way.
    EXPECT_EQ(Running(target, "Stun")->GetRemainingMs(), 1500) << "its time starts again";
}

TEST_F(HeadStrikeTest, AKillingBlowShowsItsEffectOnTheFallenButStunsNobody) {
    Pair();
    // Leaves 100 Health, which the blow of 200 takes with it.
    Wound(target, 900.0f);
    Strike(caster);
    EXPECT_TRUE(target->IsDead());
    EXPECT_EQ(HitEffectsAt(), (std::vector<engine::Vector3>{{1.0f, 0.0f, 2.0f}}));
    EXPECT_EQ(HitSounds(), 1);
    EXPECT_TRUE(stuns.empty());
}

TEST_F(HeadStrikeTest, AMissingStunTimeFailsAfterTheBlowItsSoundAndItsEffect) {
    Pair("TwoEntries");
    EXPECT_THROW(Strike(caster), SkillDataError);
    EXPECT_FLOAT_EQ(Health(target), 800.0f);
    EXPECT_EQ(HitSounds(), 1);
    EXPECT_EQ(HitEffectsAt().size(), 1u);
    EXPECT_TRUE(stuns.empty());
}

TEST_F(HeadStrikeTest, AMalformedBaseFailsBeforeTheBlowWithTheCastSpent) {
    Pair("BadBase");
    EXPECT_THROW(Strike(caster), SkillDataError);
    EXPECT_FLOAT_EQ(Health(target), 1000.0f);
    // Power and cooldown are charged before the entries are read, and the throw does not bring
    // them back.
    EXPECT_FLOAT_EQ(Power(caster), 0.0f);
    EXPECT_EQ(Special(caster).GetCooldown(), 1000);
    EXPECT_EQ(HitSounds(), 0);
}

TEST_F(HeadStrikeTest, WithoutAStunRowTheBlowLandsAndTheFactoryTellsOfTheRow) {
    // Without the row the factory logs an error and no buff reaches the target; the strike itself
    // carries on without a throw.
    Pair("Caster", false);
    EXPECT_NO_THROW(Strike(caster));
    EXPECT_FLOAT_EQ(Health(target), 800.0f);
    EXPECT_EQ(HitEffectsAt().size(), 1u);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Buff cfg not found with id StunBuff_1"));
    EXPECT_EQ(target->GetAbilities().GetBuffCount(), 0u);
}

}  // namespace
}  // namespace quillfen::test
