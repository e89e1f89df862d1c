// Envenomed: the active skill that gives the buff whose row parameter 0 names
// (the weapon poison of the shipped data) to the caster and to at most
// parameter 1 other roles of its side, picked at random by the battle world.
// Every role gets a buff of its own.
// Built by the skill factory under its class name; a role's special skill.
#pragma once

#include <string_view>

#include "battle/skills/core/ActionSkill.h"

namespace quillfen {

class Envenomed : public ActionSkill {
public:
    static constexpr std::string_view ClassName = "Envenomed";
    static constexpr std::string_view ParamPattern = "bi";

    void OnAttackPoint() override;
};

}  // namespace quillfen
