// The Pyroblast: the mark put on before the hit, the burst when the marked
// role's Health runs out (once, also in chains), and the marks that end unburst.
#include "battle/role/RoleAbilities.h"
#include "battle/skills/area/Pyroblast.h"
#include "support/AreaSkillFixture.h"

namespace quillfen::test {
namespace {

// Strikes a target at once, with no projectile to wait for, and checks the mark that makes it
// burst when its Health runs out. A cast marks first and hits second, so a killing hit already
// sets off the burst. The mark carries the burst damage worked out at the cast and needs neither
// the caster alive nor its later attack value. The tests place roles around the target and read
// the burst from the Health they lose and from the number of burst effects.
class PyroblastTest : public AreaSkillFixture {
protected:
    void SetUp() override {
        AreaSkillFixture::SetUp();
        AddBuffRow(BuffRow("Buff_Pyro", "PyroMark", "PyroblastBuff", 3.0f));
        // Unlike the 3 second mark, this one does not run out, so time spent on a second cast
        // cannot end it.
        AddBuffRow(BuffRow("Buff_PyroLasting", "PyroMark", "PyroblastBuff", 0.0f));
        AddBuffRow(BuffRow("Buff_NotAMark", "Other", "TestStatBuff", 3.0f));
        // Entries 0 and 1 give the hit, 50 + 100 x 1 = 150; entries 2 and 3 the burst, 20 + 100 x
        // 1 = 120. Then come the radius, the mark's buff row and the burst effect.
        AddSpecial("Fire", "Pyroblast", "50;1;20;1;2;Buff_Pyro;Prefab/VFX/Burst", 1);
        AddSpecial("FireBig", "Pyroblast", "100;1;40;1;2;Buff_Pyro;Prefab/VFX/Burst", 1);
        AddSpecial("FireLasting", "Pyroblast", "50;1;20;1;2;Buff_PyroLasting;Prefab/VFX/Burst", 1);
        // Names an existing buff row whose class is not the mark's.
        AddSpecial("FireOdd", "Pyroblast", "50;1;20;1;2;Buff_NotAMark;Prefab/VFX/Burst", 1);
        RoleRowBuilder frail;
        frail.id = "Frail";
        frail.health = 100;
        AddRoleRow(frail);
    }
    void Aim(const std::string& row, const std::string& targetRow) {
        caster = Caster(row);
        target = Foe({4.0f, 0.0f, 0.0f}, targetRow);
        caster->GetTargetSelector()->SetTarget(target);
    }
    bool Marked(const std::shared_ptr<RoleEntity>& role) const {
        return role->GetAbilities().FindActiveBuffByGroup("PyroMark") != nullptr;
    }

public:
    // Has to be public: a test body is a class derived from the fixture, and C++ does not let it
    // form a pointer to a protected member through the base's name.
    void OnNearDamaged(const std::shared_ptr<DamageInfo>&) { targetDeadAtBurst = watched->IsDead(); }

protected:
    std::shared_ptr<RoleEntity> caster;
    std::shared_ptr<RoleEntity> target;
    RoleEntity* watched = nullptr;
    // Starts as true so that a burst that never reaches the hook fails the test instead of passing
    // unseen.
    bool targetDeadAtBurst = true;
};

TEST_F(PyroblastTest, AHitThatKillsBurstsOverTheOpponentsStrictlyWithinTheRadius) {
    Aim("Fire", "Frail");
    // About 1.41 away, counting the height, so inside 2. The next one, at exactly 2, is left out;
    // the Howitzer's limit would include it.
    auto near = Foe({4.0f, 1.0f, 1.0f}, "Dummy");
    auto atEdge = Foe({4.0f, 0.0f, 2.0f}, "Dummy");
    auto ally = SpawnRole(Camp::Player, {4.0f, 0.0f, 0.5f});
    Cast(caster);
    EXPECT_TRUE(target->IsDead());
    EXPECT_FLOAT_EQ(Lost(near), 120.0f) << "20 + 100 attack x 1";
    EXPECT_FLOAT_EQ(Lost(atEdge), 0.0f) << "the burst radius is exclusive";
    EXPECT_FLOAT_EQ(Lost(ally), 0.0f);
    EXPECT_EQ(SpawnCount("Prefab/VFX/Hit"), 1) << "the hit effect at the target";
    EXPECT_EQ(SpawnCount("Prefab/VFX/Burst"), 1);
    EXPECT_EQ(HitSounds(), 1) << "heard at the burst, not at the hit";
}

TEST_F(PyroblastTest, TheBurstRunsBeforeTheTargetIsMarkedDead) {
    Aim("Fire", "Frail");
    auto near = Foe({4.0f, 0.0f, 1.0f}, "Dummy");
    near->onDamaged.Add(DamageHook::Callback(this, &PyroblastTest::OnNearDamaged));
    // Set before the cast, because the hook reads it while the cast is still running.
    watched = target.get();
    Cast(caster);
    EXPECT_FALSE(targetDeadAtBurst);
    EXPECT_FLOAT_EQ(Lost(near), 120.0f);
}

TEST_F(PyroblastTest, AMarkedRoleKilledLaterByAnyoneBursts) {
    Aim("Fire", "Dummy");
    auto near = Foe({4.0f, 0.0f, 1.0f}, "Dummy");
    Cast(caster);
    EXPECT_FLOAT_EQ(Lost(target), 150.0f);
    EXPECT_TRUE(Marked(target));
    EXPECT_FLOAT_EQ(Lost(near), 0.0f);
    caster->GetProperties().AddValue(PropertyId::Attack, 900.0f);  // the burst's base was fixed at the cast
    // Dies by other means than the skill. The burst keeps 20 + 100 = 120; with the raised attack
    // it would be 20 + 1000 = 1020.
    Kill(target);
    EXPECT_FLOAT_EQ(Lost(near), 120.0f);
}

TEST_F(PyroblastTest, AnExpiredMarkNeverBursts) {
    Aim("Fire", "Dummy");
    auto near = Foe({4.0f, 0.0f, 1.0f}, "Dummy");
    Cast(caster);
    // 92 steps of 33 ms, just past the mark's 3 seconds.
    Step(92);  // 3036 ms
    EXPECT_FALSE(Marked(target));
    Kill(target);
    EXPECT_FLOAT_EQ(Lost(near), 0.0f);
    EXPECT_EQ(SpawnCount("Prefab/VFX/Burst"), 0);
}

TEST_F(PyroblastTest, ASecondMarkReplacesTheFirstAndBurstsAloneWithItsValues) {
    Aim("Fire", "Dummy");
    auto near = Foe({4.0f, 0.0f, 1.0f}, "Dummy");
    auto second = Caster("FireBig");
    second->GetTargetSelector()->SetTarget(target);
    Cast(caster);
    Cast(second);
    Kill(target);
    // 40 + 100 attack x 1. If both marks burst, the neighbour would lose 120 + 140 = 260.
    EXPECT_FLOAT_EQ(Lost(near), 140.0f) << "one burst, of the later cast";
    EXPECT_EQ(SpawnCount("Prefab/VFX/Burst"), 1);
}

TEST_F(PyroblastTest, ChainedBurstsRunOnceEach) {
    Aim("FireLasting", "Dummy");
    auto other = Foe({4.0f, 0.0f, 1.0f}, "Dummy");
    auto bystander = Foe({4.0f, 0.0f, -1.0f}, "Dummy");
    Cast(caster);  // marks the target
    caster->GetTargetSelector()->SetTarget(other);
    // The first cast leaves a cooldown of 1000, which is cleared so that the same caster can mark
    // a second role.
    SpecialOf<Pyroblast>(caster)->SetCooldown(0);
    Cast(caster);  // marks the other one
    // Low enough for the first burst of 120 to kill it and set off its own mark.
    SetHealth(other, 1.0f);
    Kill(target);  // its burst kills the other, whose burst covers the target again
    EXPECT_TRUE(other->IsDead());
    // One per mark. The second burst covers the first target again, and that must not start
    // another.
    EXPECT_EQ(SpawnCount("Prefab/VFX/Burst"), 2);
    // The bystander is 1 away from the target but exactly 2 from the other role, which the strict
    // limit leaves out.
    EXPECT_FLOAT_EQ(Lost(bystander), 120.0f) << "from the first burst only: the second does not reach it";
}

TEST_F(PyroblastTest, AMarkOutlivesItsCasterAndTheSkillsDeactivation) {
    Aim("Fire", "Dummy");
    auto near = Foe({4.0f, 0.0f, 1.0f}, "Dummy");
    Cast(caster);
    // The caster dies before the target does, so the burst has to work from what the mark itself
    // holds.
    Kill(caster);
    Kill(target);
    EXPECT_FLOAT_EQ(Lost(near), 120.0f);
}

struct NoStrikeCase {
    const char* name;
    int kind;  // 0: no target, 1: a dead one
};

TEST_F(PyroblastTest, NoLivingTargetSpendsTheCastAndDoesNothingElse) {
    for (const NoStrikeCase c : {NoStrikeCase{"no target", 0}, NoStrikeCase{"dead target", 1}}) {
        SCOPED_TRACE(c.name);
        Aim("Fire", "Dummy");
        if (c.kind == 0) caster->GetTargetSelector()->SetTarget(nullptr);
        if (c.kind == 1) Kill(target);
        Cast(caster);
        EXPECT_FLOAT_EQ(Power(caster), 0.0f);
        EXPECT_EQ(SpecialOf<Pyroblast>(caster)->GetCooldown(), 1000);
        EXPECT_FALSE(Marked(target));
    }
    EXPECT_EQ(SpawnCount("Prefab/VFX/Hit"), 0);
    // The totals cover both passes: each shows its cast effect, and neither shows a hit.
    EXPECT_EQ(SpawnCount("Prefab/VFX/Cast"), 2);
}

TEST_F(PyroblastTest, AMarkRowOfAnotherClassStillLetsTheHitLand) {
    Aim("FireOdd", "Dummy");
    Cast(caster);
    EXPECT_FLOAT_EQ(Lost(target), 150.0f);
    // The wrong class is reported as an error, not thrown, which is why the hit after it still
    // lands.
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "is no PyroblastBuff"));
}

}  // namespace
}  // namespace quillfen::test
