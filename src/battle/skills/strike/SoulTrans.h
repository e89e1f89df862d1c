// SoulTrans: shows the hit effect on the caster's current target, strikes it
// once for an attack-scaled amount (parameters 0 and 1), never dodged, never
// critical, and heals the living role of the caster's side with the least
// current Health (never the caster; the earlier one in the world's list on a
// tie) by parameter 2 times the damage left after the target's defence.
// Built by the skill factory under its class name; the role's special skill,
// cast through ActionSkill and resolved at the cast's "AttackPoint" event.
#pragma once

#include <string_view>

#include "battle/skills/core/ActionSkill.h"

namespace quillfen {

class SoulTrans : public ActionSkill {
public:
    static constexpr std::string_view ClassName = "SoulTrans";
    static constexpr std::string_view ParamPattern = "fff";

    void OnAttackPoint() override;
};

}  // namespace quillfen
