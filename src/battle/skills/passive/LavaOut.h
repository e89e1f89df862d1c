// LavaOut: while on, every basic-attack hit adds a stack and burns the role's
// current target for parameter 0 per stack, at most parameter 1 times the
// role's attack. The stacks never decay within a fight; every activation and
// deactivation starts them again at 0.
// Built by the skill factory under its class name; the role's special skill.
#pragma once

#include <string_view>

#include "battle/skills/core/PassiveSkill.h"

namespace quillfen {

class LavaOut : public PassiveSkill {
public:
    static constexpr std::string_view ClassName = "LavaOut";
    static constexpr std::string_view ParamPattern = "ff";

    void Activate() override;
    void Deactivate() override;
    // Test seam: the skill's tests read the stacks gathered.
    int GetStacks() const { return stacks; }

private:
    void OnAttackHit();

    int stacks = 0;
};

}  // namespace quillfen
