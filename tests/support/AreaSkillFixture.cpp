/*
 * Supplies skill tests with table rows and with the steps of a cast. SetUp adds what the casts
 * share, then AddSpecial makes a skill row and a role row under one id, which a test hands to
 * Caster. Cast drives that role to its attack point, and SetHealth, Kill and HitSounds arrange or
 * read the outcome.
 */
#include "support/AreaSkillFixture.h"

#include <algorithm>
#include <sstream>

#include "battle/buffs/triggered/RegisterTriggeredBuffs.h"
#include "battle/role/RoleProperties.h"

namespace quillfen::test {

void AreaSkillFixture::SetUp() {
    SkillFixture::SetUp();
    RegisterTriggeredBuffs();  // the death mark
    for (const char* path : {"Prefab/Projectile/Shell", "Prefab/VFX/Cast", "Prefab/VFX/Burst"}) AddPrefab(path);
    AddSkillRow(SkillRow("Melee", "MeleeAttack"));
    AddBuffRow(BuffRow("PoisonBuff_1", "Poison", "TestStatBuff", 4.0f));
    // Health of 100000 lets a test measure large hits on this role without it dying.
    RoleRowBuilder dummy;
    dummy.id = "Dummy";
    dummy.health = 100000;
    AddRoleRow(dummy);
}

void AreaSkillFixture::AddSpecial(const std::string& id, const std::string& className, const std::string& params,
                                  int damageType, float cooldownSeconds) {
    std::ostringstream row;
    // The columns are positional and params goes last, so a '|' inside it would add columns.
    row << id << "|icon|name|desc|detail|group|" << className << "|1|" << cooldownSeconds
        << "|Prefab/VFX/Cast|CastSound|Prefab/VFX/Hit|HitSound|" << damageType << "|" << params;
    AddSkillRow(row.str());
    RoleRowBuilder spec;
    spec.id = id;
    spec.attackSkillId = "Melee";
    spec.activeSkillId = id;
    AddRoleRow(spec);
}

std::shared_ptr<RoleEntity> AreaSkillFixture::Caster(const std::string& row, engine::Vector3 at) {
    auto caster = SpawnRole(Camp::Player, at, row);
    caster->StartBattle();
    return caster;
}

std::shared_ptr<RoleEntity> AreaSkillFixture::Foe(engine::Vector3 at, const std::string& row) {
    return SpawnRole(Camp::Monster, at, row);
}

void AreaSkillFixture::Cast(const std::shared_ptr<RoleEntity>& caster) {
    // The meter must be full before the special is tried.
    SetPower(caster, 100.0f);
    caster->TryCastSpecial();
    Raise(caster, "AttackPoint");
}

void AreaSkillFixture::SetHealth(const std::shared_ptr<RoleEntity>& role, float value) {
    RoleProperties& sheet = role->GetProperties();
    // Raising first keeps the subtraction positive even for a role below the target. The current
    // value is read after the raise: at 100000 with a target of 250, 99750 is taken off.
    sheet.AddCurrentValue(PropertyId::Health, 1.0e9f);
    sheet.SubtractCurrentValue(PropertyId::Health, role->GetCurrentValue(PropertyId::Health) - value);
}

void AreaSkillFixture::Kill(const std::shared_ptr<RoleEntity>& role) {
    role->TakeDamage(Hit(nullptr, 1.0e9f));
}

int AreaSkillFixture::HitSounds() const {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), std::string("HitSound")));
}

}  // namespace quillfen::test
