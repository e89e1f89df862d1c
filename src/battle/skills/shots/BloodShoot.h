// BloodShoot: the active skill that, at its attack point, fires one homing
// shot from a unit above the caster at its current target. The hit is settled
// as the shot leaves (parameter 1 + Attack x (1 + AttackPerc) x parameter 2,
// raised by the caster's bonus for the row's damage type, with the caster's
// penetration); it lands unchanged on arrival, never dodged nor critical,
// with the row's hit effect at the target and its hit sound. Parameter 0 is
// the projectile's view; the hit effect (column 11) also ends the flight.
//
// Built by the skill factory under its class name; the role's special skill.
#pragma once

#include <string_view>

#include "battle/skills/core/ActionSkill.h"
#include "engine/math/Vector.h"

namespace quillfen {

class BloodShoot : public ActionSkill {
public:
    static constexpr std::string_view ClassName = "BloodShoot";
    static constexpr std::string_view ParamPattern = "sff";
    static constexpr float Speed = 9.0f;
    static constexpr engine::Vector3 LaunchOffset{0.0f, 1.0f, 0.0f};

    void OnAttackPoint() override;
};

}  // namespace quillfen
