// DangerTail: strikes the caster's current target once for an attack-scaled
// amount (parameters 0 and 1), never dodged, never critical, then takes
// parameter 2 points from the target's current Power (down to 0), which puts
// off its next special skill; the caster gains nothing. Then the hit effect on
// the target and the hit sound.
// Built by the skill factory under its class name; the role's special skill,
// cast through ActionSkill and resolved at the cast's "AttackPoint" event.
#pragma once

#include <string_view>

#include "battle/skills/core/ActionSkill.h"

namespace quillfen {

class DangerTail : public ActionSkill {
public:
    static constexpr std::string_view ClassName = "DangerTail";
    static constexpr std::string_view ParamPattern = "fff";

    void OnAttackPoint() override;
};

}  // namespace quillfen
