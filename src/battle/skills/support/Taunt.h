// Taunt: the active skill with which the caster heals the share of its missing
// Health that parameter 1 gives and then puts on itself the buff whose row
// parameter 0 names (the taunting is that buff's work). The heal comes first,
// so what the buff does to the maximum Health never enters it.
// Built by the skill factory under its class name; a role's special skill.
#pragma once

#include <string_view>

#include "battle/skills/core/ActionSkill.h"

namespace quillfen {

class Taunt : public ActionSkill {
public:
    static constexpr std::string_view ClassName = "Taunt";
    static constexpr std::string_view ParamPattern = "bf";

    void OnAttackPoint() override;
};

}  // namespace quillfen
