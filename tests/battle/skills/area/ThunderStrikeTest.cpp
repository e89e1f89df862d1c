// The ThunderStrike: the timing of its strikes, the random pick among the
// opposing camp, the growth of repeated strikes and its restart at a new cast.
#include "battle/skills/area/ThunderStrike.h"
#include "battle/skills/core/SkillDataError.h"
#include "support/AreaSkillFixture.h"

namespace quillfen::test {
namespace {

// The fields after the first are the period in seconds, the number of strikes, the base damage and
// the attack factor; 50 and 1 give a first strike of 150. The two bad rows fail at different
// moments: the count is read at the cast, the damage at a pulse.
class ThunderStrikeTest : public AreaSkillFixture {
protected:
    void SetUp() override {
        AreaSkillFixture::SetUp();
        AddSpecial("Storm", "ThunderStrike", "0;0.1;3;50;1", 4);
        AddSpecial("StormOnce", "ThunderStrike", "0;0.1;1;50;1", 4);
        AddSpecial("StormNone", "ThunderStrike", "0;0.1;-2;50;1", 4);
        AddSpecial("StormRapid", "ThunderStrike", "0;0;3;50;1", 4);
        AddSpecial("StormBadCount", "ThunderStrike", "0;0.1;x;50;1", 4);
        AddSpecial("StormBadDamage", "ThunderStrike", "0;0.1;2;y;1", 4);
    }
    // The step numbers (from 1) at which the role lost Health, over `steps` steps.
    std::vector<int> StrikeSteps(const std::shared_ptr<RoleEntity>& role, int steps) {
        std::vector<int> at;
        for (int i = 1; i <= steps; ++i) {
            const float before = Health(role);
            Step();
            if (Health(role) < before) at.push_back(i);
        }
        return at;
    }
    std::shared_ptr<RoleEntity> caster;
};

struct TimingCase {
    const char* row;
    std::vector<int> steps;
};

// A step is 33 ms and the excess over a period is kept. Step 4 reaches 132 and leaves 32; step 6
// is at 98, just short; step 7 reaches 131 and leaves 31; step 10 reaches 130. Dropping the excess
// would move the later strikes to steps 8 and 12.
TEST_F(ThunderStrikeTest, StrikesComeOnTheStepsThatReachEachPeriod) {
    const TimingCase cases[] = {
        {"Storm", {4, 7, 10}},  // 100 ms: 132, then 65 + 33 x 2 carried over...
        {"StormOnce", {4}},
        {"StormNone", {4}},         // a count below one still strikes once
        {"StormRapid", {1, 2, 3}},  // no period: one strike at every step
    };
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(c.row);
        world.monsterRoles.clear();
        world.playerRoles.clear();
        caster = Caster(c.row);
        auto foe = Foe({9.0f, 0.0f, 0.0f}, "Dummy");
        Cast(caster);
        // Fourteen steps run past step 13, where a fourth strike of the Storm row would fall, so a
        // strike too many would show as well.
        EXPECT_EQ(StrikeSteps(foe, 14), c.steps);
        EXPECT_TRUE(projectiles->Motions().empty()) << "the timer is dropped after its last pulse";
    }
}

// The base is 150 and each earlier strike on the role adds 15, so the third deals 150 + 2 x 15 =
// 180. The growth is not compounded, which would give 181.5.
TEST_F(ThunderStrikeTest, RepeatedStrikesOnOneRoleGrowByATenthOfTheBase) {
    caster = Caster("Storm");
    auto foe = Foe({9.0f, 0.0f, 0.0f}, "Dummy");
    Cast(caster);
    std::vector<float> lost;
    for (int i = 0; i < 12; ++i) {
        const float before = Health(foe);
        Step();
        if (Health(foe) < before) lost.push_back(before - Health(foe));
    }
    ASSERT_EQ(lost.size(), 3u);
    EXPECT_FLOAT_EQ(lost[0], 150.0f);
    EXPECT_FLOAT_EQ(lost[1], 165.0f);
    EXPECT_FLOAT_EQ(lost[2], 180.0f);
    EXPECT_EQ(SpawnCount("Prefab/VFX/Hit"), 3);
    EXPECT_EQ(HitSounds(), 3);
}

// The three scripted draws fall on three different roles, so no strike has grown yet and both
// living roles lose exactly 150.
TEST_F(ThunderStrikeTest, EachStrikeDrawsItsRoleFromTheWholeOpposingList) {
    caster = Caster("Storm");
    auto a = Foe({9.0f, 0.0f, 0.0f}, "Dummy");
    auto b = Foe({9.0f, 0.0f, 2.0f}, "Dummy");
    auto c = Foe({9.0f, 0.0f, 4.0f}, "Dummy");
    Kill(c);  // still listed: it can be drawn, and takes nothing
    ScriptRaw({1, 0, 2});
    Cast(caster);
    Step(12);
    EXPECT_FLOAT_EQ(Lost(a), 150.0f);
    EXPECT_FLOAT_EQ(Lost(b), 150.0f);
    EXPECT_EQ(SpawnCount("Prefab/VFX/Hit"), 3) << "the dead role drawn still shows the effect";
    const auto& counts = SpecialOf<ThunderStrike>(caster)->GetHitCounts();
    ASSERT_TRUE(counts.has_value());
    EXPECT_EQ(counts->at(c), 1) << "and its count still rises";
}

// Both sequences count in the map of the latest cast. The first one strikes again at step 7, finds
// the fresh map and deals 150 instead of 165. The second sequence needs four steps of its own, so
// it cannot strike within the three taken here.
TEST_F(ThunderStrikeTest, ANewCastStartsTheGrowthAnewForEverySequence) {
    caster = Caster("Storm");
    auto foe = Foe({9.0f, 0.0f, 0.0f}, "Dummy");
    Cast(caster);
    Step(4);  // the first strike: 150
    // Without this the cooldown started by the first cast would still block the second.
    SpecialOf<ThunderStrike>(caster)->SetCooldown(0);
    Cast(caster);
    const float before = Health(foe);
    Step(3);  // the first sequence's second strike, counted in the new map
    EXPECT_FLOAT_EQ(before - Health(foe), 150.0f);
}

// The strike at step 4 finds an empty list and still counts as one of the three. The foe arrives
// in time for those at steps 7 and 10, and its growth starts from the first strike that reaches
// it.
TEST_F(ThunderStrikeTest, AStrikeWithNobodyListedIsUsedUp) {
    caster = Caster("Storm");
    Cast(caster);
    Step(4);
    EXPECT_EQ(SpawnCount("Prefab/VFX/Hit"), 0);
    auto foe = Foe({9.0f, 0.0f, 0.0f}, "Dummy");
    Step(8);
    EXPECT_FLOAT_EQ(Lost(foe), 315.0f) << "two strikes left: 150 and 165";
}

TEST_F(ThunderStrikeTest, ACasterThatDiesKeepsStriking) {
    caster = Caster("Storm");
    auto foe = Foe({9.0f, 0.0f, 0.0f}, "Dummy");
    Cast(caster);
    Kill(caster);
    Step(12);
    // All three strikes land after the death, with their growth: 150 + 165 + 180.
    EXPECT_FLOAT_EQ(Lost(foe), 495.0f);
}

// A bad count throws out of the attack point after the Power is spent, and no timer is left
// behind. A bad damage value lets the cast through; the pulse that reads it logs the error and
// hurts nobody, while stepping goes on.
TEST_F(ThunderStrikeTest, TableErrorsStartNoSequenceOrStopTheirPulse) {
    caster = Caster("StormBadCount");
    auto foe = Foe({9.0f, 0.0f, 0.0f}, "Dummy");
    SetPower(caster, 100.0f);
    caster->TryCastSpecial();
    EXPECT_THROW(Raise(caster, "AttackPoint"), SkillDataError);
    EXPECT_FLOAT_EQ(Power(caster), 0.0f) << "spent before the count is read";
    EXPECT_TRUE(projectiles->Motions().empty());

    auto other = Caster("StormBadDamage");
    Cast(other);
    Step(12);
    EXPECT_FLOAT_EQ(Lost(foe), 0.0f);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "StormBadDamage parameter 3 is not a number"));
}

}  // namespace
}  // namespace quillfen::test
