// BattleRoar: the active skill that gives the buff whose row parameter 1 names
// to the caster and to parameter 0 other roles of its side drawn at random
// (to all of them when there are no more than that). Every role gets a buff
// of its own; a dead role still listed by the world counts but gets nothing.
// Built by the skill factory under its class name; a role's special skill.
#pragma once

#include <string_view>

#include "battle/skills/core/ActionSkill.h"

namespace quillfen {

class BattleRoar : public ActionSkill {
public:
    static constexpr std::string_view ClassName = "BattleRoar";
    static constexpr std::string_view ParamPattern = "ib";

    void OnAttackPoint() override;
};

}  // namespace quillfen
