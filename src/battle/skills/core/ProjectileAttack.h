// ProjectileAttack: the ranged basic attack. At each attack point it launches
// one homing projectile (parameter 0: its resource path) from the role at its
// current target; the hit, with the values taken at the launch, is resolved
// when the projectile arrives, if that target still lives. Each shot is its own
// record, so several can fly at once.
// Built by the skill factory under its class name; owned by the role's abilities.
#pragma once

#include <memory>
#include <string_view>

#include "battle/skills/core/AttackSkill.h"

namespace quillfen {

class ProjectileAttack : public AttackSkill {
public:
    static constexpr std::string_view ClassName = "ProjectileAttack";
    static constexpr std::string_view ParamPattern = "s";
    static constexpr float Speed = 9.0f;

    void OnAttackPoint() override;

private:
    // The arrival of one shot.
    void OnProjectileArrived(const std::shared_ptr<RoleEntity>& target, const std::shared_ptr<DamageInfo>& info);
};

}  // namespace quillfen
