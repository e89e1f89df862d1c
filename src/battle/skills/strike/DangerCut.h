// DangerCut: shows the hit effect on the caster's current target, stuns it for
// parameter 2 seconds and then strikes it for an attack-scaled amount
// (parameters 0 and 1) that may turn critical through a roll of its own on the
// target's critical roll id, the streak every other hit on that role shares.
// Never dodged.
// Built by the skill factory under its class name; the role's special skill,
// cast through ActionSkill and resolved at the cast's "AttackPoint" event.
#pragma once

#include <string_view>

#include "battle/skills/core/ActionSkill.h"

namespace quillfen {

class DangerCut : public ActionSkill {
public:
    static constexpr std::string_view ClassName = "DangerCut";
    static constexpr std::string_view ParamPattern = "fff";

    void OnAttackPoint() override;
};

}  // namespace quillfen
