// CycloneChop: strikes every living enemy within parameter 3 of the caster
// for the same attack-scaled amount (parameters 0 and 1), never dodged, never
// critical; each one struck loses parameter 2 of its current Power, which the
// caster gains, shows the hit effect and takes 1500 ms off the cooldown the
// cast has just started. The hit sound plays once per cast.
// Built by the skill factory under its class name; the role's special skill,
// cast through ActionSkill and resolved at the cast's "AttackPoint" event.
#pragma once

#include <string_view>

#include "battle/skills/core/ActionSkill.h"

namespace quillfen {

class CycloneChop : public ActionSkill {
public:
    static constexpr std::string_view ClassName = "CycloneChop";
    static constexpr std::string_view ParamPattern = "ffff";
    // Taken off the cooldown for every enemy struck, with no floor.
    static constexpr int CooldownCutPerHitMs = 1500;

    void OnAttackPoint() override;
};

}  // namespace quillfen
