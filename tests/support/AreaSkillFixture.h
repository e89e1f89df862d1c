// The area and strike skill fixture: the skill fixture plus one row of each
// of those skill classes (a role row of the same id carries it as its special
// skill), the views their rows name, the death-mark buff class and a poison
// row, and the steps of a cast: a caster and its foes placed in the fight, a
// full Power meter, the cast and its attack point.
#pragma once

#include <memory>
#include <string>

#include "support/SkillFixture.h"

namespace quillfen::test {

class AreaSkillFixture : public SkillFixture {
protected:
    void SetUp() override;

    // A skill row of the class and a role row of the same id carrying it; the
    // skill's cast effect is "Prefab/VFX/Cast" and its cast sound "CastSound".
    void AddSpecial(const std::string& id, const std::string& className, const std::string& params, int damageType = 0,
                    float cooldownSeconds = 1.0f);
    // The caster of that role row, for the player side, at the position.
    std::shared_ptr<RoleEntity> Caster(const std::string& row, engine::Vector3 at = {});
    // A monster at the position, of the role row.
    std::shared_ptr<RoleEntity> Foe(engine::Vector3 at, const std::string& row = "Hero");
    // A full meter, the cast and its "AttackPoint".
    void Cast(const std::shared_ptr<RoleEntity>& caster);
    // Health lost since the role was made.
    float Lost(const std::shared_ptr<RoleEntity>& role) const {
        return role->GetPropertyValue(PropertyId::Health) - Health(role);
    }
    // Brings the role to that current Health without killing it.
    static void SetHealth(const std::shared_ptr<RoleEntity>& role, float value);
    // Kills the role with a hit of no attacker.
    void Kill(const std::shared_ptr<RoleEntity>& role);
    // Effects left by the effect system (role-layer spawns and projectile end effects).
    std::size_t LiveEffects() const { return fxEffects->Effects().size(); }
    int HitSounds() const;
};

}  // namespace quillfen::test
