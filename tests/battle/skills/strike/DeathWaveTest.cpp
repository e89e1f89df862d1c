// DeathWave: the hit effect once at the caster and the hit sound once, then
// each living enemy within parameter 2 stunned for parameter 3 seconds and
// struck; who is within reach for radii at and around the enemies' distances.
#include <gtest/gtest.h>

#include "battle/skills/core/SkillDataError.h"
#include "battle/skills/strike/StrikeCastFixture.h"

namespace quillfen::test {
namespace {

// Sends DeathWave out among enemies at set distances and checks whom it reaches, and in which
// order effect, sound, stun and blow come. The reach table gives each radius a caster of its own,
// and one test runs them all in the same world, emptying roles and stun records before each row.
// The order is read from the stun records, which hold the health and the number of sounds at the
// moment each stun landed.
struct ReachCase {
    const char* row;
    const char* radius;
    std::vector<bool> struck;  // the enemies at 0, 1, 2 and 2.01
};

// The edge belongs to the reach: radius 2 strikes at 2 but not at 2.01, and radius 0 still strikes
// an enemy on the caster's own spot. A negative radius strikes nobody, not even there.
const ReachCase Reaches[] = {
    {"Negative", "-1", {false, false, false, false}},
    {"Zero", "0", {true, false, false, false}},
    {"One", "1", {true, true, false, false}},
    {"Two", "2", {true, true, true, false}},
};

class DeathWaveTest : public StrikeCastFixture {
protected:
    void SetUp() override {
        StrikeCastFixture::SetUp();
        AddStunRow();
        // 120 a blow, stun 2 s.
        for (const ReachCase& c : Reaches) AddCaster(c.row, "DeathWave", std::string("20;1;") + c.radius + ";2");
        // A stun time below 0 is not an error; the stun then lasts as long as its buff row says.
        AddCaster("NoOverride", "DeathWave", "20;1;2;-0.5");
        AddCaster("BadStun", "DeathWave", "20;1;2;soon");
    }
};

TEST_F(DeathWaveTest, StrikesAndStunsExactlyTheLivingEnemiesWithinItsRadius) {
    for (const ReachCase& c : Reaches) {
        SCOPED_TRACE(c.row);
        world.playerRoles.clear();
        world.monsterRoles.clear();
        stuns.clear();
        auto caster = SpawnRole(Camp::Player, {3.0f, 0.0f, 3.0f}, c.row);
        std::vector<std::shared_ptr<RoleEntity>> enemies;
        for (const float distance : {0.0f, 1.0f, 2.0f, 2.01f}) {
            // The enemies are lined up along y, above the caster, so height counts towards the
            // distance just as the ground axes do.
            enemies.push_back(SpawnRole(Camp::Monster, {3.0f, distance, 3.0f}));
        }
        // On the caster's spot, inside the reach of every radius from 0 up, so just being dead can
        // keep it out.
        auto fallen = SpawnRole(Camp::Monster, {3.0f, 0.0f, 3.0f});
        Kill(fallen);
        Strike(caster);
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            // A struck enemy loses 20 + 1 * 100 = 120 and carries one buff; the others keep full
            // health and have none.
            EXPECT_FLOAT_EQ(Health(enemies[i]), c.struck[i] ? 880.0f : 1000.0f) << i;
            EXPECT_EQ(enemies[i]->GetAbilities().GetBuffCount(), c.struck[i] ? 1u : 0u) << i;
        }
        for (const StunLanding& stun : stuns) EXPECT_NE(stun.role, fallen.get());
    }
}

TEST_F(DeathWaveTest, ShowsOnceAtTheCasterSoundsOnceThenStunsEachBeforeItsBlow) {
    auto caster = SpawnRole(Camp::Player, {3.0f, 0.0f, 3.0f}, "Two");
    auto a = SpawnRole(Camp::Monster, {4.0f, 0.0f, 3.0f});
    auto b = SpawnRole(Camp::Monster, {3.0f, 0.0f, 1.5f});
    // Only 0.5 from the caster and well within the radius of 2, but on the same side, so it must
    // keep its health.
    auto player = SpawnRole(Camp::Player, {3.5f, 0.0f, 3.0f});
    Strike(caster);
    EXPECT_EQ(HitEffectsAt(), (std::vector<engine::Vector3>{{3.0f, 0.0f, 3.0f}}));
    EXPECT_EQ(HitSounds(), 1);
    ASSERT_EQ(stuns.size(), 2u);
    // Enemies are taken in the order they were spawned, and the sound count of 1 at both stuns
    // puts the sound ahead of the whole loop.
    EXPECT_EQ(stuns[0].role, a.get());
    EXPECT_EQ(stuns[1].role, b.get());
    for (const StunLanding& stun : stuns) {
        EXPECT_EQ(stun.remainingMs, 2000);
        EXPECT_FLOAT_EQ(stun.health, 1000.0f) << "stunned before its blow";
        EXPECT_EQ(stun.soundsBefore, 1u) << "the sound came before the first enemy";
    }
    EXPECT_FLOAT_EQ(Health(player), 1000.0f);
}

TEST_F(DeathWaveTest, ANewStunReplacesTheOldAndATooShortOneLastsTheRowsTime) {
    auto caster = SpawnRole(Camp::Player, {}, "NoOverride");
    auto enemy = SpawnRole(Camp::Monster, {1.0f, 0.0f, 0.0f});
    // Held here so that it can still be examined after the enemy has dropped it. Its 9000 ms are
    // longer than the new stun, which replaces it all the same.
    const std::shared_ptr<BuffBase> earlier = BuffBase::Create("StunBuff_1", 9000);
    enemy->AddBuff(earlier);
    Strike(caster);
    EXPECT_EQ(dynamic_cast<StrikeTestStun&>(*earlier).removedAsReplaced, true);
    ASSERT_NE(Running(enemy, "Stun"), nullptr);
    EXPECT_EQ(Running(enemy, "Stun")->GetRemainingMs(), StunRowMs);
}

TEST_F(DeathWaveTest, AKillingWaveStunnedFirst) {
    auto caster = SpawnRole(Camp::Player, {}, "Two");
    auto enemy = SpawnRole(Camp::Monster, {1.0f, 0.0f, 0.0f});
    Wound(enemy, 950.0f);
    Strike(caster);
    EXPECT_TRUE(enemy->IsDead());
    ASSERT_EQ(stuns.size(), 1u);
    // The wound left 50 health and the blow takes 120. A stun recorded at 50 therefore landed
    // before the blow that killed.
    EXPECT_FLOAT_EQ(stuns[0].health, 50.0f);
}

TEST_F(DeathWaveTest, AMalformedStunTimeFailsAfterTheEffectBeforeTheSoundAndAnyEnemy) {
    auto caster = SpawnRole(Camp::Player, {}, "BadStun");
    auto enemy = SpawnRole(Camp::Monster, {1.0f, 0.0f, 0.0f});
    // The stun time is read once, ahead of the sound and the enemies, so a bad value leaves the
    // effect at the caster as the only trace.
    EXPECT_THROW(Strike(caster), SkillDataError);
    EXPECT_EQ(HitEffectsAt().size(), 1u);
    EXPECT_EQ(HitSounds(), 0);
    EXPECT_TRUE(stuns.empty());
    EXPECT_FLOAT_EQ(Health(enemy), 1000.0f);
}

}  // namespace
}  // namespace quillfen::test
