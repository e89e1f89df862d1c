// DeathWave: shows the hit effect once at the caster and plays the hit sound
// once, then stuns every living enemy within parameter 2 of the caster for
// parameter 3 seconds and strikes it for the same attack-scaled amount
// (parameters 0 and 1), never dodged, never critical.
// Built by the skill factory under its class name; the role's special skill,
// cast through ActionSkill and resolved at the cast's "AttackPoint" event.
#pragma once

#include <string_view>

#include "battle/skills/core/ActionSkill.h"

namespace quillfen {

class DeathWave : public ActionSkill {
public:
    static constexpr std::string_view ClassName = "DeathWave";
    static constexpr std::string_view ParamPattern = "ffff";

    void OnAttackPoint() override;
};

}  // namespace quillfen
