// The skill base, its factory and the role's cast readiness.
#include "battle/role/DamageInfo.h"
#include "battle/role/SkillBase.h"
#include "support/RoleFixture.h"

namespace quillfen::test {
namespace {

// Adds rows that differ in just what the tests compare. Skill_Special and Skill_Passive come from
// the base fixture, so its SetUp has to run before roles are made from these rows.
class SkillTest : public RoleFixture {
protected:
    void SetUp() override {
        RoleFixture::SetUp();
        // The empty middle parameter is deliberate, as ParamsSplitAtEverySemicolon looks for it.
        // Skill_Quiet leaves out the effect and sound that this row names.
        AddSkillRow(SkillRow("Skill_Fire", "TestAttackSkill", 1, 1, "1;;2", "Prefab/VFX/Cast", "Cast_Sound"));
        AddSkillRow(SkillRow("Skill_Quiet", "TestAttackSkill", 1, 0, ""));
        // This row is found but its class is not registered, so Create fails at a later step than
        // it does for an id without a row.
        AddSkillRow(SkillRow("Skill_Ghost", "NoSuchSkillClass"));
        RoleRowBuilder caster;
        caster.id = "Caster";
        caster.activeSkillId = "Skill_Special";
        AddRoleRow(caster);
        RoleRowBuilder passive;
        passive.id = "Sage";
        passive.activeSkillId = "Skill_Passive";
        AddRoleRow(passive);
    }
};

TEST_F(SkillTest, FactoryBuildsAReadySkillOfTheRowsClass) {
    auto owner = MakeRole();
    auto skill = SkillBase::Create(owner, "Skill_Special");
    ASSERT_NE(dynamic_cast<TestAttackSkill*>(skill.get()), nullptr);
    EXPECT_EQ(skill->GetId(), "Skill_Special");
    EXPECT_EQ(skill->GetLevel(), 1) << "column 7 minus 1";
    EXPECT_EQ(skill->GetKind(), SkillKind::active);
    EXPECT_EQ(skill->GetCooldown(), 0);
    EXPECT_EQ(skill->GetOwner(), owner);

    // Create reports both failures the same way, with a null result and an error in the log, so
    // callers have to check for null.
    EXPECT_EQ(SkillBase::Create(owner, "Skill_Missing"), nullptr);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Skill cfg not found with id Skill_Missing"));
    EXPECT_EQ(SkillBase::Create(owner, "Skill_Ghost"), nullptr);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "NoSuchSkillClass"));
}

TEST_F(SkillTest, RoleBuildsItsSkillsAndFatesFromTheRow) {
    RoleRowBuilder fated;
    fated.id = "Fated";
    // The trailing separator adds no empty fate id, unlike skill parameters, where empty pieces
    // are kept.
    fated.fates = "F1|F2|";
    AddRoleRow(fated);
    auto plain = MakeRole();
    EXPECT_NE(plain->GetAbilities().GetAttackSkill(), nullptr);
    EXPECT_EQ(plain->GetAbilities().GetActiveSkill(), nullptr) << "\"0\" means none";
    EXPECT_TRUE(plain->GetAbilities().GetFateIds().empty());
    auto caster = MakeRole("Caster");
    EXPECT_NE(caster->GetAbilities().GetActiveSkill(), nullptr);
    EXPECT_EQ(MakeRole("Fated")->GetAbilities().GetFateIds(), (std::vector<std::string>{"F1", "F2"}));
}

struct CooldownCase {
    int start;
    int after;
};

// A tick takes 33 off only if the cooldown is at least 1, and does not stop at 0: 10 becomes -23
// and 1 becomes -32, while 0 and -5 stay. Code that asks whether a skill is ready must therefore
// test for below 1, not for equal to 0.
TEST_F(SkillTest, TickCountsTheCooldownDownOnlyFromOne) {
    const CooldownCase cases[] = {{0, 0}, {10, -23}, {1, -32}, {-5, -5}, {100, 67}};
    auto owner = MakeRole();
    auto skill = SkillBase::Create(owner, "Skill_Quiet");
    for (const CooldownCase& c : cases) {
        skill->SetCooldown(c.start);
        skill->Tick(33);
        EXPECT_EQ(skill->GetCooldown(), c.after) << c.start;
    }
}

// Empty pieces are kept so that later parameters hold their position: "1;;2" still has "2" at
// index 2. An empty field gives one empty string, not an empty list.
TEST_F(SkillTest, ParamsSplitAtEverySemicolon) {
    auto owner = MakeRole();
    EXPECT_EQ(SkillBase::Create(owner, "Skill_Fire")->GetParams(), (std::vector<std::string>{"1", "", "2"}));
    EXPECT_EQ(SkillBase::Create(owner, "Skill_Quiet")->GetParams(), (std::vector<std::string>{""}));
}

TEST_F(SkillTest, DamageInfoCarriesTheTypeBonusAndTheOwnersValues) {
    auto owner = MakeRole();
    RoleProperties& sheet = owner->GetProperties();
    // The bonus is a fraction added to 1, so 100 * (1 + 0.25) = 125. Skill_Quiet below has the
    // same owner but another damage type, and stays at 100.
    sheet.AddValue(PropertyId::magicFirePerc, 0.25f);
    sheet.AddValue(PropertyId::Ignore, 5.0f);
    sheet.AddValue(PropertyId::IgnorePerc, 0.1f);
    sheet.AddValue(PropertyId::Critical, 120.0f);
    sheet.AddValue(PropertyId::Accuracy, 3.0f);
    auto fire = SkillBase::Create(owner, "Skill_Fire")->CreateDamageInfo(100.0f);
    EXPECT_EQ(fire->damageType, DamageType::Fire);
    EXPECT_FLOAT_EQ(fire->amount, 125.0f);
    EXPECT_EQ(fire->GetAttacker(), owner);
    EXPECT_EQ(fire->ignore, 5.0f);
    EXPECT_FLOAT_EQ(fire->ignorePerc, 0.1f);
    EXPECT_EQ(fire->critical, 90.0f) << "read with its cap";
    // Nothing in this test changes CriticalDamage, so 0.5 is the default row's own value.
    EXPECT_EQ(fire->criticalDamage, 0.5f);
    EXPECT_EQ(fire->accuracy, 3.0f);
    EXPECT_FLOAT_EQ(SkillBase::Create(owner, "Skill_Quiet")->CreateDamageInfo(100.0f)->amount, 100.0f);
}

TEST_F(SkillTest, AttackPointShowsTheCastEffectAndSound) {
    // The effect is placed where the owner stands, so the owner is spawned at a position that
    // cannot be mistaken for the origin.
    auto owner = SpawnRole(Camp::Player, {1.0f, 0.0f, 2.0f});
    SkillBase::Create(owner, "Skill_Fire")->OnAttackPoint();
    ASSERT_EQ(effects->spawned.size(), 1u);
    EXPECT_EQ(effects->spawned[0]->path, "Prefab/VFX/Cast");
    EXPECT_EQ(effects->spawned[0]->position, (engine::Vector3{1.0f, 0.0f, 2.0f}));
    EXPECT_EQ(sounds, (std::vector<std::string>{"Cast_Sound"}));
    // A row without effect and sound adds nothing, so both counts stay at one.
    SkillBase::Create(owner, "Skill_Quiet")->OnAttackPoint();
    EXPECT_EQ(effects->spawned.size(), 1u);
    EXPECT_EQ(sounds.size(), 1u);
}

TEST_F(SkillTest, AttackIsReadyForALivingTargetOnceTheCooldownIsBelowOne) {
    auto attacker = SpawnRole(Camp::Player);
    auto enemy = SpawnRole(Camp::Monster);
    EXPECT_FALSE(attacker->IsAttackReady()) << "no target";
    attacker->GetTargetSelector()->SetTarget(enemy);
    EXPECT_TRUE(attacker->IsAttackReady());
    attacker->GetAbilities().GetAttackSkill()->SetCooldown(1);
    EXPECT_FALSE(attacker->IsAttackReady());
    // A cooldown that ticked past zero, here 10 - 33, counts as ready.
    attacker->GetAbilities().GetAttackSkill()->SetCooldown(-23);
    EXPECT_TRUE(attacker->IsAttackReady());
    enemy->SetDead(true);
    EXPECT_FALSE(attacker->IsAttackReady()) << "a dead target";
}

struct SpecialCase {
    const char* row;
    float power;
    int cooldown;
    bool ready;
};

// Each case that is not ready breaks one condition: one Power short, a cooldown of 1, a passive
// skill, or no skill at all. Power is added to a meter that starts at 0, so the case's number is
// the whole amount.
TEST_F(SkillTest, SpecialIsReadyOnlyWhenActiveChargedAndCooledDown) {
    const SpecialCase cases[] = {
        {"Caster", 100.0f, 0, true},   {"Caster", 99.0f, 0, false}, {"Caster", 100.0f, 1, false},
        {"Caster", 100.0f, -10, true}, {"Sage", 100.0f, 0, false},  // passive
        {"Hero", 100.0f, 0, false},                                 // none
    };
    for (const SpecialCase& c : cases) {
        auto role = SpawnRole(Camp::Player, {}, c.row);
        role->GetProperties().AddCurrentValue(PropertyId::Power, c.power);
        // The "Hero" row has no active skill, so the pointer is null and there is no cooldown to
        // set.
        if (const auto& special = role->GetAbilities().GetActiveSkill()) special->SetCooldown(c.cooldown);
        EXPECT_EQ(role->IsSpecialReady(), c.ready) << c.row << " " << c.power << " " << c.cooldown;
    }
}

TEST_F(SkillTest, CastsReachTheSkills) {
    auto role = SpawnRole(Camp::Player, {}, "Caster");
    // These raw pointers are borrowed from the role's abilities. They stay valid to the end of the
    // test only while StartBattle and ResetForBattle keep the same skill objects.
    auto* attack = dynamic_cast<TestAttackSkill*>(role->GetAbilities().GetAttackSkill().get());
    auto* special = dynamic_cast<TestAttackSkill*>(role->GetAbilities().GetActiveSkill().get());
    // No target is set, so CastAttack does not ask IsAttackReady first. TryCastSpecial does check
    // for itself and does nothing without Power.
    role->CastAttack();
    EXPECT_EQ(attack->casts, 1);
    role->TryCastSpecial();
    EXPECT_EQ(special->casts, 0) << "no Power yet";
    role->GetProperties().AddCurrentValue(PropertyId::Power, 100.0f);
    role->TryCastSpecial();
    EXPECT_EQ(special->casts, 1);

    // Starting a battle activates the special skill once and empties the meter.
    role->StartBattle();
    EXPECT_EQ(special->activations, 1);
    EXPECT_EQ(role->GetCurrentValue(PropertyId::Power), 0.0f);
    special->SetCooldown(500);
    attack->SetCooldown(500);
    // Both cooldowns are cleared, so a wait from one battle does not carry over into the next.
    role->ResetForBattle();
    EXPECT_EQ(special->GetCooldown(), 0);
    EXPECT_EQ(attack->GetCooldown(), 0);
}

}  // namespace
}  // namespace quillfen::test
