// TearAttack: strikes the caster's current target once for an attack-scaled
// amount (parameters 0 and 1), never dodged, never critical, and heals the
// caster by parameter 2 times the damage left after the target's defence (the
// whole of it, also beyond the Health the target had), then shows the hit
// effect on the target and plays the hit sound.
// Built by the skill factory under its class name; the role's special skill,
// cast through ActionSkill and resolved at the cast's "AttackPoint" event.
#pragma once

#include <string_view>

#include "battle/skills/core/ActionSkill.h"

namespace quillfen {

class TearAttack : public ActionSkill {
public:
    static constexpr std::string_view ClassName = "TearAttack";
    static constexpr std::string_view ParamPattern = "fff";

    void OnAttackPoint() override;
};

}  // namespace quillfen
