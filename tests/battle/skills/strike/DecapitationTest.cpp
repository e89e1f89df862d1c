// The Decapitation: the target remembered at the cast, its own Power and
// cooldown, its critical roll, and the cast given back by a kill.
#include "battle/role/RoleRollIds.h"
#include "battle/skills/strike/Decapitation.h"
#include "core/PseudoRandomRegistry.h"
#include "support/AreaSkillFixture.h"

namespace quillfen::test {
namespace {

// Plays one cast against one foe and reads back damage, Power, cooldown, effects and sounds. Aim
// builds the pair and puts the foe into the caster's selector, so it has to come before the cast.
// Tests that change something in mid-cast split it into TryCastSpecial and Raise("AttackPoint");
// the others let Cast go through both. A foe killed by the blow leaves Power at 100 and the
// cooldown at 0, while a survivor costs 100 Power and 6000 ms.
class DecapitationTest : public AreaSkillFixture {
protected:
    void SetUp() override {
        AreaSkillFixture::SetUp();
        // Base 50 plus 1 x the caster's 100 Attack makes a blow of 150; the 6.0 seconds are read
        // back as 6000.
        AddSpecial("Axe", "Decapitation", "50;1", 0, 6.0f);
        RoleRowBuilder frail;
        frail.id = "Frail";
        frail.health = 100;
        AddRoleRow(frail);
    }
    void Aim(const std::string& targetRow) {
        caster = Caster("Axe");
        target = Foe({1.0f, 0.0f, 0.0f}, targetRow);
        caster->GetTargetSelector()->SetTarget(target);
        caster->GetProperties().AddValue(PropertyId::CoolDown, 50.0f);  // never shortens this skill
    }
    Decapitation* Axe() { return SpecialOf<Decapitation>(caster); }
    // Puts the draw near the top of its range, where the critical roll fails and the blow stays at
    // 150.
    void NoCritical() { ScriptRaw({ForValue(0.999f)}); }
    std::shared_ptr<RoleEntity> caster;
    std::shared_ptr<RoleEntity> target;
};

TEST_F(DecapitationTest, AKillGivesTheCastBack) {
    Aim("Frail");
    NoCritical();
    SetPower(caster, 100.0f);
    caster->TryCastSpecial();
    Raise(caster, "AttackPoint");
    EXPECT_TRUE(target->IsDead());
    EXPECT_FLOAT_EQ(Power(caster), 100.0f);
    EXPECT_EQ(Axe()->GetCooldown(), 0);
    EXPECT_EQ(SpawnCount("Prefab/VFX/Hit"), 1);
    EXPECT_EQ(SpawnCount("Prefab/VFX/Cast"), 0) << "no cast effect at the caster, nor at the target";
    EXPECT_EQ(sounds, (std::vector<std::string>{"HitSound"}));
}

TEST_F(DecapitationTest, ASurvivorCostsTheFullCooldown) {
    Aim("Dummy");
    NoCritical();
    Cast(caster);
    EXPECT_FLOAT_EQ(Lost(target), 150.0f);
    EXPECT_FLOAT_EQ(Power(caster), 0.0f);
    EXPECT_EQ(Axe()->GetCooldown(), 6000) << "the CoolDown property does not apply";
    EXPECT_EQ(SpawnCount("Prefab/VFX/Cast"), 1) << "at the target";
    EXPECT_EQ(SpawnCount("Prefab/VFX/Hit"), 0);
    EXPECT_EQ(sounds, (std::vector<std::string>{"CastSound"}));
    // Cast has already raised this event once; a handler still hooked would strike again and bring
    // the loss to 300.
    Raise(caster, "AttackPoint");
    EXPECT_FLOAT_EQ(Lost(target), 150.0f) << "unhooked at its attack point";
}

TEST_F(DecapitationTest, TheCriticalRollIsItsOwnCappedAtNinety) {
    Aim("Dummy");
    caster->GetProperties().AddValue(PropertyId::Critical, 150.0f);
    caster->GetProperties().AddValue(PropertyId::CriticalDamage, 1.0f);  // 0.5 from the row + 1
    ScriptRaw({ForValue(0.0f)});
    Cast(caster);
    EXPECT_FLOAT_EQ(Lost(target), 375.0f) << "150 x (1 + 1.5)";
    // The roll's state is filed under an id made from the target, not the caster, and holds the
    // chance after the cap: 150 has become 90.
    const auto* state = PseudoRandomRegistry::Instance().Find(RoleRollIds::GetCriticalRollId(*target));
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->chance, 90);
}

TEST_F(DecapitationTest, ACriticalThatKillsGivesTheCastBack) {
    RoleRowBuilder sturdy;
    sturdy.id = "Sturdy";
    sturdy.health = 200;
    AddRoleRow(sturdy);
    Aim("Sturdy");
    caster->GetProperties().AddValue(PropertyId::Critical, 90.0f);
    ScriptRaw({ForValue(0.0f)});
    Cast(caster);
    EXPECT_TRUE(target->IsDead()) << "150 would leave it standing, 150 x 1.5 does not";
    EXPECT_FLOAT_EQ(Power(caster), 100.0f);
    EXPECT_EQ(Axe()->GetCooldown(), 0);
}

TEST_F(DecapitationTest, TheTargetIsTheOneRememberedAtTheCast) {
    Aim("Dummy");
    NoCritical();
    auto other = Foe({2.0f, 0.0f, 0.0f}, "Dummy");
    SetPower(caster, 100.0f);
    caster->TryCastSpecial();
    // From here the selector names the other foe, so reading it at the attack point would strike
    // the wrong role.
    caster->GetTargetSelector()->SetTarget(other);
    Raise(caster, "AttackPoint");
    EXPECT_FLOAT_EQ(Lost(target), 150.0f);
    EXPECT_FLOAT_EQ(Lost(other), 0.0f);
}

TEST_F(DecapitationTest, ATargetThatDiedDuringTheCastCostsTheCastAndShowsNothing) {
    Aim("Dummy");
    SetPower(caster, 100.0f);
    caster->TryCastSpecial();
    // This death does not come from the skill's own blow, so it does not count as a kill that
    // gives the cast back.
    Kill(target);
    Raise(caster, "AttackPoint");
    EXPECT_FLOAT_EQ(Power(caster), 0.0f);
    EXPECT_EQ(Axe()->GetCooldown(), 6000);
    EXPECT_TRUE(fxEffects->spawns.empty());
    EXPECT_TRUE(sounds.empty());
}

}  // namespace
}  // namespace quillfen::test
