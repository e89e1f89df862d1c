// SoulFire: while on, each strike of the role's basic attack may (parameter 0,
// a chance in [0, 1] drawn from the shared random source) send up to parameter
// 1 homing projectiles (parameter 2) from the role, each at a different living
// enemy within 1.35 times the role's attack range; each that reaches a living
// enemy deals the role's attack at the arrival, without a hit check.
// Built by the skill factory under its class name; the role's special skill.
#pragma once

#include <memory>
#include <string_view>

#include "battle/skills/core/PassiveSkill.h"

namespace quillfen {

class SoulFire : public PassiveSkill {
public:
    static constexpr std::string_view ClassName = "SoulFire";
    static constexpr std::string_view ParamPattern = "fis";
    static constexpr float RangeFactor = 1.35f;
    static constexpr float Speed = 9.0f;

    void Activate() override;
    void Deactivate() override;

private:
    void OnAttack();
    void OnProjectileArrived(const std::shared_ptr<RoleEntity>& target);
};

}  // namespace quillfen
