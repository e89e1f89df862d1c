// PowerStrike: strikes the caster's current target once for an attack-scaled
// amount (parameters 0 and 1), never dodged, never critical, then puts the buff
// of the row that parameter 2 names on it for the row's own duration and shows
// the hit effect on it. It has no hit sound of its own.
// Built by the skill factory under its class name; the role's special skill,
// cast through ActionSkill and resolved at the cast's "AttackPoint" event.
#pragma once

#include <string_view>

#include "battle/skills/core/ActionSkill.h"

namespace quillfen {

class PowerStrike : public ActionSkill {
public:
    static constexpr std::string_view ClassName = "PowerStrike";
    static constexpr std::string_view ParamPattern = "ffb";

    void OnAttackPoint() override;
};

}  // namespace quillfen
