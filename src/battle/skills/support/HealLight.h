// HealLight: the active skill that heals the most wounded living role of the
// caster's side, the caster included: the lowest share of Health left wins,
// the later role of the camp's list on a tie, a role at full Health too. The
// heal is parameter 0 plus parameter 1 times the caster's maximum Health; the
// hit effect shows on the healed role and the hit sound plays.
// Built by the skill factory under its class name; a role's special skill.
#pragma once

#include <string_view>

#include "battle/skills/core/ActionSkill.h"

namespace quillfen {

class HealLight : public ActionSkill {
public:
    static constexpr std::string_view ClassName = "HealLight";
    static constexpr std::string_view ParamPattern = "ff";

    void OnAttackPoint() override;
};

}  // namespace quillfen
