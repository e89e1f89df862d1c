// HealLight: who of the caster's side is healed (the lowest share of Health
// left, the later on a tie, never the dead or the over-full), by how much, and
// what a cast that finds nobody or meets bad data leaves behind.
#include <algorithm>
#include <optional>

#include "battle/skills/core/SkillDataError.h"
#include "battle/skills/support/HealLight.h"
#include "support/SupportSkillFixture.h"

namespace quillfen::test {
namespace {

// SetUp makes the skill rows and the roles; each test then joins roles, sets their current Health,
// casts, and reads back Health, Power, popups, effects or sounds. The good row's "100;0.1" heals
// 100 plus a tenth of the caster's maximum Health, so a Healer of 1000 gives 200. The recorded
// effects, popups and sounds pile up across casts, so a test that counts them in a loop clears
// them first.
class HealLightTest : public SupportSkillFixture {
protected:
    void SetUp() override {
        SupportSkillFixture::SetUp();
        AddSkillRow(SkillRow("Heal", "HealLight", 1, 0, "100;0.1"));
        AddSkillRow(SkillRow("HealShort", "HealLight", 1, 0, "100"));
        AddSkillRow(SkillRow("HealBad", "HealLight", 1, 0, "lots;0.1"));
        Row("Healer", "Heal", 1000);
        Row("Big", "0", 2000);
        Row("Small", "0", 500);
        Row("WithHealShort", "HealShort", 1000);
        Row("WithHealBad", "HealBad", 1000);
    }
    void Row(const std::string& id, const std::string& skill, int health) {
        RoleRowBuilder spec;
        spec.id = id;
        spec.activeSkillId = skill;
        spec.health = health;
        AddRoleRow(spec);
    }
};

struct Ally {
    const char* row;
    float health;  // current Health
    bool dead = false;
};

struct ChoiceCase {
    const char* name;
    std::vector<Ally> others;  // listed after the caster, who is at `casterHealth` of 1000
    float casterHealth;
    std::optional<int> healed;  // index into others, -1 for the caster, none for nobody
};

TEST_F(HealLightTest, HealsTheLowestShareOfHealthOfTheSide) {
    // In the first case Big stands at 1000/2000 = 0.5 and Small at 400/500 = 0.8, so Big is healed
    // though Small has fewer points. In the tie both stand at 0.5. In the last case Small
    // (600/500) and the caster (1200/1000) are both at 1.2, which leaves nobody.
    const ChoiceCase cases[] = {
        {"the share counts, not the points", {{"Big", 1000.0f}, {"Small", 400.0f}}, 1000.0f, 0},
        {"a tie goes to the later role", {{"Small", 250.0f}, {"Big", 1000.0f}}, 1000.0f, 1},
        {"everybody full: the last living role", {{"Small", 500.0f}, {"Big", 2000.0f}}, 1000.0f, 1},
        {"the caster heals itself", {{"Small", 400.0f}}, 300.0f, -1},
        {"a listed dead role is passed over", {{"Small", 400.0f}, {"Big", 100.0f, true}}, 1000.0f, 0},
        {"over the maximum never qualifies", {{"Small", 600.0f}}, 1200.0f, std::nullopt},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the roles of the case before would still be candidates.
        battleWorld->ClearRoleLists();
        auto caster = Join(Camp::Player, "Healer");
        std::vector<std::shared_ptr<RoleEntity>> others;
        for (const Ally& ally : c.others) {
            // The list's size is read before push_back grows it, so the allies stand at z 0, 1 and
            // so on, and the position check below can tell them apart.
            others.push_back(Join(Camp::Player, ally.row, {2.0f, 0.0f, static_cast<float>(others.size())}));
            if (ally.dead) Kill(others.back());
            // Set after Kill, so the dead Big holds 100 of 2000. Its share of 0.05 is the lowest,
            // and only being dead rules it out.
            SetHealth(others.back(), ally.health);
        }
        SetHealth(caster, c.casterHealth);
        Join(Camp::Monster, "Small");  // the other side is never healed
        fxEffects->spawns.clear();
        popups.clear();

        CastSpecial(caster);

        std::shared_ptr<RoleEntity> expected;
        if (c.healed) expected = *c.healed < 0 ? caster : others[static_cast<std::size_t>(*c.healed)];
        // With nobody to heal, `expected` is null and equals no role, so each must keep its
        // Health. GetPropertyValue gives the maximum, which caps the result: Small at 400 of 500
        // ends at 500, not 600.
        const auto after = [&](const std::shared_ptr<RoleEntity>& role, float before) {
            return role == expected ? std::min(role->GetPropertyValue(PropertyId::Health), before + 200.0f) : before;
        };
        for (std::size_t i = 0; i < others.size(); ++i) {
            EXPECT_FLOAT_EQ(Health(others[i]), after(others[i], c.others[i].health)) << i;
        }
        EXPECT_FLOAT_EQ(Health(caster), after(caster, c.casterHealth));
        EXPECT_EQ(SpawnCount("Prefab/VFX/Hit"), expected ? 1 : 0);
        EXPECT_EQ(popups.size(), expected ? 1u : 0u) << "one heal number or none";
        if (expected) {
            // The number is the amount before the cap: a full Big gains nothing and still shows
            // +200.
            EXPECT_EQ(popups[0].text, "+200");
            EXPECT_EQ(fxEffects->spawns.front().position, expected->GetPosition()) << "at the healed role";
        }
        EXPECT_FLOAT_EQ(Power(caster), 0.0f) << "the cost stands whoever is found";
    }
}

TEST_F(HealLightTest, TheAmountGrowsWithTheCasterAndTheTargetsHealPerc) {
    auto caster = Join(Camp::Monster, "Healer");
    auto big = Join(Camp::Monster, "Big");
    auto bystander = Join(Camp::Player, "Small");
    // 10 of 500 is the lowest share of all, so a choice that ignored the sides would land here.
    SetHealth(bystander, 10.0f);
    SetHealth(big, 1000.0f);
    caster->GetProperties().AddValue(PropertyId::Health, 500.0f);  // 1500: 100 + 150
    // The target's HealPerc multiplies the heal by 1 + 0.5: 250 becomes 375, and Big goes from
    // 1000 to 1375.
    big->GetProperties().AddValue(PropertyId::HealPerc, 0.5f);
    CastSpecial(caster);
    EXPECT_FLOAT_EQ(Health(big), 1375.0f);
    EXPECT_FLOAT_EQ(Health(bystander), 10.0f) << "a monster heals its own side";
    EXPECT_EQ(sounds.back(), "HitSound");
    EXPECT_EQ(SpecialOf<HealLight>(caster)->GetCooldown(), 1000);

    // Puts the caster at a full share, so Big at 1375/2000 is again the one chosen.
    SetHealth(caster, 1500.0f);
    // The sum is now 0.5 - 2 = -1.5, a factor of -0.5; the heal must not turn into damage.
    big->GetProperties().AddValue(PropertyId::HealPerc, -2.0f);
    CastSpecial(caster);
    EXPECT_FLOAT_EQ(Health(big), 1375.0f) << "a HealPerc of -1 or less cancels the heal";
}

TEST_F(HealLightTest, BadParametersStopAfterTheCostAndTheHitEffect) {
    // One row lacks the second entry, the other has a first entry that is no number.
    for (const char* row : {"HealShort", "HealBad"}) {
        SCOPED_TRACE(row);
        battleWorld->ClearRoleLists();
        auto caster = Join(Camp::Player, std::string("With") + row);
        SetHealth(caster, 100.0f);
        fxEffects->spawns.clear();
        sounds.clear();
        SetPower(caster, 100.0f);
        // Cast and event are raised separately here, so that the throw is pinned to the attack
        // point.
        caster->TryCastSpecial();
        EXPECT_THROW(Raise(caster, "AttackPoint"), SkillDataError);
        EXPECT_FLOAT_EQ(Power(caster), 0.0f);
        EXPECT_EQ(caster->GetAbilities().GetActiveSkill()->GetCooldown(), 1000);
        EXPECT_EQ(SpawnCount("Prefab/VFX/Hit"), 1);
        // The caster is alone on its side at a tenth of its Health, so a heal of any size would
        // show here.
        EXPECT_FLOAT_EQ(Health(caster), 100.0f);
        EXPECT_TRUE(sounds.empty()) << "no hit sound";
    }
}

}  // namespace
}  // namespace quillfen::test
