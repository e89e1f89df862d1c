// HammerStrike: strikes every living enemy within 1.8 of the caster for the
// same attack-scaled amount (parameters 0 and 1), never dodged, never critical,
// plays the hit sound once and heals the caster by parameter 2 times the total
// damage the hits dealt after defence (a heal of 0 when nobody was in reach).
// It shows no hit effect of its own.
// Built by the skill factory under its class name; the role's special skill,
// cast through ActionSkill and resolved at the cast's "AttackPoint" event.
#pragma once

#include <string_view>

#include "battle/skills/core/ActionSkill.h"

namespace quillfen {

class HammerStrike : public ActionSkill {
public:
    static constexpr std::string_view ClassName = "HammerStrike";
    static constexpr std::string_view ParamPattern = "fff";
    // The reach of the blow around the caster, in logic-position units.
    static constexpr float Radius = 1.8f;

    void OnAttackPoint() override;
};

}  // namespace quillfen
