// ElectricGrenade: the active skill that throws one grenade (parameter 0) at
// the caster's living target; where it comes down, every living opponent
// within parameter 3 world units of the grenade takes parameter 1 + Attack x
// (1 + AttackPerc) x parameter 2, the attack read at the throw. Without a
// living target nothing is thrown and the cast is given back.
// Built by the skill factory under its class name; the role's special skill.
#pragma once

#include <string_view>

#include "battle/skills/core/ActionSkill.h"

namespace quillfen {

class ElectricGrenade : public ActionSkill {
public:
    static constexpr std::string_view ClassName = "ElectricGrenade";
    static constexpr std::string_view ParamPattern = "sfff";
    static constexpr float GrenadeSpeed = 6.0f;

    void OnAttackPoint() override;
};

}  // namespace quillfen
