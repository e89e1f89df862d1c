// HeadStrike: strikes the caster's current target once for an attack-scaled
// amount (parameters 0 and 1), never dodged, never critical, then plays the hit
// sound, shows the hit effect on the target and stuns it for parameter 2
// seconds. A strike that kills stuns nobody.
// Built by the skill factory under its class name; the role's special skill,
// cast through ActionSkill and resolved at the cast's "AttackPoint" event.
#pragma once

#include <string_view>

#include "battle/skills/core/ActionSkill.h"

namespace quillfen {

class HeadStrike : public ActionSkill {
public:
    static constexpr std::string_view ClassName = "HeadStrike";
    static constexpr std::string_view ParamPattern = "fff";

    void OnAttackPoint() override;
};

}  // namespace quillfen
