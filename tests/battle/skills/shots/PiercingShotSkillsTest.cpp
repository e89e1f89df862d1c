// The three straight piercing shots: each opponent in the line hit once, the
// caster's side passed through, the flight and rest of each shot, the decay of
// LongShoot, the stun of ShadowBreak, and a shot whose caster died.
#include "battle/skills/core/ActionSkill.h"
#include "support/ShotSkillFixture.h"

namespace quillfen::test {
namespace {

// Casts the piercing skills from the origin along +z at opponents set at chosen distances, steps
// the world until the shots land, and reads the damage from the health that is gone. SetUp gives
// each parameter set a skill row and a role row under one id, so spawning that role and casting
// its special is enough to launch its shot. The tests that loop over cases reuse one world, so a
// pass lets its shots land and then calls Clear before the next begins. Expected arrivals and stun
// times are counted in steps, so they depend on the length of a step.
constexpr const char* Pierce = "Prefab/Projectile/Pierce";
constexpr const char* HitEffect = "Prefab/VFX/Hit";

class PiercingShotsTest : public ShotSkillFixture {
protected:
    void SetUp() override {
        ShotSkillFixture::SetUp();
        AddShotPrefab(Pierce, 300);
        AddPrefab("Prefab/Projectile/Plain");
        // The last entry is the share lost at each further opponent: 0.25 turns 100 into 75 and
        // then 56.25, 0 keeps 100 throughout, and 1 leaves nothing for the second.
        Special("Long", "LongShoot", std::string(Pierce) + ";100;0;0.25");
        Special("LongFlat", "LongShoot", std::string(Pierce) + ";100;0;0");
        Special("LongToZero", "LongShoot", std::string(Pierce) + ";100;0;1");
        Special("Sonic", "Ultrasonic", std::string(Pierce) + ";100;0");
        // The 1.5 does two jobs. It scales the attack in the damage, 100 + 1.5 * 100 = 250, and it
        // is also the stun time in seconds, 1500 ms. With 0, as in the next row, the stun keeps
        // the 2 s of its buff row.
        Special("Shadow", "ShadowBreak", std::string(Pierce) + ";100;1.5");
        Special("ShadowRowStun", "ShadowBreak", std::string(Pierce) + ";100;0");
        // Plain is added without the collision data that AddShotPrefab gives Pierce, so this shot
        // has nothing to touch with.
        Special("Blind", "LongShoot", "Prefab/Projectile/Plain;100;0;0");
        // Read while SetUp runs, so a derived fixture must change the flag before it calls this
        // method.
        if (withStunRow) AddBuffRow(BuffRow("StunBuff_1", "Stun", "TestStatBuff", 2.0f));
        RoleRowBuilder small;
        small.id = "Small";
        small.health = 100;
        AddRoleRow(small);
    }
    // Uses one id for the skill, the role and the role's active skill, so a test needs just the
    // row name to get a caster with that skill.
    void Special(const std::string& id, const std::string& className, const std::string& params) {
        AddSkillRow(SkillRow(id, className, 1, 0, params));
        RoleRowBuilder spec;
        spec.id = id;
        spec.activeSkillId = id;
        AddRoleRow(spec);
    }
    // The caster at the origin, facing +z.
    std::shared_ptr<RoleEntity> Caster(const std::string& row) {
        caster = SpawnRole(Camp::Player, {}, row);
        return caster;
    }
    std::shared_ptr<RoleEntity> Enemy(float z, float x = 0.0f, const std::string& row = "Hero") {
        return SpawnRole(Camp::Monster, {x, 0.0f, z}, row);
    }
    // The first cast leaves a cooldown of 1000, which has to be cleared before the second cast.
    void Recast() {
        SpecialOf<ActionSkill>(caster)->SetCooldown(0);
        CastSpecial(caster);
    }
    // Holds for roles that start with 1000 health. For the Small row, which starts with 100, it
    // would report 900 before any hit.
    float Lost(const std::shared_ptr<RoleEntity>& role) const { return 1000.0f - Health(role); }
    // Null when no buff of the group is active, so tests assert on it before they read the id or
    // the time left.
    BuffBase* Stun(const std::shared_ptr<RoleEntity>& role) const {
        return role->GetAbilities().FindActiveBuffByGroup("Stun");
    }
    // Steps until the condition holds (at most `limit` steps).
    template <class Condition>
    void StepUntil(Condition condition, int limit = 100) {
        // The condition is tested before each step, so one that already holds costs no step, and
        // the world stops right after the step that made it true.
        for (int i = 0; i < limit && !condition(); ++i) Step();
        ASSERT_TRUE(condition()) << "not reached in " << limit << " steps";
    }
    void Clear() {
        world.playerRoles.clear();
        world.monsterRoles.clear();
        sounds.clear();
        fxEffects->spawns.clear();
    }

    bool withStunRow = true;
    std::shared_ptr<RoleEntity> caster;
};

struct StraightCase {
    const char* row;
    float firstHit;  // what the first and second opponents take
    float secondHit;
    int lastStep;        // the step in which the shot finishes
    // Must lie within touch of the resting point but out of touch of every position before it. A
    // change to a shot's speed or range moves this value and lastStep together.
    float onlyAtTheEnd;  // z of an opponent that only the final position would touch
};

const StraightCase straightCases[] = {
    {"Long", 100.0f, 75.0f, 22, 6.8f}, {"Sonic", 100.0f, 100.0f, 49, 4.15f}, {"Shadow", 250.0f, 250.0f, 49, 4.15f}};

TEST_F(PiercingShotsTest, EachOpponentInTheLineIsHitOnceAndTheCastersSidePassedThrough) {
    for (const StraightCase& c : straightCases) {
        SCOPED_TRACE(c.row);
        Caster(c.row);
        // Stands in front of the first opponent. If it counted as a hit, LongShoot would have
        // decayed already and the first opponent would lose 75 instead of 100.
        const auto ally = SpawnRole(Camp::Player, {0.0f, 0.0f, 0.8f});
        const auto first = Enemy(1.0f);
        const auto second = Enemy(2.5f);
        const auto offLine = Enemy(2.5f, 3.0f);
        const auto beyond = Enemy(c.onlyAtTheEnd);
        CastSpecial(caster);
        EXPECT_FLOAT_EQ(Power(caster), 0.0f);
        EXPECT_EQ(SpecialOf<ActionSkill>(caster)->GetCooldown(), 1000);
        ASSERT_EQ(Straight().size(), 1u);
        // All damage, effects and sounds are read after the landing, so a second hit on the same
        // opponent during the flight would show up in the sums.
        StepUntilLanded();
        EXPECT_FLOAT_EQ(Lost(first), c.firstHit) << "touched over several steps, hit once";
        EXPECT_FLOAT_EQ(Lost(second), c.secondHit) << "the ally does not count";
        EXPECT_FLOAT_EQ(Health(ally), 1000.0f);
        EXPECT_FLOAT_EQ(Health(caster), 1000.0f);
        EXPECT_FLOAT_EQ(Health(offLine), 1000.0f);
        EXPECT_FLOAT_EQ(Health(beyond), 1000.0f) << "the final position is never tested";
        EXPECT_EQ(SpawnCount(HitEffect), 2);
        EXPECT_EQ(SoundCount("HitSound"), 2);
        // Drops the roles, sounds and effects of this row. Otherwise the next row would find the
        // old opponents in its line and count 4 effects instead of 2.
        Clear();
    }
}

TEST_F(PiercingShotsTest, AShotIntoEmptySpaceFliesRestsAndVanishesItsCostSpent) {
    for (const StraightCase& c : straightCases) {
        SCOPED_TRACE(c.row);
        Caster(c.row);
        CastSpecial(caster);
        const auto shot = Straight();
        ASSERT_EQ(shot.size(), 1u);
        EXPECT_EQ(shot[0]->direction, (engine::Vector3{0.0f, 0.0f, 1.0f}));
        EXPECT_TRUE(shot[0]->endEffectPath.empty());
        // Stops one step short of the end: the shot has arrived and rests with its collision off,
        // but is not done yet. For Long that is 21 steps, and the 22nd finishes it.
        Step(c.lastStep - 1);
        EXPECT_FALSE(shot[0]->IsDone());
        EXPECT_FALSE(shot[0]->collisionShape->enable) << "off from the arrival on";
        Step();
        EXPECT_TRUE(shot[0]->IsDone());
        EXPECT_FLOAT_EQ(Power(caster), 0.0f);
        Clear();
    }
}

TEST_F(PiercingShotsTest, AShotFliesOnAfterItsCasterDied) {
    for (const StraightCase& c : straightCases) {
        SCOPED_TRACE(c.row);
        Caster(c.row);
        const auto enemy = Enemy(2.5f);
        CastSpecial(caster);
        // The blow has no attacker, and 5000 is far above the 1000 health, so the caster is dead
        // before the shot reaches z 2.5. The full first hit is still expected, for Shadow the 250
        // that includes the caster's attack.
        caster->TakeDamage(Hit(nullptr, 5000.0f));
        ASSERT_TRUE(caster->IsDead());
        StepUntilLanded();
        EXPECT_FLOAT_EQ(Lost(enemy), c.firstHit);
        Clear();
    }
}

TEST_F(PiercingShotsTest, TwoShotsInFlightKeepTheirOwnHitLists) {
    for (const StraightCase& c : straightCases) {
        SCOPED_TRACE(c.row);
        Caster(c.row);
        const auto enemy = Enemy(2.5f);
        CastSpecial(caster);
        Step();
        // The second shot leaves one step behind the first, so both are in the air before the
        // enemy is reached. With a shared list the enemy would be hit once; with a shared decay
        // Long would deal 100 + 75 instead of 200.
        Recast();
        EXPECT_EQ(Straight().size(), 2u);
        StepUntilLanded();
        EXPECT_FLOAT_EQ(Lost(enemy), 2.0f * c.firstHit) << "each shot's first";
        Clear();
    }
}

TEST_F(PiercingShotsTest, LongShootLosesAShareAtEachFurtherOpponent) {
    Caster("Long");
    const auto first = Enemy(1.0f);
    const auto second = Enemy(2.5f);
    const auto third = Enemy(4.0f);
    CastSpecial(caster);
    StepUntilLanded();
    EXPECT_FLOAT_EQ(Lost(first), 100.0f);
    EXPECT_FLOAT_EQ(Lost(second), 75.0f);
    EXPECT_FLOAT_EQ(Lost(third), 56.25f);
}

TEST_F(PiercingShotsTest, LongShootSharesOutOneStepInTheWorldsOrder) {
    Caster("Long");
    // Both stand at the same z, equally far to either side of the line, so one step touches them
    // together. The one spawned first takes the full 100 and the other the reduced 75.
    const auto listedFirst = Enemy(2.5f, 0.2f);
    const auto listedSecond = Enemy(2.5f, -0.2f);
    CastSpecial(caster);
    StepUntilLanded();
    EXPECT_FLOAT_EQ(Lost(listedFirst), 100.0f);
    EXPECT_FLOAT_EQ(Lost(listedSecond), 75.0f);
}

struct DecayCase {
    const char* row;
    float second;
};

TEST_F(PiercingShotsTest, LongShootDecayEnds) {
    const DecayCase cases[] = {{"LongFlat", 100.0f}, {"LongToZero", 0.0f}};
    for (const DecayCase& c : cases) {
        SCOPED_TRACE(c.row);
        Caster(c.row);
        const auto first = Enemy(1.0f);
        const auto second = Enemy(2.5f);
        CastSpecial(caster);
        StepUntilLanded();
        EXPECT_FLOAT_EQ(Lost(first), 100.0f);
        EXPECT_FLOAT_EQ(Lost(second), c.second);
        EXPECT_EQ(SpawnCount(HitEffect), 2) << "a hit of 0 is still a hit";
        EXPECT_EQ(SoundCount("HitSound"), 2);
        Clear();
    }
}

TEST_F(PiercingShotsTest, UltrasonicKeepsItsAmountButReadsTheBonusAtEachHit) {
    Caster("Sonic");
    const auto first = Enemy(1.0f);
    const auto second = Enemy(2.5f);
    CastSpecial(caster);
    caster->GetProperties().AddValue(PropertyId::Attack, 1000.0f);
    // Stops between the two hits. The bonus added next comes too late for the first opponent,
    // which keeps its loss of 100, and raises the second hit to 100 * 1.5 = 150.
    StepUntil([&] { return Health(first) < 1000.0f; });
    caster->GetProperties().AddValue(PropertyId::phsicalDamagePerc, 0.5f);
    StepUntilLanded();
    EXPECT_FLOAT_EQ(Lost(first), 100.0f);
    EXPECT_FLOAT_EQ(Lost(second), 150.0f);
}

TEST_F(PiercingShotsTest, ShadowBreakStunsTheSurvivorsOfItsHits) {
    Caster("Shadow");
    const auto first = Enemy(1.0f);
    // Has 100 health against a hit of 250, so it dies in the middle of the line and the shot must
    // still go on to the third.
    const auto killed = Enemy(2.5f, 0.0f, "Small");
    const auto third = Enemy(3.0f, 0.3f);
    CastSpecial(caster);
    // Touched at the 2nd, 10th and 12th steps; stop right after the last hit.
    StepUntil([&] { return Health(third) < 1000.0f; });
    for (const auto& survivor : {first, third}) {
        EXPECT_FLOAT_EQ(Lost(survivor), 250.0f);
        ASSERT_NE(Stun(survivor), nullptr);
        EXPECT_EQ(Stun(survivor)->GetId(), "StunBuff_1");
    }
    EXPECT_EQ(Stun(third)->GetRemainingMs(), 1500) << "from its own hit";
    // The first was hit at step 2 and the third at step 12, so ten steps of 33 ms have run off the
    // first stun: 1500 - 330 = 1170. The step of the hit itself takes nothing off.
    EXPECT_EQ(Stun(first)->GetRemainingMs(), 1500 - 33 * 10);
    StepUntilLanded();
    EXPECT_TRUE(killed->IsDead());
    EXPECT_EQ(Stun(killed), nullptr);
    EXPECT_EQ(SpawnCount(HitEffect), 3) << "the killed one shows its hit too";
    EXPECT_EQ(SoundCount("HitSound"), 3);
}

TEST_F(PiercingShotsTest, ShadowBreakStunTimeIsItsAttackRatio) {
    struct StunCase {
        const char* row;
        int ms;
    };
    const StunCase cases[] = {{"Shadow", 1500}, {"ShadowRowStun", 2000}};
    for (const StunCase& c : cases) {
        SCOPED_TRACE(c.row);
        Caster(c.row);
        const auto enemy = Enemy(1.0f);
        CastSpecial(caster);
        // Stop right after the step of the hit, before the stun is ticked.
        StepUntil([&] { return Health(enemy) < 1000.0f; });
        ASSERT_NE(Stun(enemy), nullptr);
        EXPECT_EQ(Stun(enemy)->GetRemainingMs(), c.ms);
        // The shot is still in flight when the stun is read. It has to land before Clear, or it
        // would fly on into the next case.
        StepUntilLanded();
        Clear();
    }
}

class PiercingShotsWithoutStunRowTest : public PiercingShotsTest {
protected:
    void SetUp() override {
        // Set before the base SetUp, which reads the flag to decide on the buff row.
        withStunRow = false;
        PiercingShotsTest::SetUp();
    }
};

TEST_F(PiercingShotsWithoutStunRowTest, ShadowBreakHitsUnstunnedWhenTheStunHasNoRow) {
    Caster("Shadow");
    const auto enemy = Enemy(1.0f);
    CastSpecial(caster);
    StepUntilLanded();
    // A missing buff row costs the stun alone: the 250 damage and the hit sound still come, and
    // the failure is logged.
    EXPECT_FLOAT_EQ(Lost(enemy), 250.0f);
    EXPECT_EQ(enemy->GetAbilities().GetBuffCount(), 0u);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Buff cfg not found with id StunBuff_1"));
    EXPECT_EQ(SoundCount("HitSound"), 1);
}

TEST_F(PiercingShotsTest, AViewWithoutACollisionDescriptionFliesAndHitsNothing) {
    Caster("Blind");
    const auto enemy = Enemy(1.0f);
    CastSpecial(caster);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "describes no collision shape"));
    // The same 22 steps as the Long row, so the missing shape changes neither flight nor rest,
    // just what the shot can touch.
    EXPECT_EQ(StepUntilLanded(), 22);
    EXPECT_FLOAT_EQ(Health(enemy), 1000.0f);
}

}  // namespace
}  // namespace quillfen::test
