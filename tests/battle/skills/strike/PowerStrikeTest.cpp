// PowerStrike: the blow, then the buff of parameter 2's row for the row's own
// time, then the hit effect; no hit sound of its own.
#include <gtest/gtest.h>

#include "battle/skills/core/SkillDataError.h"
#include "battle/skills/strike/StrikeCastFixture.h"

namespace quillfen::test {
namespace {

// Strikes one foe and looks for the buff named by the third entry on it. The blow is 50 + 1.5 x
// 100 = 200, so the target is left at 800. The buff id is read after the blow and before the
// effect: a missing entry throws between the two, while an id without a row is logged and the
// skill goes on.
class PowerStrikeTest : public StrikeCastFixture {
protected:
    void SetUp() override {
        StrikeCastFixture::SetUp();
        AddCaster("Caster", "PowerStrike", std::string("50;1.5;") + MarkBuff);
        AddCaster("TwoEntries", "PowerStrike", "50;1.5");
        AddCaster("NoRow", "PowerStrike", "50;1.5;Buff_Nowhere");
    }
    void Pair(const std::string& row = "Caster") {
        caster = SpawnRole(Camp::Player, {}, row);
        target = SpawnRole(Camp::Monster, {1.0f, 0.0f, 0.0f});
        Aim(caster, target);
    }
    BuffBase* Mark() const { return Running(target, "Mark"); }
    std::shared_ptr<RoleEntity> caster;
    std::shared_ptr<RoleEntity> target;
};

TEST_F(PowerStrikeTest, HandsTheRowsBuffForItsOwnTimeAndShowsTheEffectWithoutAHitSound) {
    Pair();
    Strike(caster);
    EXPECT_FLOAT_EQ(Health(target), 800.0f);
    ASSERT_NE(Mark(), nullptr);
    EXPECT_EQ(Mark()->GetId(), MarkBuff);
    EXPECT_EQ(Mark()->GetRemainingMs(), 3000);
    EXPECT_EQ(HitEffectsAt(), (std::vector<engine::Vector3>{{1.0f, 0.0f, 0.0f}}));
    // The whole sound list has to be empty, so a cast sound would fail this as well.
    EXPECT_TRUE(sounds.empty()) << "the row names a hit sound, the skill plays none";
}

TEST_F(PowerStrikeTest, TheNewBuffReplacesOneOfItsGroup) {
    Pair();
    const std::shared_ptr<BuffBase> earlier = BuffBase::Create(MarkBuff);
    target->AddBuff(earlier);
    // Lets the earlier buff run down a little, so that a full 3000 afterwards belongs to a fresh
    // one.
    Step(30);
    Strike(caster);
    EXPECT_EQ(dynamic_cast<TestStatBuff&>(*earlier).lastReplaced, true);
    ASSERT_NE(Mark(), earlier.get());
    EXPECT_EQ(Mark()->GetRemainingMs(), 3000);
}

TEST_F(PowerStrikeTest, AKillingBlowHandsNoBuffButShowsTheEffectOnTheFallen) {
    Pair();
    // Leaves 100 Health against a blow of 200; the buff is withheld from the dead, the effect is
    // not.
    Wound(target, 900.0f);
    Strike(caster);
    EXPECT_TRUE(target->IsDead());
    EXPECT_EQ(Mark(), nullptr);
    EXPECT_EQ(HitEffectsAt().size(), 1u);
}

TEST_F(PowerStrikeTest, AMissingBuffIdFailsAfterTheBlowWithNoBuffAndNoEffect) {
    Pair("TwoEntries");
    EXPECT_THROW(Strike(caster), SkillDataError);
    EXPECT_FLOAT_EQ(Health(target), 800.0f);
    EXPECT_EQ(target->GetAbilities().GetBuffCount(), 0u);
    // Here the effect is missing too, unlike HeadStrike, whose effect comes before its late entry
    // is read.
    EXPECT_TRUE(HitEffectsAt().empty());
}

TEST_F(PowerStrikeTest, ABuffIdWithoutARowIsToldByTheFactoryAndTheEffectStillShows) {
    Pair("NoRow");
    EXPECT_NO_THROW(Strike(caster));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Buff cfg not found with id Buff_Nowhere"));
    EXPECT_EQ(target->GetAbilities().GetBuffCount(), 0u);
    EXPECT_EQ(HitEffectsAt().size(), 1u);
}

}  // namespace
}  // namespace quillfen::test
