// TearAttack: the caster heals by parameter 2 of the damage left after the
// target's defence, the whole of it even past the Health the target had; then
// the hit effect on the target and the hit sound.
#include <gtest/gtest.h>

#include "battle/skills/core/SkillDataError.h"
#include "battle/skills/strike/StrikeCastFixture.h"

namespace quillfen::test {
namespace {

class TearAttackTest : public StrikeCastFixture {
protected:
    void SetUp() override {
        StrikeCastFixture::SetUp();
        // 50 + 100 x 1.5 = 200 before defence.
        AddCaster("Caster", "TearAttack", "50;1.5;0.3");
        AddCaster("BadShare", "TearAttack", "50;1.5;much");
        RoleRowBuilder armoured;
        armoured.armor = 100;
        AddRow("Armoured", armoured);
    }
    void Pair(const std::string& row = "Caster", const std::string& targetRow = "Armoured") {
        caster = SpawnRole(Camp::Player, {}, row);
        target = SpawnRole(Camp::Monster, {1.0f, 0.0f, 0.0f}, targetRow);
        Aim(caster, target);
    }
    std::shared_ptr<RoleEntity> caster;
    std::shared_ptr<RoleEntity> target;
};

// Strikes back at whoever it names with a deadly blow, as a reflecting buff would.
struct Thorns {
    std::shared_ptr<RoleEntity> back;
    void OnDamaged(const std::shared_ptr<DamageInfo>&) {
        auto info = std::make_shared<DamageInfo>(std::shared_ptr<RoleEntity>());
        info->amount = 1.0e6f;
        back->TakeDamage(info);
    }
};

struct HealCase {
    const char* name;
    float wound;     // taken from the caster before the strike
    float healPerc;  // added to the caster's HealPerc
    float targetHealth;
    float health;  // the caster's Health after the strike
    const char* shown;
};

TEST_F(TearAttackTest, HealsTheCasterByTheShareOfTheDamageAfterDefence) {
    const HealCase cases[] = {
        // Armour 100 halves the 200: 0.3 x 100 = 30.
        {"wounded", 500.0f, 0.0f, 1000.0f, 530.0f, "+30"},
        {"with HealPerc", 500.0f, 0.5f, 1000.0f, 545.0f, "+45"},
        {"HealPerc at -1 or lower heals nothing", 500.0f, -1.5f, 1000.0f, 500.0f, "+0"},
        {"at full Health the heal still shows", 0.0f, 0.0f, 1000.0f, 1000.0f, "+30"},
        {"a kill counts the whole damage", 500.0f, 0.0f, 40.0f, 530.0f, "+30"},
    };
    for (const HealCase& c : cases) {
        SCOPED_TRACE(c.name);
        world.playerRoles.clear();
        world.monsterRoles.clear();
        popups.clear();
        fxEffects->spawns.clear();
        sounds.clear();
        Pair();
        Wound(caster, c.wound);
        Wound(target, 1000.0f - c.targetHealth);
        caster->GetProperties().AddValue(PropertyId::HealPerc, c.healPerc);
        Strike(caster);
        EXPECT_FLOAT_EQ(Health(caster), c.health);
        EXPECT_EQ(HealTexts(), (std::vector<std::string>{c.shown}));
        EXPECT_EQ(SpawnCount(HealEffect), 1);
        EXPECT_EQ(HitEffectsAt(), (std::vector<engine::Vector3>{{1.0f, 0.0f, 0.0f}}));
        EXPECT_EQ(HitSounds(), 1);
    }
}

TEST_F(TearAttackTest, ACasterKilledDuringItsBlowIsNotHealedButTheEffectAndSoundFollow) {
    Pair();
    Thorns thorns{caster};
    const DamageHook::Callback hook(&thorns, &Thorns::OnDamaged);
    target->onDamaged.Add(hook);
    Strike(caster);
    EXPECT_TRUE(caster->IsDead());
    EXPECT_EQ(HealPopups(), 0);
    EXPECT_EQ(HitEffectsAt().size(), 1u);
    EXPECT_EQ(HitSounds(), 1);
    target->onDamaged.Remove(hook);
}

TEST_F(TearAttackTest, AMalformedShareFailsAfterTheBlowWithNoHealEffectOrSound) {
    Pair("BadShare");
    Wound(caster, 500.0f);
    EXPECT_THROW(Strike(caster), SkillDataError);
    EXPECT_FLOAT_EQ(Health(target), 900.0f);
    EXPECT_FLOAT_EQ(Health(caster), 500.0f);
    EXPECT_EQ(HealPopups(), 0);
    EXPECT_TRUE(HitEffectsAt().empty());
    EXPECT_EQ(HitSounds(), 0);
}

}  // namespace
}  // namespace quillfen::test
