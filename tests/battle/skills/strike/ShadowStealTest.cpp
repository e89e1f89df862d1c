// The ShadowSteal: the target and the allies drawn with it, the heal of the
// weakest ally for every kill, and the cast given back without a target.
#include "battle/skills/core/SkillDataError.h"
#include "battle/skills/strike/ShadowSteal.h"
#include "support/AreaSkillFixture.h"

namespace quillfen::test {
namespace {

// Scripts the random draws and checks which of the target's allies are struck besides it, and who
// is healed by the kills. The entries give a blow of 50 + 1 x 100 = 150, the number of draws and
// the share of a victim's maximum Health that a kill heals. Each draw takes a role out of the
// pool, so the next scripted index counts in a shorter list. The cast is given back when the
// selector is empty, but not for a dead target or a table error.
class ShadowStealTest : public AreaSkillFixture {
protected:
    void SetUp() override {
        AreaSkillFixture::SetUp();
        AddSpecial("Steal", "ShadowSteal", "50;1;2;0.3", 6);
        AddSpecial("StealAlone", "ShadowSteal", "50;1;0;0.3", 6);
        AddSpecial("StealAll", "ShadowSteal", "50;1;9;0.3", 6);
        AddSpecial("StealDecimal", "ShadowSteal", "50;1;2.0;0.3", 6);
    }
    // Appends to the others, so a test that aims more than once has to empty that list first. They
    // stand 50 and more away, to show that distance plays no part.
    void Aim(const std::string& row) {
        caster = Caster(row);
        target = Foe({1.0f, 0.0f, 0.0f}, "Dummy");
        caster->GetTargetSelector()->SetTarget(target);
        for (int i = 0; i < 3; ++i) others.push_back(Foe({50.0f + static_cast<float>(i), 0.0f, 0.0f}, "Dummy"));
    }
    std::shared_ptr<RoleEntity> caster;
    std::shared_ptr<RoleEntity> target;
    std::vector<std::shared_ptr<RoleEntity>> others;
};

TEST_F(ShadowStealTest, TheTargetAndTheDrawnAlliesAreStruckWhereverTheyStand) {
    Aim("Steal");
    ScriptRaw({2, 0});  // from [o0, o1, o2]: o2, then from [o0, o1]: o0
    Cast(caster);
    EXPECT_FLOAT_EQ(Lost(target), 150.0f);
    EXPECT_FLOAT_EQ(Lost(others[2]), 150.0f);
    EXPECT_FLOAT_EQ(Lost(others[0]), 150.0f);
    EXPECT_FLOAT_EQ(Lost(others[1]), 0.0f);
    EXPECT_EQ(SpawnCount("Prefab/VFX/Hit"), 3);
    EXPECT_EQ(HitSounds(), 0) << "this skill plays no hit sound";
}

struct DrawCase {
    const char* row;
    int struck;  // besides the target
};

TEST_F(ShadowStealTest, TheDrawStopsAtItsCountOrWhenNobodyIsLeft) {
    // A count of 0 leaves the target alone to be struck; a count of 9 runs out after the three
    // others. The draws need no script, as their order cannot change these totals.
    for (const DrawCase c : {DrawCase{"StealAlone", 0}, DrawCase{"StealAll", 3}}) {
        SCOPED_TRACE(c.row);
        world.monsterRoles.clear();
        world.playerRoles.clear();
        others.clear();
        Aim(c.row);
        Cast(caster);
        int struck = 0;
        for (const auto& other : others) struck += Lost(other) > 0.0f ? 1 : 0;
        EXPECT_FLOAT_EQ(Lost(target), 150.0f);
        EXPECT_EQ(struck, c.struck);
    }
}

TEST_F(ShadowStealTest, ADeadRoleUsesUpADrawAndADeadTargetIsSkipped) {
    Aim("Steal");
    Kill(target);
    Kill(others[0]);
    // Measured after the kill, so an unchanged value means the dead role was not struck again.
    const float lost0 = Lost(others[0]);
    // The dead o0 is still in the pool and takes the first of two draws; the second finds [o1, o2]
    // and picks o1, which leaves o2 unhurt.
    ScriptRaw({0, 0});  // o0 (dead), then o1
    Cast(caster);
    EXPECT_FLOAT_EQ(Lost(others[0]), lost0);
    EXPECT_FLOAT_EQ(Lost(others[1]), 150.0f);
    EXPECT_FLOAT_EQ(Lost(others[2]), 0.0f);
    EXPECT_EQ(SpawnCount("Prefab/VFX/Hit"), 1);
    EXPECT_FLOAT_EQ(Power(caster), 0.0f) << "a dead target is no missing one: nothing given back";
}

TEST_F(ShadowStealTest, EveryKillHealsTheWeakestLivingAllyChosenAnew) {
    Aim("Steal");
    // Lowers the current Health, not the maximum. The heal goes by the maximum; by these 10 it
    // would be just 3.
    SetHealth(target, 10.0f);
    SetHealth(others[0], 10.0f);
    auto hurt = SpawnRole(Camp::Player, {5.0f, 0.0f, 0.0f});
    auto hurtLess = SpawnRole(Camp::Player, {6.0f, 0.0f, 0.0f});
    auto deadAlly = SpawnRole(Camp::Player, {7.0f, 0.0f, 0.0f});
    SetHealth(hurt, 100.0f);
    SetHealth(hurtLess, 500.0f);
    SetHealth(caster, 400.0f);
    // With no Health left this ally would be the weakest, so the choice has to pass over the dead.
    Kill(deadAlly);
    // After o0 leaves the pool it is [o1, o2], where index 1 is o2.
    ScriptRaw({0, 1});  // o0, then o2
    Cast(caster);
    // Each kill gives 0.3 x 100000 (a victim's maximum), capped at the ally's maximum:
    // the first heals `hurt` to full, the second the caster, by then the weakest.
    EXPECT_FLOAT_EQ(Health(hurt), 1000.0f);
    EXPECT_FLOAT_EQ(Health(caster), 1000.0f);
    EXPECT_FLOAT_EQ(Health(hurtLess), 500.0f);
    EXPECT_FLOAT_EQ(Lost(others[2]), 150.0f) << "a victim that survives heals nobody";
}

TEST_F(ShadowStealTest, NoTargetGivesTheCastBack) {
    Aim("Steal");
    caster->GetTargetSelector()->SetTarget(nullptr);
    Cast(caster);
    EXPECT_FLOAT_EQ(Power(caster), 100.0f);
    EXPECT_EQ(SpecialOf<ShadowSteal>(caster)->GetCooldown(), 0);
    // The others are alive and could be drawn, yet without a target nobody is struck; the cast
    // effect has been shown by then.
    EXPECT_EQ(SpawnCount("Prefab/VFX/Hit"), 0);
    EXPECT_EQ(SpawnCount("Prefab/VFX/Cast"), 1);
}

TEST_F(ShadowStealTest, ADecimalCountIsATableError) {
    Aim("StealDecimal");
    SetPower(caster, 100.0f);
    caster->TryCastSpecial();
    // The count must be written as a whole number, and "2.0" is refused. It is read before the
    // first blow, so the target stays unhurt.
    EXPECT_THROW(Raise(caster, "AttackPoint"), SkillDataError);
    EXPECT_FLOAT_EQ(Lost(target), 0.0f);
    EXPECT_FLOAT_EQ(Power(caster), 0.0f) << "no refund after the cost";
}

}  // namespace
}  // namespace quillfen::test
