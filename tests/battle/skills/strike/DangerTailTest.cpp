// DangerTail: the blow, then parameter 2 points off the target's current
// Power (down to 0, the caster gaining nothing), then the hit effect and sound.
#include <gtest/gtest.h>

#include "battle/role/RoleProperties.h"
#include "battle/skills/core/SkillDataError.h"
#include "battle/skills/strike/StrikeCastFixture.h"

namespace quillfen::test {
namespace {

// Strikes targets holding 75 Power with different drain amounts and follows both the value left
// and the notifications sent on the way. Each row of the table becomes a caster of its own in
// SetUp, and Pair builds a new caster and target for each one, with a listener that collects the
// target's Power changes in powerChanges. That list has to be emptied between cases, because the
// fixture keeps it across calls to Pair.
struct DrainCase {
    const char* row;
    const char* drain;
    float left;  // of the target's 75
};

const DrainCase Drains[] = {
    {"Thirty", "30", 45.0f}, {"Beyond", "100", 0.0f}, {"Fraction", "12.5", 62.5f}, {"None", "0", 75.0f}};

class DangerTailTest : public StrikeCastFixture {
protected:
    void SetUp() override {
        StrikeCastFixture::SetUp();
        for (const DrainCase& c : Drains) AddCaster(c.row, "DangerTail", std::string("50;1.5;") + c.drain);
        AddCaster("BadDrain", "DangerTail", "50;1.5;lots");
    }
    // Can be called repeatedly in one test: it empties the world first, so no earlier target is
    // left standing beside the new one.
    void Pair(const std::string& row) {
        world.playerRoles.clear();
        world.monsterRoles.clear();
        caster = SpawnRole(Camp::Player, {}, row);
        target = SpawnRole(Camp::Monster, {1.0f, 0.0f, 0.0f});
        Aim(caster, target);
        SetPower(target, 75.0f);
        // Added after the Power was set to 75, so that the setup itself is not recorded and the
        // list holds just what the strike changed.
        target->GetProperties().AddChangeListener(PropertyId::Power,
                                                  PropertyChangedHandler(this, &DangerTailTest::OnPower));
    }
    void OnPower(float value) { powerChanges.push_back(value); }
    std::shared_ptr<RoleEntity> caster;
    std::shared_ptr<RoleEntity> target;
    std::vector<float> powerChanges;
};

TEST_F(DangerTailTest, DrainsItsPointsFromTheTargetDownToZeroAndTheCasterGainsNothing) {
    for (const DrainCase& c : Drains) {
        SCOPED_TRACE(c.row);
        powerChanges.clear();
        Pair(c.row);
        Strike(caster);
        EXPECT_FLOAT_EQ(Health(target), 800.0f);
        EXPECT_FLOAT_EQ(Power(target), c.left);
        // Compares the whole list, so a second notification or an intermediate value would fail as
        // well. For None the single entry is 75, the unchanged value.
        EXPECT_EQ(powerChanges, (std::vector<float>{c.left})) << "told once, a drain of 0 too";
        EXPECT_FLOAT_EQ(Power(caster), 0.0f);
    }
}

TEST_F(DangerTailTest, AFallenTargetIsStillDrainedAndShowsTheEffect) {
    Pair("Thirty");
    // Leaves 100 health, so the blow of 50 + 1.5 * 100 = 200 kills before the drain. The Power
    // still falls from 75 to 45.
    Wound(target, 900.0f);
    // Starts the count afresh, so the one hit sound expected below comes from the strike.
    sounds.clear();
    Strike(caster);
    EXPECT_TRUE(target->IsDead());
    EXPECT_FLOAT_EQ(Power(target), 45.0f);
    EXPECT_EQ(HitEffectsAt(), (std::vector<engine::Vector3>{{1.0f, 0.0f, 0.0f}}));
    EXPECT_EQ(HitSounds(), 1);
}

TEST_F(DangerTailTest, AMalformedDrainFailsAfterTheBlowWithThePowerKept) {
    Pair("BadDrain");
    // The drain is read after the blow has landed: the target has lost its 200 health when the
    // error is thrown, but the drain, effect and sound that follow are not reached.
    EXPECT_THROW(Strike(caster), SkillDataError);
    EXPECT_FLOAT_EQ(Health(target), 800.0f);
    EXPECT_FLOAT_EQ(Power(target), 75.0f);
    EXPECT_TRUE(HitEffectsAt().empty());
    EXPECT_EQ(HitSounds(), 0);
}

}  // namespace
}  // namespace quillfen::test
