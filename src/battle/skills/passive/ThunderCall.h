// ThunderCall: switched on, it shows its hit effect on the role, plays its cast
// sound and gives the role the buff of parameter 0; while on, every
// basic-attack hit strikes the role's current target with the hit effect, the
// hit sound and parameter 1 + parameter 2 times the role's attack as damage.
// The buff stays until the role's buffs are cleared.
// Built by the skill factory under its class name; the role's special skill.
#pragma once

#include <string_view>

#include "battle/skills/core/PassiveSkill.h"

namespace quillfen {

class ThunderCall : public PassiveSkill {
public:
    static constexpr std::string_view ClassName = "ThunderCall";
    static constexpr std::string_view ParamPattern = "bff";

    void Activate() override;
    void Deactivate() override;
    // Test seam: the skill's tests read whether it is on.
    bool IsActivated() const { return activated; }

private:
    void OnAttackHit();

    bool activated = false;
};

}  // namespace quillfen
